/*
 * Drives ContrastPage through its public handlers and its named child widgets, then checks pixels,
 * geometry, labels, records and visibility. The fixture seeds the shared state, calls startup and
 * ticks the slider timer twice, so each test starts with images made and the sorted honeycomb
 * drawn. The helpers look children up by object name, read a hexagon's colour back from its own
 * picture, and sample a cell 12 and 11 pixels in from its drawn corner. Most tests call the
 * handlers directly; the last one shows the page and sends real mouse events through QTest, so the
 * event wiring is covered too.
 */
#include "contrast/contrast_page.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <set>

#include "canvas/pixels.h"
#include "colour/hsl.h"
#include "core/app_state.h"
#include "ui/picture_control.h"

namespace tessaline::contrast {
namespace {

using colour::ColourValue;

// The page as the main window leaves it after start-up: images made, the first quiet tick of
// the slider timer has drawn the sorted honeycomb.
struct ContrastPageTest : ::testing::Test {
    core::AppState state;
    ContrastPage page{state};

    ContrastPageTest() {
        // A fixed seed makes the shuffles and random draws repeat, so whole images can be compared
        // between runs.
        state.rng().seed(11);
        page.resize(1040, 690);
        page.startup();
        page.Timer_change_sat_lumTimer();
        page.Timer_change_sat_lumTimer();
    }
    ~ContrastPageTest() override {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
    // EXPECT_NE rather than ASSERT_NE, because gtest's ASSERT macros only compile in functions
    // returning void; a wrong name is reported by name and null is returned.
    template <class W>
    W* find(const char* name) {
        W* w = page.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QWidget* group(const char* name) { return find<QWidget>(name); }
    QScrollBar* bar(const char* name) { return find<QScrollBar>(name); }
    QAction* item(const char* name) { return find<QAction>(name); }
    const QImage& image(int i) { return page.honeycomb_image(i)->image(); }
    // Reads the colour from what the hexagon's control actually shows, not from its record, so
    // previews and cancels can be told apart from stored colours.
    ColourValue shown_colour(int k) {
        return created_hexagon_colour(page.hexagon(k)->image(), page.honeycomb().geometry());
    }
    // A hexagon pressed and released where it is, then its menu opened, as a right click does.
    void select(int k) {
        page.hexaMouseDown(k, 5, 5);
        page.hexaMouseUp(k);
        // The menu must open so that its items are enabled or disabled for this hexagon; closing
        // it at once lets the test trigger items directly.
        page.PopupMenu4Popup(page.hexagon(k)->pos() + QPoint(5, 5));
        page.popup_menu()->close();
    }
    // A hexagon made over honeycomb image 1, off the grid.
    int make_on_image1(QPoint at = {600, 100}) { return page.Nouvelhexagone1Click(at); }
    ColourValue cell_pixel(int image_index, Cell cell) {
        // Offset (12, 11) from the cell's position lies inside the cell's drawing; for cell (0, 0)
        // it is the kind of pixel read at (14, 13) elsewhere.
        const QPoint at = page.honeycomb().cell_position(cell.c, cell.r) + QPoint(12, 11);
        return canvas::pixel(image(image_index), at.x(), at.y());
    }
};

TEST_F(ContrastPageTest, StartUpDrawsTheSortedHoneycombOnce) {
    core::AppState fresh_state;
    ContrastPage fresh(fresh_state);
    auto* timer = fresh.findChild<QTimer*>(QStringLiteral("Timer_change_sat_lum"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_TRUE(timer->isActive());  // Scroll_lum moved to 30 at creation
    EXPECT_EQ(fresh.findChild<QScrollBar*>(QStringLiteral("Scroll_lum"))->value(), 30);
    EXPECT_EQ(fresh.findChild<QScrollBar*>(QStringLiteral("Scroll_sat"))->value(), 0);
    // The label shows 100 minus the slider: 30 gives "70", which is the 0.7 lightness drawn below.
    EXPECT_EQ(fresh.findChild<QLabel*>(QStringLiteral("Lab_lum"))->text(), QStringLiteral("70"));
    // Ticks before the images exist wait for them.
    fresh.Timer_change_sat_lumTimer();
    fresh.Timer_change_sat_lumTimer();
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(fresh.honeycomb_image(0)->image().isNull());
    fresh.startup();
    EXPECT_TRUE(fresh.honeycomb_image(0)->isVisibleTo(&fresh));
    // startup alone leaves the image white; only a timer tick draws the cells.
    EXPECT_EQ(canvas::pixel(fresh.honeycomb_image(0)->image(), 14, 13), colour::white);
    fresh.Timer_change_sat_lumTimer();
    // The first tick with images present draws and stops the timer.
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(canvas::pixel(fresh.honeycomb_image(0)->image(), 14, 13),
              colour::hsl_vers_couleur(0.333, 1.0, 0.7));
    // Both images are 440 by 430, side by side at the same height with 30 pixels between them.
    EXPECT_EQ(fresh.honeycomb_image(0)->geometry(), QRect(70, 20, 440, 430));
    EXPECT_EQ(fresh.honeycomb_image(1)->geometry(), QRect(540, 20, 440, 430));
    // Image 1 stays white until "Copier" or "Aleat".
    EXPECT_EQ(canvas::pixel(fresh.honeycomb_image(1)->image(), 14, 13), colour::white);
}

TEST_F(ContrastPageTest, SlidersRedrawOnlyWhenStill) {
    const QImage first = image(0);
    bar("Scroll_lum")->setValue(50);
    // The slider moved since the last tick, so this tick only notes the change; the moves that
    // follow keep it restless, and image 0 is still the first drawing at the check below.
    page.Timer_change_sat_lumTimer();
    bar("Scroll_lum")->setValue(60);
    bar("Scroll_sat")->setValue(20);
    page.Timer_change_sat_lumTimer();
    EXPECT_EQ(image(0), first);
    // Labels follow the sliders at once: 60 becomes "40" and 20 becomes "80".
    EXPECT_EQ(find<QLabel>("Lab_lum")->text(), QStringLiteral("40"));
    EXPECT_EQ(find<QLabel>("Lab_sat")->text(), QStringLiteral("80"));
    // No slider moved since the previous tick, so this one redraws.
    page.Timer_change_sat_lumTimer();
    const QImage redrawn = image(0);
    // Cell (0, 0) keeps hue 0.333 and takes saturation 0.8 and lightness 0.4 from the labels.
    EXPECT_EQ(cell_pixel(0, {0, 0}), colour::hsl_vers_couleur(0.333, 0.8, 0.4));
    page.Timer_change_sat_lumTimer();  // stopped: a stray tick draws nothing new
    EXPECT_FALSE(page.findChild<QTimer*>(QStringLiteral("Timer_change_sat_lum"))->isActive());
    // The same cacheKey shows the image was not replaced by the stray tick.
    EXPECT_EQ(image(0).cacheKey(), redrawn.cacheKey());
}

TEST_F(ContrastPageTest, CopyCellForCellAndShuffle) {
    page.Speed_copierClick();
    EXPECT_EQ(image(1), image(0));
    page.Speed_aleatClick();
    const Honeycomb& h = page.honeycomb();
    // The copy table is a shuffle of the sorted table: unequal as a whole, checked below to hold
    // the same colours.
    EXPECT_NE(h.alveoles_copie, h.alveoles);
    std::multiset<ColourValue> sorted, shuffled;
    for (int r = 0; r < Honeycomb::rows; ++r)
        for (int c = 0; c < Honeycomb::columns; ++c) {
            sorted.insert(h.alveoles[r][c]);
            shuffled.insert(h.alveoles_copie[r][c]);
            if (c < Honeycomb::columns - 1) {  // the last column's middle is clipped off
                ASSERT_EQ(cell_pixel(1, {c, r}), h.alveoles_copie[r][c]);
            }
        }
    // Multisets compare colours with their counts, so only the order may differ between the two
    // tables.
    EXPECT_EQ(sorted, shuffled);
}

TEST_F(ContrastPageTest, NewHexagonSnapsOnImageZeroOnly) {
    // Inside image 0: snapped onto the cell there, exactly over its drawing.
    const int k = page.Nouvelhexagone1Click({70 + 100, 20 + 50});
    const Cell cell = page.records()[k].cell;
    EXPECT_EQ(cell, (Cell{5, 2}));
    const QPoint hexagon_corner = page.hexagon(k)->pos() + QPoint(1, 1);
    // The hexagon sits one pixel up and left of the cell's drawn position inside image 0.
    EXPECT_EQ(hexagon_corner, QPoint(70, 20) + page.honeycomb().cell_position(5, 2));
    // New hexagons start pure red and 30 by 27.
    EXPECT_EQ(shown_colour(k), colour::colour_value(255, 0, 0));
    EXPECT_EQ(page.hexagon(k)->size(), QSize(30, 27));
    EXPECT_EQ(page.hexagon(k)->property("tag").toInt(), k);
    EXPECT_EQ(page.current_hexagon(), k);
    // The cell under it keeps its colour.
    EXPECT_EQ(cell_pixel(0, cell), page.honeycomb().alveoles[2][5]);
    // Elsewhere: its top-left lands where the menu opened.
    const int on1 = make_on_image1({600, 100});
    EXPECT_EQ(page.hexagon(on1)->pos(), QPoint(600, 100));
    EXPECT_EQ(page.records()[on1].cell, Cell{});
    // On image 0's left edge: not snapped.
    const int edge = page.Nouvelhexagone1Click({70, 100});
    EXPECT_EQ(page.records()[edge].cell, Cell{});
    EXPECT_EQ(page.hexagon(edge)->pos(), QPoint(70, 100));
}

// Near the bottom of image 0 the nearest row would be 19 or 20: the hexagon stays where it
// was dropped, and its menu cannot rotate anything.
TEST_F(ContrastPageTest, DropBelowTheLastRowIsOffTheGrid) {
    for (QPoint at : {QPoint(70 + 113, 20 + 430), QPoint(70 + 95, 20 + 430)}) {
        const int k = page.Nouvelhexagone1Click(at);
        EXPECT_EQ(page.records()[k].cell, Cell{});
        EXPECT_EQ(page.hexagon(k)->pos(), at);
        select(k);
        // An unsnapped hexagon's menu disables rotation, and calling Rotation directly must still
        // leave the table untouched.
        EXPECT_FALSE(item("Rotationautourdelhexagone1")->isEnabled());
        const Honeycomb::Table before = page.honeycomb().alveoles;
        page.Rotation(1);
        EXPECT_EQ(page.honeycomb().alveoles, before);
    }
}

TEST_F(ContrastPageTest, RotationAroundASnappedHexagon) {
    // The first two cells lie inside the grid and allow rotation; the others sit on column 0,
    // column 23, row 0 or row 18, where the item is disabled.
    const struct {
        Cell cell;
        bool enabled;
    } cases[] = {{{1, 1}, true},   {{22, 17}, true}, {{0, 5}, false},
                 {{23, 5}, false}, {{7, 0}, false},  {{8, 18}, false}};
    for (const auto& k : cases) {
        // snapped_top_left gives the drop corner that snaps back onto exactly this cell, checked
        // by the ASSERT below.
        const QPoint corner =
            page.honeycomb().snapped_top_left(k.cell, Honeycomb::image_rect(0).topLeft());
        const int n = page.Nouvelhexagone1Click(corner);
        ASSERT_EQ(page.records()[n].cell, k.cell);
        select(n);
        EXPECT_EQ(item("Rotationautourdelhexagone1")->isEnabled(), k.enabled)
            << k.cell.c << "," << k.cell.r;
        const Honeycomb::Table before = page.honeycomb().alveoles;
        const QImage drawn = image(0);
        // When the item is disabled, triggering it anyway must change neither the table nor image
        // 0.
        item("deuncran1")->trigger();
        if (!k.enabled) {
            EXPECT_EQ(page.honeycomb().alveoles, before);
            EXPECT_EQ(image(0), drawn);
            continue;
        }
        // The cell above now shows the upper right one's former colour.
        const Cell above{k.cell.c, k.cell.r - 1};
        // neighbours' first entry is the upper right cell; after the first rotation item its
        // colour has moved to the cell above.
        const Cell upper_right = Honeycomb::neighbours(k.cell)[0];
        EXPECT_EQ(page.honeycomb().alveoles[above.r][above.c],
                  before[upper_right.r][upper_right.c]);
        EXPECT_EQ(cell_pixel(0, above), before[upper_right.r][upper_right.c]);
        // The first item followed by these two must bring the table back to where it was, so
        // together the three make a whole turn.
        item("Dedeuxcrans1")->trigger();
        item("Detroiscrans1")->trigger();
        EXPECT_EQ(page.honeycomb().alveoles, before);
        for (const Cell& cell : Honeycomb::neighbours(k.cell))
            if (cell.c < Honeycomb::columns - 1) {
                EXPECT_EQ(cell_pixel(0, cell), before[cell.r][cell.c]);
            }
    }
}

TEST_F(ContrastPageTest, ChartHoverPreviewsAndClickConfirms) {
    const int k = make_on_image1();
    select(k);
    item("changerlacouleur1")->trigger();
    ASSERT_TRUE(group("Panel1")->isVisibleTo(&page));
    // The chart panel opens beside the hexagon, 29 pixels right of its corner at (600, 100).
    EXPECT_EQ(group("Panel1")->pos(), QPoint(600 + 29, 100));
    // At (19, 0) the chart gives pure red: the red bar is 61 wide and the others 1.
    page.Ima_hgMouseMove(19, 0);  // pure red
    EXPECT_EQ(find<QFrame>("Shape_rouge")->width(), 61);
    EXPECT_EQ(find<QFrame>("Shape_vert")->width(), 1);
    EXPECT_EQ(find<QFrame>("Shape_bleu")->width(), 1);
    const ColourValue green = canvas::pixel(find<ui::PictureControl>("Ima_hg")->image(), 19, 31);
    page.Ima_hgMouseMove(19, 31);
    EXPECT_EQ(shown_colour(k), green);
    // Moving over the panel but off the chart puts the saved colour back on the hexagon.
    page.Panel1MouseMove();  // off the chart: back to the saved colour
    EXPECT_EQ(shown_colour(k), colour::colour_value(255, 0, 0));
    page.Ima_hgMouseMove(19, 31);
    // Hovering only previews; the record changes on Ima_hgMouseDown, which also hides the panel.
    EXPECT_EQ(page.records()[k].colour, colour::colour_value(255, 0, 0));
    page.Ima_hgMouseDown();
    EXPECT_EQ(page.records()[k].colour, green);
    EXPECT_FALSE(group("Panel1")->isVisibleTo(&page));
    // "X" puts back the colour the hexagon had.
    item("changerlacouleur1")->trigger();
    page.Ima_hgMouseMove(40, 50);
    // SpeedButton7 puts back the colour stored before the panel opened, here the green confirmed
    // earlier.
    page.SpeedButton7Click();
    EXPECT_EQ(shown_colour(k), green);
}

// Cancelling an all-hexagons change gives each hexagon its own colour back; confirming one
// stores the colour in every record, also of hexagons that were not on the target honeycomb.
TEST_F(ContrastPageTest, AllHexagonsHslCancelAndConfirm) {
    const int a = make_on_image1({600, 100});
    const int b = make_on_image1({700, 100});
    // (200, 460) is below image 0 and off image 1, so this hexagon is not on the honeycomb that a
    // and b share.
    const int elsewhere = page.Nouvelhexagone1Click({200, 20 + 440});  // below image 0
    select(b);
    item("changerlacouleur1")->trigger();
    page.Ima_hgMouseMove(10, 60);
    page.Ima_hgMouseDown();
    const ColourValue b_colour = page.records()[b].colour;
    ASSERT_NE(b_colour, colour::colour_value(255, 0, 0));

    select(a);
    item("ChangerleHSLdeshexagonescres1")->trigger();
    ASSERT_TRUE(group("Group_hsl")->isVisibleTo(&page));
    // The group opens 20 right and 20 above the point where the menu opened.
    EXPECT_EQ(group("Group_hsl")->pos(), page.popup_position() + QPoint(20, -20));
    // The labels start from a's red: hue 0.00 and lightness 0.50.
    EXPECT_EQ(find<QLabel>("Lab_coul_hexa_cree")->text(), QStringLiteral("0.00"));
    EXPECT_EQ(find<QLabel>("Lab_lum_hexa_cree")->text(), QStringLiteral("0.50"));
    bar("Scroll_coul_hexa_cree")->setValue(60);  // hue 0.40
    EXPECT_EQ(find<QLabel>("Lab_coul_hexa_cree")->text(), QStringLiteral("0.40"));
    const ColourValue preview = colour::hsl_vers_couleur(0.4, 1.0, 0.5);
    // The preview repaints a and b with the new hue; the hexagon elsewhere keeps its red.
    EXPECT_EQ(shown_colour(a), preview);
    EXPECT_EQ(shown_colour(b), preview);
    EXPECT_EQ(shown_colour(elsewhere), colour::colour_value(255, 0, 0));
    // Cancelling restores each hexagon's own colour: a its red, b the colour picked on the chart.
    find<QPushButton>("SpeedButton10")->click();
    EXPECT_EQ(shown_colour(a), colour::colour_value(255, 0, 0));
    EXPECT_EQ(shown_colour(b), b_colour);
    EXPECT_FALSE(group("Group_hsl")->isVisibleTo(&page));
    EXPECT_FALSE(page.tous_hexa());

    select(a);
    item("ChangerleHSLdeshexagonescres1")->trigger();
    bar("Scroll_lum_hexa_cree")->setValue(80);
    // Confirming writes the previewed colour into every record, including elsewhere's, whose
    // picture stays red.
    find<QPushButton>("SpeedButton9")->click();
    for (int k : {a, b, elsewhere}) EXPECT_EQ(page.records()[k].colour, shown_colour(a)) << k;
    EXPECT_EQ(shown_colour(elsewhere), colour::colour_value(255, 0, 0));  // not redrawn
}

TEST_F(ContrastPageTest, SizeToZeroKeepsTheRecordAndXRestores) {
    const int k = make_on_image1();
    const int other = make_on_image1({700, 100});
    select(k);
    item("Changerlatailledelhexagone1")->trigger();
    ASSERT_TRUE(group("Group_taille_hexa")->isVisibleTo(&page));
    EXPECT_EQ(group("Group_taille_hexa")->pos(), page.popup_position() + QPoint(15, -50));
    // The slider at 100 shrinks only the control; the record still holds width 30.
    bar("Scroll_taille_hexa")->setValue(100);
    EXPECT_EQ(page.hexagon(k)->size(), QSize(0, 0));
    EXPECT_EQ(page.records()[k].width, 30);
    // SpeedButton14 cancels and gives the control back its recorded size.
    find<QPushButton>("SpeedButton14")->click();
    EXPECT_EQ(page.hexagon(k)->size(), QSize(30, 27));
    // All hexagons on the target honeycomb, confirmed: every record takes the size.
    item("Changerlatailledeshexagonescres1")->trigger();
    // The slider at 0 grows every hexagon on image 1 to 60 by 53.
    bar("Scroll_taille_hexa")->setValue(0);
    EXPECT_EQ(page.hexagon(other)->size(), QSize(60, 53));
    find<QPushButton>("SpeedButton15")->click();
    EXPECT_EQ(page.records()[other].width, 60);
    EXPECT_EQ(page.records()[other].height, 53);
    // Confirming also ends the all-sizes mode.
    EXPECT_FALSE(page.toutes_tailles());
}

TEST_F(ContrastPageTest, CloneCopiesColourAndSizeBesideTheSource) {
    const int k = make_on_image1({600, 100});
    select(k);
    item("changerlacouleur1")->trigger();
    page.Ima_hgMouseMove(20, 70);
    page.Ima_hgMouseDown();
    // The control is resized directly without touching the record; the clone below still takes 40
    // by 36, so cloning copies the control's size.
    page.hexagon(k)->resize(40, 36);
    item("Cloner1")->trigger();
    // The clone is appended, so its number is the new count.
    const int clone = page.hexagon_count();
    EXPECT_EQ(page.current_hexagon(), clone);
    // The clone sits 25 pixels right of the source at (600, 100), same height.
    EXPECT_EQ(page.hexagon(clone)->geometry(), QRect(625, 100, 40, 36));
    EXPECT_EQ(page.records()[clone].colour, page.records()[k].colour);
    EXPECT_EQ(shown_colour(clone), page.records()[k].colour);
    EXPECT_EQ(page.records()[clone].width, 40);
}

TEST_F(ContrastPageTest, DeletionRenumbersTheTags) {
    // Four hexagons at x 560, 600, 640 and 680, numbered 1 to 4.
    for (int i = 0; i < 4; ++i) make_on_image1({560 + 40 * i, 100});
    select(2);
    item("Supprimerlhexagone1")->trigger();
    ASSERT_EQ(page.hexagon_count(), 3);
    // Deleting leaves no current hexagon.
    EXPECT_EQ(page.current_hexagon(), 0);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(page.hexagon(k)->property("tag").toInt(), k);
    // Old number 3, at x 640, is now number 2.
    EXPECT_EQ(page.hexagon(2)->pos(), QPoint(640, 100));
    EXPECT_EQ(page.findChildren<ui::PictureControl*>(QStringLiteral("hexagone")).size(), 3);
    // The renumbered controls still reach their own records.
    page.hexaMouseDown(3, 5, 5);
    EXPECT_EQ(page.current_hexagon(), 3);
    page.hexaMouseUp(3);
}

// Deleting the hexagon an open group edits cancels that group first; later slider and chart
// events then touch nothing.
TEST_F(ContrastPageTest, DeletingClosesEveryOpenGroup) {
    // Each opener shows one of the three groups, for one hexagon or for all of them.
    const char* openers[] = {"changerlacouleur1",
                             "Changerlacouleurdeshexagonescres1",
                             "ChangerleHSL1",
                             "ChangerleHSLdeshexagonescres1",
                             "Changerlatailledelhexagone1",
                             "Changerlatailledeshexagonescres1"};
    for (const char* opener : openers) {
        const int keep = make_on_image1({600, 100});
        const int gone = make_on_image1({650, 100});
        select(gone);
        item(opener)->trigger();
        // Chart and slider events leave a preview pending on the hexagon that is about to go.
        page.Ima_hgMouseMove(19, 40);
        bar("Scroll_lum_hexa_cree")->setValue(10);
        bar("Scroll_taille_hexa")->setValue(20);
        // Selecting again makes it current so that the deletion removes it.
        select(gone);
        item("Supprimerlhexagone1")->trigger();
        for (const char* g : {"Panel1", "Group_hsl", "Group_taille_hexa"})
            EXPECT_FALSE(group(g)->isVisibleTo(&page)) << opener << " " << g;
        EXPECT_FALSE(page.tous_hexa());
        EXPECT_FALSE(page.toutes_tailles());
        EXPECT_EQ(shown_colour(keep), colour::colour_value(255, 0, 0)) << opener;
        EXPECT_EQ(page.hexagon(keep)->size(), QSize(30, 27)) << opener;
        // Stray chart, slider and button events after the deletion must not reach the kept hexagon
        // or its record.
        page.Ima_hgMouseMove(19, 70);
        page.Panel1MouseMove();
        page.Ima_hgMouseDown();
        bar("Scroll_coul_hexa_cree")->setValue(33);
        bar("Scroll_taille_hexa")->setValue(90);
        page.SpeedButton9Click();
        page.SpeedButton10Click();
        page.SpeedButton14Click();
        page.SpeedButton15Click();
        EXPECT_EQ(shown_colour(keep), colour::colour_value(255, 0, 0)) << opener;
        EXPECT_EQ(page.records()[keep].colour, colour::colour_value(255, 0, 0)) << opener;
        EXPECT_EQ(page.hexagon(keep)->size(), QSize(30, 27)) << opener;
        select(keep);
        item("Supprimerlhexagone1")->trigger();
        // The page is emptied before the next opener, so the two new hexagons are again numbered 1
        // and 2.
        ASSERT_EQ(page.hexagon_count(), 0);
    }
}

TEST_F(ContrastPageTest, UnicolorShowsTheChartAndARamp) {
    auto* box = find<QCheckBox>("Unicolor");
    box->click();
    ASSERT_TRUE(group("Panel1")->isVisibleTo(&page));
    // The chart panel opens 60 pixels below the checkbox.
    EXPECT_EQ(group("Panel1")->pos(), box->pos() + QPoint(0, 60));
    auto* ramp = find<ui::PictureControl>("Image7");
    EXPECT_TRUE(ramp->isVisibleTo(&page));
    // The ramp lies just below image 0, from y 455.
    EXPECT_EQ(ramp->geometry(), QRect(70, 455, 441, 250));
    page.Ima_hgMouseMove(19, 0);
    EXPECT_EQ(canvas::pixel(ramp->image(), 1, 1), colour::black);
    EXPECT_EQ(canvas::pixel(ramp->image(), 439, 100),
              colour::hsl_vers_couleur(0, 1, 0.5 * 438 / 440));
    EXPECT_EQ(canvas::pixel(ramp->image(), 0, 100), colour::black);  // the frame
    box->click();
    EXPECT_FALSE(group("Panel1")->isVisibleTo(&page));
    EXPECT_FALSE(ramp->isVisibleTo(&page));
}

TEST_F(ContrastPageTest, HideHoneycombsAndReadOut) {
    auto* hide = find<QCheckBox>("Check_masquer_alveoles");
    hide->click();
    EXPECT_FALSE(page.honeycomb_image(0)->isVisibleTo(&page));
    EXPECT_FALSE(page.honeycomb_image(1)->isVisibleTo(&page));
    page.Speed_aleatClick();  // a redraw does not bring them back
    EXPECT_FALSE(page.honeycomb_image(1)->isVisibleTo(&page));
    hide->click();
    EXPECT_TRUE(page.honeycomb_image(1)->isVisibleTo(&page));
    // Tags are checked as fixed numbers on the button and on four menu items.
    EXPECT_EQ(find<QPushButton>("Speed_copier")->property("tag").toInt(), 13);
    const std::pair<const char*, int> tags[] = {{"changerlacouleur1", 71},
                                                {"Cloner1", 77},
                                                {"Rotationautourdelhexagone1", 79},
                                                {"Detroiscrans1", 793}};
    for (const auto& [name, tag] : tags)
        EXPECT_EQ(item(name)->property("tag").toInt(), tag) << name;
}

// Real mouse events on the shown page: a drag drops a hexagon onto a cell, the right button's
// release opens its menu after the drop, the chart answers the mouse, and the read-out follows
// the mouse over the honeycomb.
TEST_F(ContrastPageTest, RealMouseOnTheShownPage) {
    page.show();
    // Real mouse events need a shown, exposed window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const int k = make_on_image1({600, 100});
    ui::PictureControl* h = page.hexagon(k);
    QTest::mousePress(h, Qt::LeftButton, {}, {10, 10});
    // Towards cell (10, 8) of image 0, in two moves.
    const QPoint target =
        page.honeycomb().snapped_top_left({10, 8}, Honeycomb::image_rect(0).topLeft());
    // Half the offset from the control's corner to two pixels past the target, sent twice and then
    // once more to the exact point, so the drop lands two pixels off the snapped corner.
    const QPoint step = (target + QPoint(2, 2) - h->pos()) / 2;
    QTest::mouseMove(h, QPoint(10, 10) + step);
    QTest::mouseMove(h, QPoint(10, 10) + step);
    QTest::mouseMove(h, h->mapFromParent(target + QPoint(2, 2)) + QPoint(10, 10));
    QTest::mouseRelease(h, Qt::LeftButton, {}, {10, 10});
    // The release ends the drag and snaps the hexagon onto cell (10, 8), exactly at its corner.
    EXPECT_FALSE(state.drag.dragging);
    EXPECT_EQ(page.records()[k].cell, (Cell{10, 8}));
    EXPECT_EQ(h->pos(), target);

    QTest::mousePress(h, Qt::RightButton, {}, {8, 8});
    // The right press alone opens nothing; the menu appears on release.
    EXPECT_FALSE(page.popup_menu()->isVisible());
    QTest::mouseRelease(h, Qt::RightButton, {}, {8, 8});
    EXPECT_TRUE(page.popup_menu()->isVisible());
    EXPECT_FALSE(state.drag.dragging);
    EXPECT_TRUE(item("Rotationautourdelhexagone1")->isEnabled());
    // The menu's position is the target corner plus the pressed point (8, 8) plus a fixed (10,
    // 70).
    EXPECT_EQ(page.popup_position(), target + QPoint(8, 8) + QPoint(10, 70));
    page.popup_menu()->close();

    item("changerlacouleur1")->trigger();
    auto* chart = find<ui::PictureControl>("Ima_hg");
    QTest::mouseMove(chart, {19, 0});
    EXPECT_EQ(find<QFrame>("Shape_rouge")->width(), 61);
    // Pure red at (19, 0) moves the red bar, and the shown colour is red as before.
    EXPECT_EQ(shown_colour(k), colour::colour_value(255, 0, 0));
    QTest::mouseMove(chart, {19, 31});
    const ColourValue picked = canvas::pixel(chart->image(), 19, 31);
    EXPECT_EQ(shown_colour(k), picked);
    // A real click on the chart stores the hovered colour and hides the panel.
    QTest::mouseClick(chart, Qt::LeftButton, {}, {19, 31});
    EXPECT_EQ(page.records()[k].colour, picked);
    EXPECT_FALSE(group("Panel1")->isVisible());

    // Moving over image 0's first cell updates the RGB read-out with that cell's components.
    QTest::mouseMove(page.honeycomb_image(0),
                     page.honeycomb().cell_position(0, 0) + QPoint(12, 11));
    const auto c = colour::components(page.honeycomb().alveoles[0][0]);
    EXPECT_EQ(find<QLabel>("Lab_rvb")->text(),
              QStringLiteral("R V B : %1 %2 %3").arg(c.r).arg(c.g).arg(c.b));

    // A real click on Speed_copier does what Speed_copierClick does.
    QTest::mouseClick(find<QPushButton>("Speed_copier"), Qt::LeftButton);
    EXPECT_EQ(image(1), image(0));
}

}  // namespace
}  // namespace tessaline::contrast
