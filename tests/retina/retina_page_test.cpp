/*
 * Exercises a RetinaPage built inside a plain parent window, mostly by calling its handler methods
 * directly with page or image coordinates and key states, then checking the named child widgets it
 * creates (labels, scroll bars, timers, memos, menus) found by object name. The fixture swaps the
 * page's error, open-file and save-file hooks for lambdas that record messages and return preset
 * paths, so those steps open no dialog. A derived fixture shows the window and sends real Qt
 * events, and its last tests restore the real hooks and answer the modal dialogs with a
 * ModalAnswerer. Many tests load a model and run the ten-tick count-down first, so the response
 * sweep has filled the memos and images before they are read.
 */
#include "retina/retina_page.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <memory>

#include "canvas/bmp_io.h"
#include "canvas/pixels.h"
#include "colour/colour_value.h"
#include "retina/ambiguity.h"
#include "retina/con_file.h"
#include "retina/cone_sheet_options_window.h"
#include "retina/image_view.h"
#include "support/modal_answerer.h"
#include "support/test_paths.h"

using namespace tessaline;
using namespace tessaline::retina;

namespace {

// Designated-initialiser presets for the key and button state passed to the editor handlers;
// no_keys is value-initialised, so every field keeps its default.
constexpr ShiftState no_keys{};
constexpr ShiftState shift_only{.shift = true};
// Shift with the left button held is the state of a shift-drag; the keys at hover time decide what
// the drag does, as the shift tests show.
constexpr ShiftState shift_left{.shift = true, .left = true};
constexpr ShiftState left_only{.left = true};

// Fixture that gives every test a fresh temporary data folder, a page with the start-up state and
// recording hooks in place of the real dialogs.
class RetinaPageTest : public ::testing::Test {
protected:
    // A fatal ASSERT here stops the set-up, and gtest then skips the test body, so no test runs
    // without a usable temporary folder.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        state.data_folder = dir.path() + QLatin1Char('/');
        window = std::make_unique<QWidget>();
        window->resize(1050, 747);
        // page is held as a plain pointer and never deleted in the fixture; window is the
        // unique_ptr the fixture owns.
        page = new RetinaPage(state, window.get(), window.get());
        page->setGeometry(5, 50, 1040, 690);
        // The real hooks are saved before being replaced, so the tests that need real dialogs can
        // put them back.
        real_show_error = page->show_error;
        real_ask_open_file = page->ask_open_file;
        real_ask_save_file = page->ask_save_file;
        // Messages are collected instead of shown, so a test asserts on how many errors a step
        // reported and on their text.
        page->show_error = [this](const QString& m) { errors << m; };
        // An empty next_open is how a test cancels the open dialog, as the cancel test does with
        // next_open.clear().
        page->ask_open_file = [this](const QString&, const QString&) { return next_open; };
        page->ask_save_file = [this](const QString&, const QString&) { return next_save; };
        // The shell's start-up steps, in order.
        page->place_markers_at_startup();
        page->Scroll_intensiteChange();
        page->free_cone_sheets();
        page->create_image_window();
    }

    // findChild searches every descendant of window, so widgets nested in group boxes or menus are
    // found by object name; a missing name fails the test and the message carries that name.
    template <class W>
    W* child(const char* name) const {
        auto* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* label) const { return child<QLabel>(label)->text(); }

    // The default name m.con is what the name label shows after load_curve.
    QString write_model(const ConeModel& m, const QString& name = QStringLiteral("m.con")) {
        const QString path = dir.filePath(name);
        write_con_file(m, path);
        return path;
    }
    // The QFile is closed when it goes out of scope at the end of this helper, so the bytes are on
    // disk before the page reads the file.
    QString write_bytes(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // One curve (cone 1) through the given points; the others empty.
    void load_curve(std::initializer_list<ConePoint> points) {
        // Points go on index 0, which the tests call cone 1; the curve keeps the order given.
        ConeModel m;
        for (const ConePoint& p : points) m.add_point(0, p);
        page->lec_cones(write_model(m));
        ASSERT_TRUE(errors.isEmpty());
    }
    void load_default_model() {
        // A real model from the test data folder, with enough points on cone 1 for the sweep to
        // produce ambiguities and non-blank images.
        page->lec_cones(test::data_dir() + QStringLiteral("/trois_reels2.con"));
        ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    }
    // Ten quiet ticks of the 20 ms count-down run the sweep.
    void run_countdown() {
        // Each call stands for one tick of the count-down timer; calling the handler directly
        // keeps the tests independent of real time.
        for (int i = 0; i < 10; ++i) page->Timer_scroll_change2Timer();
    }
    // An empty memo gives a list of one empty string, since QString::split keeps empty parts.
    QStringList memo_lines(const char* memo) const {
        return child<QPlainTextEdit>(memo)->toPlainText().split(QLatin1Char('\n'));
    }
    // Copies the points of cone c into a vector so whole curves can be compared with EXPECT_EQ and
    // printed on failure.
    std::vector<ConePoint> curve(int c) const {
        const auto pts = page->cone_model().points(c);
        return {pts.begin(), pts.end()};
    }
    // The press acts on the point the last move picked, so the move must come first; the keys
    // given here reach only the move, and the press always reports the left button alone.
    void hover_press(int x, int y, ShiftState hover = no_keys) {
        page->ImaMouseMove(x, y, hover);
        page->ImaMouseDown(Qt::LeftButton, x, y, left_only);
    }

    // Removed with its contents when the fixture is destroyed, so files written by one test never
    // reach another.
    QTemporaryDir dir;
    // Handed to the page at construction; its data_folder points at dir and its drag state is
    // checked after a line drag.
    core::AppState state;
    std::unique_ptr<QWidget> window;
    RetinaPage* page = nullptr;
    QStringList errors;
    // Answers of the open and save hooks; an empty string stands for a cancelled dialog.
    QString next_open, next_save;
    // The page's own dialogs, for the tests that open them for real.
    std::function<void(const QString&)> real_show_error;
    std::function<QString(const QString&, const QString&)> real_ask_open_file, real_ask_save_file;
};

// ---------------------------------------------------------------------------------------
// Model file

TEST_F(RetinaPageTest, ReadingAModelResetsGainsShowsItsNameAndSchedulesTheSweep) {
    // Gains follow 1 - position / 300, so 150 would read 50%; the reload must bring cone 2 back to
    // 100% and gain 1.0.
    child<QScrollBar>("Scroll_cone2")->setValue(150);
    load_default_model();
    EXPECT_EQ(text("Lab_nom_fic"), QStringLiteral("trois_reels2.con"));
    EXPECT_EQ(text("Label_v"), QStringLiteral("100%"));
    EXPECT_EQ(page->gains().cone[1], 1.0);
    EXPECT_GT(page->cone_model().nb_points(0), 1);
    // A blank 480 by 300 image of the background colour is what an empty model draws, so any
    // difference means curves were drawn.
    EXPECT_NE(page->cone_curve_image(), canvas::make_image(480, 300, page->background_colour()));

    // The sweep waits for ten quiet ticks.
    ASSERT_TRUE(child<QTimer>("Timer_scroll_change2")->isActive());
    // Nine ticks leave the memo empty; the tenth runs the sweep and stops the timer.
    for (int i = 0; i < 9; ++i) page->Timer_scroll_change2Timer();
    EXPECT_EQ(child<QPlainTextEdit>("Memo1")->toPlainText(), QString());
    page->Timer_scroll_change2Timer();
    EXPECT_FALSE(child<QTimer>("Timer_scroll_change2")->isActive());
    const QStringList lines = memo_lines("Memo1");
    // One line for each column 0 to 480 of the spectrum strip; a press on column 450 selects
    // memo_lines[450] in a later test.
    ASSERT_EQ(lines.size(), 481);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("0.9375[")));
    EXPECT_TRUE(lines[450].startsWith(QStringLiteral("0.0000[")));
    // The memo text and the stored response lines must agree line for line, since later tests
    // select memo lines by index into memo_lines.
    EXPECT_EQ(lines, page->responses().memo_lines);
    // Markers wait at the bottom-left corner of the cone image.
    EXPECT_EQ(child<QWidget>("Shape1")->pos(), QPoint(85, 355));
}

// Every bad file must report one error naming the file and leave model, drawing, name, timer and
// memo as they were.
TEST_F(RetinaPageTest, ABadModelFileChangesNothing) {
    load_default_model();
    run_countdown();
    const ConeModel before = page->cone_model();
    const QImage drawn = page->cone_curve_image();
    const QString memo = child<QPlainTextEdit>("Memo1")->toPlainText();

    // Twelve bytes is the size an empty model saves to, as the save test checks; a first byte of
    // 101 announces one point more than the 100 a curve can hold.
    QByteArray count101(12, '\0');
    count101[0] = 101;
    QByteArray truncated(12, '\0');
    truncated[0] = 2;  // announces two points, holds none
    const QString files[] = {write_bytes(QStringLiteral("101.con"), count101),
                             write_bytes(QStringLiteral("short.con"), truncated),
                             write_bytes(QStringLiteral("empty.con"), QByteArray()),
                             dir.filePath(QStringLiteral("missing.con"))};
    // errors is cleared for each file so the count of one belongs to that file alone.
    for (const QString& f : files) {
        errors.clear();
        page->lec_cones(f);
        ASSERT_EQ(errors.size(), 1) << f.toStdString();
        EXPECT_TRUE(errors[0].contains(QFileInfo(f).fileName())) << errors[0].toStdString();
        EXPECT_EQ(page->cone_model(), before);
        EXPECT_EQ(page->cone_curve_image(), drawn);
        EXPECT_EQ(text("Lab_nom_fic"), QStringLiteral("trois_reels2.con"));
        // run_countdown stopped the timer earlier, so an active timer here would mean a failed
        // load still scheduled a sweep.
        EXPECT_FALSE(child<QTimer>("Timer_scroll_change2")->isActive());
        EXPECT_EQ(child<QPlainTextEdit>("Memo1")->toPlainText(), memo);
    }
}

// Dragging the first point to x 300 leaves the stored curve unsorted; the cancelled open then
// sorts it by x and redraws without touching the file name.
TEST_F(RetinaPageTest, CancellingTheOpenDialogOnlyResortsAndRedraws) {
    load_curve({{100, 200}, {200, 100}});
    hover_press(100, 200);
    // The move carries only the left button, so the drag moves the held point alone.
    page->ImaMouseMove(300, 200, left_only);  // dragged past its neighbour
    page->ImaMouseUp();
    EXPECT_EQ(curve(0), (std::vector<ConePoint>{{300, 200}, {200, 100}}));
    next_open.clear();
    page->Lecture1Click();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(curve(0), (std::vector<ConePoint>{{200, 100}, {300, 200}}));
    EXPECT_EQ(text("Lab_nom_fic"), QStringLiteral("m.con"));
}

TEST_F(RetinaPageTest, SaveNewAndSaveAgain) {
    load_default_model();
    // Only the stem is given; the page appends .con, as the name label and the file read back
    // show.
    next_save = dir.filePath(QStringLiteral("copy"));  // the extension is added
    page->Sauve1Click();
    ASSERT_TRUE(errors.isEmpty());
    EXPECT_EQ(text("Lab_nom_fic"), QStringLiteral("copy.con"));
    EXPECT_EQ(read_con_file(dir.filePath(QStringLiteral("copy.con"))), page->cone_model());

    page->Nouveau1Click();
    EXPECT_EQ(page->cone_model(), ConeModel{});
    EXPECT_EQ(text("Lab_nom_fic"), QString());
    EXPECT_EQ(page->cone_curve_image(), canvas::make_image(480, 300, page->background_colour()));
    EXPECT_EQ(child<QPlainTextEdit>("Memo1")->toPlainText(), QString());
    next_save = dir.filePath(QStringLiteral("empty.con"));
    page->Sauve1Click();
    // An empty model writes 12 bytes, the same size the bad-file test builds its files from.
    EXPECT_EQ(QFileInfo(next_save).size(), 12);

    // A save that cannot be written is reported and leaves the name shown.
    next_save = dir.filePath(QStringLiteral("no/such/folder/x.con"));
    // The folder does not exist, so writing fails and is reported once.
    page->Sauve1Click();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(text("Lab_nom_fic"), QStringLiteral("empty.con"));
}

// ---------------------------------------------------------------------------------------
// Curve editor

TEST_F(RetinaPageTest, CreationModeAddsPointsUpToOneHundredAndGrabsExistingOnes) {
    // 99 points at x 0, 4, ... 392 and height 250, one short of the 100-point limit.
    ConeModel m;
    for (int i = 0; i < 99; ++i) m.add_point(0, {4 * i, 250});
    page->lec_cones(write_model(m));
    // Turns creation mode on, which disables the cone 1 bar until the second click turns it off.
    page->Placerdespoints1Click();
    EXPECT_FALSE(child<QScrollBar>("Scroll_cone1")->isEnabled());

    // x 450 is 58 pixels from the nearest point at 392, so the click adds a point instead of
    // grabbing one.
    hover_press(450, 20);
    page->ImaMouseUp();
    ASSERT_EQ(page->cone_model().nb_points(0), 100);
    EXPECT_EQ(page->cone_model().point(0, 99), (ConePoint{450, 20}));

    // The 101st click adds nothing.
    hover_press(470, 10);
    page->ImaMouseUp();
    EXPECT_EQ(page->cone_model().nb_points(0), 100);
    EXPECT_EQ(page->cone_model().point(0, 99), (ConePoint{450, 20}));

    // A click within 5 pixels of a point grabs it; the drag then moves it.
    load_curve({{100, 100}, {200, 150}});
    // The distance from (102,101) to (100,100) is about 2.2 pixels, inside the 5-pixel reach, so
    // no point is added.
    hover_press(102, 101);
    EXPECT_EQ(page->cone_model().nb_points(0), 2);
    page->ImaMouseMove(150, 120, left_only);
    page->ImaMouseUp();
    EXPECT_EQ(curve(0), (std::vector<ConePoint>{{150, 120}, {200, 150}}));

    page->Placerdespoints1Click();
    EXPECT_TRUE(child<QScrollBar>("Scroll_cone1")->isEnabled());
}

TEST_F(RetinaPageTest, ShiftDragOfTheLastPointStretchesTheCurveAtTheRelease) {
    // Three points, the last at x 480; the shift hover on it picks the stretch.
    load_curve({{0, 200}, {120, 100}, {480, 250}});
    hover_press(480, 250, shift_only);
    // Dragging x from 480 to 240 halves the stretch; with the first point at x 0, the points at
    // 120 and 480 end at 60 and 240 while heights stay.
    page->ImaMouseMove(240, 250, shift_left);
    // Shown stretched, stored unchanged until the release.
    EXPECT_EQ(page->cone_model().point(0, 2).x, 480);
    page->ImaMouseUp();
    EXPECT_EQ(curve(0), (std::vector<ConePoint>{{0, 200}, {60, 100}, {240, 250}}));
    // The stretch factor returns to 1.0 once the release has applied it to the stored points.
    EXPECT_EQ(page->editor().facteur_etirement(0), 1.0);
}

TEST_F(RetinaPageTest, ShiftDragOfAnotherPointShiftsTheCurveOneMoveBehind) {
    // The press is made without shift, so the shift-drag moves the whole curve instead of
    // stretching it.
    load_curve({{100, 200}, {200, 100}, {300, 150}});
    hover_press(100, 200);
    // After these moves the held point was at 110 one move before the release, 10 right of its
    // press at 100, so the others shift by 10.
    page->ImaMouseMove(110, 180, shift_left);
    page->ImaMouseMove(120, 170, shift_left);
    page->ImaMouseUp();
    // The others moved by 10 (where the held point was one move before the release); the
    // held point ends at the last mouse position, at its press height.
    EXPECT_EQ(curve(0), (std::vector<ConePoint>{{120, 200}, {210, 100}, {310, 150}}));
}

TEST_F(RetinaPageTest, ClicksThatMustNotChangeTheCurves) {
    load_curve({{100, 200}, {200, 100}, {300, 150}});
    const ConeModel before = page->cone_model();

    // The right press opens the curve menu; closing it at once keeps it from catching the presses
    // that follow.
    page->ImaMouseDown(Qt::RightButton, 200, 100, {.right = true});
    child<QMenu>("PopupMenu2")->close();
    hover_press(200, 100);  // press and release without moving
    page->ImaMouseUp();
    // (50,50) is far from every point, so the press picks nothing and the move drags nothing.
    hover_press(50, 50);  // a press beside every point drags nothing
    page->ImaMouseMove(60, 60, left_only);
    page->ImaMouseUp();
    EXPECT_EQ(page->cone_model(), before);

    // A point hovered on a curve that is then cleared, or on another cone, is not dragged.
    page->ImaMouseMove(300, 150, no_keys);
    page->SpeedButton2Click();
    page->ImaMouseDown(Qt::LeftButton, 300, 150, left_only);
    page->ImaMouseMove(10, 10, left_only);
    page->ImaMouseUp();
    EXPECT_EQ(page->cone_model(), before);
    EXPECT_EQ(text("Lab_cone"), QStringLiteral("cone2"));
    page->SpeedButton1Click();
    page->ImaMouseMove(300, 150, no_keys);
    // Clearing the model after the hover must likewise drop the pick, even with shift held while
    // dragging.
    page->Nouveau1Click();
    page->ImaMouseDown(Qt::LeftButton, 300, 150, left_only);
    page->ImaMouseMove(10, 10, shift_left);
    page->ImaMouseUp();
    EXPECT_EQ(page->cone_model(), ConeModel{});
}

TEST_F(RetinaPageTest, MouseEventsOnTheConeImageReachTheEditor) {
    load_curve({{100, 200}, {200, 100}, {300, 150}});
    // Unlike the tests above, these events go through the image widget's own event handling to
    // reach the editor handlers.
    auto* image = child<QWidget>("cone_curve_image");
    // The event carries both local and global positions, and sendEvent delivers it at once, so the
    // curve can be checked right after the release.
    auto send = [image](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held,
                        Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QMouseEvent e(type, QPointF(p), image->mapToGlobal(QPointF(p)), button, held, keys);
        QCoreApplication::sendEvent(image, &e);
    };
    send(QEvent::MouseMove, {100, 200}, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, {100, 200}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {110, 190}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    send(QEvent::MouseMove, {130, 180}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    send(QEvent::MouseButtonRelease, {130, 180}, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    // Same trace as the direct shift-drag: the held point was 10 right of its press one move
    // before the release, so the others shift by 10 and it ends at x 130 at its press height.
    EXPECT_EQ(curve(0), (std::vector<ConePoint>{{130, 200}, {210, 100}, {310, 150}}));
}

// The language table reaches the translatable controls through these tags.
TEST_F(RetinaPageTest, TranslatableControlsCarryTheirTags) {
    // Each control must carry an integer "tag" property with this value; a missing control fails
    // before its tag is read.
    const std::pair<const char*, int> tags[] = {
        {"SpeedButton1", 3},       {"SpeedButton2", 4},
        {"SpeedButton3", 5},       {"SpeedButton5", 11},
        {"SpeedButton6", 7},       {"Speed_ambiguite", 6},
        {"btn_plus", 1},           {"btn_moins", 2},
        {"btn_calcul_reponse", 7}, {"Lab_cone", 1},
        {"Label11", 12},           {"Label44", 44},
        {"Label38", 38},           {"Label39", 39},
        {"Groupe_inform", 1},      {"Group_courbe_redondance", 2},
        {"Placerdespoints1", 811}, {"Chargerimage1", 812},
        {"Imageblanche1", 813},    {"raithorizontal1", 814},
        {"lireune1", 815},         {"Fermerlesimages1", 81},
    };
    for (const auto& [name, tag] : tags) {
        QObject* control = window->findChild<QObject*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->property("tag").toInt(), tag) << name;
    }
}

// The cone image, the picture and the sheets open their own menu on the right press; the
// request that follows must not also open the notebook's menu over it.
TEST_F(RetinaPageTest, PicturesKeepTheRightClickFromTheNotebookMenu) {
    int notebook_menus = 0;
    // With a custom context-menu policy, each request that reaches the window emits
    // customContextMenuRequested, which the counter tallies.
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(window.get(), &QWidget::customContextMenuRequested,
                     [&notebook_menus] { ++notebook_menus; });
    // Creates sheet 1 so its image view can be tested alongside the cone image and the picture.
    page->SpeedButton5Click();
    auto request = [](QWidget* w) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(w, &e);
    };
    for (QWidget* w : {child<QWidget>("cone_curve_image"), child<QWidget>("Image1"),
                       static_cast<QWidget*>(page->sheet_window(1)->findChild<ImageView*>())})
        request(w);
    EXPECT_EQ(notebook_menus, 0);
    request(page);  // the page's own background still offers the notebook's menu
    EXPECT_EQ(notebook_menus, 1);
}

// Points only one pixel apart horizontally make each stretch very large in proportion.
TEST_F(RetinaPageTest, RepeatedStretchesStayWithinSafeCoordinates) {
    load_curve({{100, 200}, {101, 100}});
    for (int i = 0; i < 4; ++i) {
        const ConePoint last = page->cone_model().point(0, 1);
        const ConePoint first = page->cone_model().point(0, 0);
        hover_press(last.x, last.y, shift_only);
        // Dragging the last point a million pixels right of the first, four times over, would grow
        // coordinates without bound unless the editor limits them.
        page->ImaMouseMove(first.x + 1000000, last.y, shift_left);
        page->ImaMouseUp();
    }
    for (const ConePoint& p : curve(0)) EXPECT_LE(std::abs(p.x), CurveEditor::coordinate_limit);
    page->btn_calcul_reponseClick();  // the sweep copes with far-away points
    // The sweep after these far-away points must still fill all 481 lines.
    EXPECT_EQ(memo_lines("Memo1").size(), 481);
}

TEST_F(RetinaPageTest, HoverPicksCursorAndLabelFollowsTheMouse) {
    load_curve({{100, 200}});
    // (101,201) is within reach of the only point; shift at hover picks it for a stretch and gives
    // the horizontal resize cursor.
    page->ImaMouseMove(101, 201, shift_only);
    EXPECT_EQ(page->editor().point_choisi(), 1);
    EXPECT_EQ(child<QWidget>("cone_curve_image")->cursor().shape(), Qt::SizeHorCursor);
    page->ImaMouseMove(101, 201, no_keys);
    EXPECT_EQ(child<QWidget>("cone_curve_image")->cursor().shape(), Qt::SizeAllCursor);
    page->ImaMouseMove(10, 20, no_keys);
    // Away from every point the pick is -1 and the cursor offers to add a point.
    EXPECT_EQ(page->editor().point_choisi(), -1);
    EXPECT_EQ(child<QWidget>("cone_curve_image")->cursor().shape(), Qt::PointingHandCursor);
    // The label sits at the cone image's offset of 80,60 on the page plus the mouse position,
    // moved 15 right and 20 down.
    EXPECT_EQ(child<QLabel>("Lab_cone")->pos(), QPoint(80 + 10 + 15, 60 + 20 + 20));
    EXPECT_FALSE(child<QLabel>("Lab_cone")->isHidden());
    // A move over the page itself, outside the image, hides the cone label.
    page->FormMouseMove();
    EXPECT_TRUE(child<QLabel>("Lab_cone")->isHidden());
}

TEST_F(RetinaPageTest, CurvesAreDrawnAsRingsJoinedBySegmentsAndFollowTheGain) {
    load_curve({{100, 200}, {200, 100}});
    const QImage& img = page->cone_curve_image();
    // (150,150) is the midpoint of the segment from (100,200) to (200,100).
    EXPECT_EQ(canvas::pixel(img, 150, 150), colour::black);              // on the segment
    // Two pixels below a point lies inside its ring, which is left in the background colour.
    EXPECT_EQ(canvas::pixel(img, 100, 202), page->background_colour());  // inside a ring
    // At half gain the point at row 100 is drawn at 100 * 0.5 + 150 = 200.
    child<QScrollBar>("Scroll_cone1")->setValue(150);
    EXPECT_EQ(text("Label_b"), QStringLiteral("50%"));
    EXPECT_EQ(canvas::pixel(page->cone_curve_image(), 150, 150), page->background_colour());
    EXPECT_EQ(canvas::pixel(page->cone_curve_image(), 150, 225), colour::black);
}

TEST_F(RetinaPageTest, BackgroundPictureAndPlainBackground) {
    load_curve({{100, 200}, {200, 100}});
    // A 40 by 30 picture of value 255 covers only the top-left corner of the 480 by 300 image.
    QImage pic = canvas::make_image(40, 30, 255);
    const QString bmp = dir.filePath(QStringLiteral("bg.bmp"));
    canvas::write_bmp(pic, bmp);
    next_open = bmp;
    page->Chargerimage1Click();
    ASSERT_TRUE(errors.isEmpty());
    EXPECT_EQ(page->cone_curve_image().size(), QSize(480, 300));
    EXPECT_EQ(canvas::pixel(page->cone_curve_image(), 5, 5), 255u);
    // Outside the picture the background reads white, not the page's background colour; the
    // segment is still drawn over both.
    EXPECT_EQ(canvas::pixel(page->cone_curve_image(), 300, 290), colour::white);
    EXPECT_EQ(canvas::pixel(page->cone_curve_image(), 150, 150), colour::black);

    // Unreadable pictures leave the background as it was.
    const QImage before = page->cone_curve_image();
    QByteArray bytes;
    {
        QFile f(bmp);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    // A text file, a bitmap cut in half and a missing file each report one error and keep the
    // background drawn before.
    for (const QString& bad : {write_bytes(QStringLiteral("text.bmp"), "not a picture"),
                               write_bytes(QStringLiteral("cut.bmp"), bytes.left(bytes.size() / 2)),
                               dir.filePath(QStringLiteral("missing.bmp"))}) {
        errors.clear();
        next_open = bad;
        page->Chargerimage1Click();
        EXPECT_EQ(errors.size(), 1) << bad.toStdString();
        EXPECT_EQ(page->cone_curve_image(), before);
    }

    // Switching back to the plain background restores the background colour but keeps the curves.
    page->Imageblanche1Click();
    EXPECT_EQ(canvas::pixel(page->cone_curve_image(), 5, 5), page->background_colour());
    EXPECT_EQ(canvas::pixel(page->cone_curve_image(), 150, 150), colour::black);
}

TEST_F(RetinaPageTest, ReadingLinesToggleTogetherAndTheHorizontalLineStaysInTheWindow) {
    auto* horiz = child<QWidget>("Panel_horiz");
    // One click shows the horizontal line and both vertical ones; the second click at the end
    // hides them again.
    page->raithorizontal1Click();
    EXPECT_FALSE(horiz->isHidden());
    EXPECT_FALSE(child<QWidget>("Pan_vert1")->isHidden());
    EXPECT_EQ(child<QWidget>("Pan_vert2")->geometry(), QRect(224, 60, 2, 300));

    // The press at y 1 is the reference; each move below gives the mouse position relative to it.
    page->panelMouseDown(10, 1);
    // 100 up from the press puts the line at 131; the next two moves would carry it out of the
    // window, so it stays at 131.
    page->Panel_horizMouseMove(1 - 100);
    EXPECT_EQ(horiz->y(), 131);
    page->Panel_horizMouseMove(1 - 200);  // would end above the window's top margin
    EXPECT_EQ(horiz->y(), 131);
    page->Panel_horizMouseMove(1 + 600);  // would fall below the window
    EXPECT_EQ(horiz->y(), 131);
    page->Panel_horizMouseUp();
    // The drag flag lives in the shared AppState, so the release must clear it there.
    EXPECT_FALSE(state.drag.dragging);

    page->raithorizontal1Click();
    EXPECT_TRUE(horiz->isHidden());
}

// ---------------------------------------------------------------------------------------
// Gains

TEST_F(RetinaPageTest, GlobalIntensityCountDownCopiesItsPositionWithoutOverridingGains) {
    load_default_model();
    run_countdown();
    // Position 100 gives (300 - 100) / 300 = 0.667, shown 67% on the intensity label and at once
    // on the cone 3 label.
    child<QScrollBar>("Scroll_intensite")->setValue(100);
    EXPECT_EQ(text("Lab_intensite"), QStringLiteral("67%"));
    EXPECT_EQ(text("Label_r"), QStringLiteral("67%"));
    // A cone bar moved during the count-down takes its own gain...
    child<QScrollBar>("Scroll_cone1")->setValue(30);
    EXPECT_EQ(text("Label_b"), QStringLiteral("90%"));
    // After nine ticks the copy has not happened and the cone 2 bar still reads 0, where the load
    // left it.
    for (int i = 0; i < 9; ++i) page->Timer_scroll_changeTimer();
    EXPECT_EQ(child<QScrollBar>("Scroll_cone2")->value(), 0);
    page->Timer_scroll_changeTimer();
    // ...and keeps it when the copy moves its thumb.
    EXPECT_EQ(child<QScrollBar>("Scroll_cone1")->value(), 100);
    EXPECT_EQ(child<QScrollBar>("Scroll_cone2")->value(), 100);
    // The copy moved the cone 1 thumb to 100 but its gain stays the 0.9 set during the count-down.
    EXPECT_NEAR(page->gains().cone[0], 0.9, 1e-12);
    EXPECT_EQ(text("Label_b"), QStringLiteral("90%"));
    EXPECT_FALSE(child<QTimer>("Timer_scroll_change")->isActive());

    // Bottom of a bar: gain 0, that cone answers 0 everywhere after the sweep.
    child<QScrollBar>("Scroll_cone3")->setValue(300);
    EXPECT_EQ(text("Label_r"), QStringLiteral("0%"));
    run_countdown();
    for (const HueEntry& e : page->responses().table_teintes) EXPECT_EQ(e.reponse[2], 0);
}

// ---------------------------------------------------------------------------------------
// Read-outs and pictures

TEST_F(RetinaPageTest, SpectrumReadOutShowsResponsesWavelengthAndColour) {
    load_default_model();
    run_countdown();
    // Until the first read-out the pathway labels keep their captions.
    EXPECT_EQ(text("Lab_konio"), QStringLiteral("K="));
    page->Ima_spectreMouseMove(240, 20);
    page->Ima_spectreMouseMove(240, 20);
    // The expected values come from the same column_readout the page uses, so the test checks the
    // wiring and formats, not the science.
    const ColumnReadout r = column_readout(page->cone_model(), page->gains(), 240);
    // Column 240 reads 544; column 0 reads 400 and column 100 reads 460 in other tests.
    EXPECT_EQ(text("Lab_long_onde"), QStringLiteral("544"));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(child<QLabel>(("Lab_cone" + std::to_string(c + 1)).c_str())->text(),
                  QString::number(r.reponse[c]));
    EXPECT_EQ(text("Lab_konio"), pathway_label_text('k', r.voies.konio));
    EXPECT_TRUE(text("Lab_coord_spectre").startsWith(QStringLiteral("x=240   Hue=0.4")));
    // Markers sit at the image offset 80 plus the column, less 5 for the cone marker and 2 for the
    // pathway marker.
    EXPECT_EQ(child<QWidget>("Shape1")->x(), 80 + 240 - 5);
    EXPECT_EQ(child<QWidget>("Shape_konio")->x(), 80 + 240 - 2);

    // A press selects that column's line of the response list.
    page->Ima_spectreMouseDown(450);
    EXPECT_EQ(child<QPlainTextEdit>("Memo1")->textCursor().selectedText(),
              page->responses().memo_lines[450]);
    page->Ima_spectreMouseDown(481);  // past the list: nothing happens
}

TEST_F(RetinaPageTest, PixelInspectorOnRedPinkAndWhitePixels) {
    load_default_model();
    run_countdown();
    // Three pixels: red, a pink of (255,0,128) and white.
    QImage pic = canvas::make_image(3, 1, colour::white);
    canvas::set_pixel(pic, 0, 0, 255);
    canvas::set_pixel(pic, 1, 0, colour::colour_value(255, 0, 128));
    next_open = dir.filePath(QStringLiteral("three.bmp"));
    canvas::write_bmp(pic, next_open);
    page->lireune1Click();
    ASSERT_TRUE(errors.isEmpty());
    EXPECT_EQ(page->image_window()->size(), QSize(3, 1));
    // Reading the picture also keeps a copy, which must equal the picture.
    EXPECT_EQ(page->copie_image1(), page->picture());

    page->ImageMouseMove(0, 0);  // pure red: column 480
    page->ImageMouseMove(0, 0);
    EXPECT_EQ(text("Label1"), QStringLiteral("255"));
    EXPECT_EQ(text("Lab_hsl"), QStringLiteral("H=0\nS=240\nL=120"));
    // 255 * 60 / 256 is 59.77, rounded to 60.
    EXPECT_EQ(child<QWidget>("shape_r")->width(), 60);  // Round(255 * 60 / 256)
    EXPECT_EQ(text("Lab_coord_spectre"), QStringLiteral("x=480   Hue=0.000"));
    EXPECT_EQ(child<QWidget>("Shape1")->x(), 80 + 480 - 5);
    EXPECT_EQ(child<QWidget>("Shape_konio")->x(), 80 + 480 - 2);

    // The pink falls on a negative column, outside every curve, so all three responses read 0.
    page->ImageMouseMove(1, 0);  // pink: a negative column no curve covers
    for (const char* l : {"Lab_cone1", "Lab_cone2", "Lab_cone3"})
        EXPECT_EQ(text(l), QStringLiteral("0"));
    EXPECT_EQ(text("Lab_konio"), QStringLiteral("K=0.0"));
    // 110 is the zero row of the pathway image and 420 its offset on the page; the marker is drawn
    // 2 higher to centre it.
    EXPECT_EQ(child<QWidget>("Shape_konio")->y(), 420 + 110 - 2);

    page->SpeedButton5Click();
    // The new sheet is built from the picture, and its white pixel stays white.
    ASSERT_TRUE(page->sheet_in_use(1));
    EXPECT_EQ(canvas::pixel(page->sheet_image(1), 2, 0), colour::white);
    // Over a sheet the values are those of the picture.
    page->ImageMouseMove(0, 0);
    EXPECT_EQ(text("Label1"), QStringLiteral("255"));
}

TEST_F(RetinaPageTest, UnreadablePictureKeepsTheCurrentOne) {
    const QImage before = page->picture();
    for (const QString& bad : {write_bytes(QStringLiteral("x.bmp"), "BM but not really"),
                               dir.filePath(QStringLiteral("missing.bmp"))}) {
        errors.clear();
        next_open = bad;
        page->Lireuneimagebitmap1Click();
        EXPECT_EQ(errors.size(), 1);
        EXPECT_EQ(page->picture(), before);
        EXPECT_EQ(page->copie_image1(), before);
    }
    next_open.clear();
    page->lireune1Click();  // cancelled
    EXPECT_EQ(page->picture(), before);
}

TEST_F(RetinaPageTest, TwentyConeSheetsAndTheirRelease) {
    // Twenty-one clicks show that the twentieth sheet is the last; no twenty-first window exists.
    for (int i = 0; i < 21; ++i) page->SpeedButton5Click();
    for (int s = 1; s <= 20; ++s) EXPECT_TRUE(page->sheet_in_use(s));
    EXPECT_EQ(window->findChildren<QWidget*>(QStringLiteral("feuille21")).size(), 0);
    EXPECT_EQ(page->sheet_window(7)->windowTitle(), QStringLiteral("7"));

    // "X" hides at once and frees the slot half a second later.
    page->Speed_fermeClick(3);
    page->Speed_fermeClick(5);
    EXPECT_TRUE(page->sheet_window(3)->isHidden());
    // All twenty slots are still in use, so this click adds nothing.
    page->SpeedButton5Click();
    EXPECT_TRUE(page->sheet_in_use(3));
    // One tick frees every slot whose window was closed, here 3 and 5.
    page->Timer_detruit_feuilleTimer();
    EXPECT_FALSE(page->sheet_in_use(3));
    EXPECT_FALSE(page->sheet_in_use(5));
    // The lowest free slot, 3, is taken; 5 stays free.
    page->SpeedButton5Click();
    EXPECT_TRUE(page->sheet_in_use(3));
    EXPECT_FALSE(page->sheet_in_use(5));

    // false hides the picture window and the sheets; true shows the sheets again.
    page->Timer_voir_imagesTimer_show(false);
    EXPECT_TRUE(page->image_window()->isHidden());
    EXPECT_TRUE(page->sheet_window(1)->isHidden());
    page->Timer_voir_imagesTimer_show(true);
    EXPECT_FALSE(page->sheet_window(1)->isHidden());

    page->Speed_fermeClick(1);
    // Closing all sheets also waits for the release tick before the slots are free.
    page->Fermerlesimages1Click();
    page->Timer_detruit_feuilleTimer();
    for (int s = 1; s <= 20; ++s) EXPECT_FALSE(page->sheet_in_use(s));
    // Indices 0 and 21 lie outside 1 to 20; these calls show they are tolerated.
    page->Speed_fermeClick(0);
    page->Speed_fermeClick(21);
}

// ---------------------------------------------------------------------------------------
// Ambiguities

TEST_F(RetinaPageTest, AmbiguityListMarksThePairUnderTheCaret) {
    // With an empty model the sweep finds no pair, so the list holds its single no-ambiguity line.
    page->btn_calcul_reponseClick();  // empty model: nothing to report
    page->Speed_ambiguiteClick();
    EXPECT_EQ(memo_lines("Memo_ambiguite2"), QStringList{QString::fromUtf8("Pas d'ambiguités")});
    // With nothing to mark, a click only shows the reading lines at their earlier places.
    page->Memo_ambiguite2Click();  // only shows the reading lines
    EXPECT_FALSE(child<QWidget>("Panel_horiz")->isHidden());
    EXPECT_EQ(child<QWidget>("Pan_vert1")->x(), 184);

    load_default_model();
    run_countdown();
    page->Speed_ambiguiteClick();
    const QStringList found = memo_lines("Memo_ambiguite2");
    ASSERT_GE(found.size(), 2);
    auto* memo = child<QPlainTextEdit>("Memo_ambiguite2");
    QTextCursor cursor(memo->document()->findBlockByNumber(1));
    memo->setTextCursor(cursor);
    page->Memo_ambiguite2KeyDown(Qt::Key_Down);  // marks line 1, the one the caret leaves
    // The marks are computed the same way the page computes them from the first 30 characters of
    // that line, with coefficient 1.0 and 60.
    const auto marks = ambiguity_marks(found[1].left(30), 1.0, 60);
    ASSERT_TRUE(marks.has_value());
    // Vertical lines stand at the image offset 80 plus each column of the pair.
    EXPECT_EQ(child<QWidget>("Pan_vert1")->x(), 80 + marks->column1);
    EXPECT_EQ(child<QWidget>("Pan_vert2")->x(), 80 + marks->column2);
    ASSERT_TRUE(marks->horiz_top.has_value());
    EXPECT_EQ(child<QWidget>("Panel_horiz")->y(), *marks->horiz_top);
    EXPECT_EQ(memo->textCursor().selectedText(), found[1]);
    // Marking a pair also ticks the horizontal-line item of the curve menu.
    EXPECT_TRUE(child<QMenu>("PopupMenu2")
                    ->findChild<QAction*>(QStringLiteral("raithorizontal1"))
                    ->isChecked());

    // A double click on the line of column 480 reads out column 0.
    page->Memo1DblClick(QStringLiteral("0.9375[0"));
    EXPECT_EQ(text("Lab_long_onde"), QStringLiteral("400"));
    page->Memo1DblClick(QStringLiteral("45"));  // a word that is no hue changes nothing
    EXPECT_EQ(text("Lab_long_onde"), QStringLiteral("400"));
}

TEST_F(RetinaPageTest, MemoMouseAndKeyEventsReachTheirHandlers) {
    load_default_model();
    run_countdown();
    window->show();
    auto* memo1 = child<QPlainTextEdit>("Memo1");
    // The centre of the caret rectangle at the document's start lies on the first line of the
    // memo.
    const QPoint first_line = memo1->cursorRect(QTextCursor(memo1->document())).center();
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(first_line),
                    memo1->viewport()->mapToGlobal(QPointF(first_line)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(memo1->viewport(), &dbl);
    // A double click selects the first word, the part of memo_lines[0] before its first space, and
    // reads out its column.
    EXPECT_EQ(memo1->textCursor().selectedText(),
              page->responses().memo_lines[0].section(' ', 0, 0));
    EXPECT_EQ(text("Lab_long_onde"), QStringLiteral("400"));

    page->Speed_ambiguiteClick();
    auto* memo2 = child<QPlainTextEdit>("Memo_ambiguite2");
    memo2->setTextCursor(QTextCursor(memo2->document()->findBlockByNumber(0)));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(memo2, &down);
    const auto marks = ambiguity_marks(memo_lines("Memo_ambiguite2")[0].left(30), 1.0, 60);
    ASSERT_TRUE(marks.has_value());
    EXPECT_EQ(child<QWidget>("Pan_vert1")->x(), 80 + marks->column1);
    EXPECT_FALSE(child<QWidget>("Pan_vert1")->isHidden());
    EXPECT_EQ(memo2->textCursor().blockNumber(), 1);  // the caret then moves on
}

// ---------------------------------------------------------------------------------------
// Pathways, decorrelation and variability

TEST_F(RetinaPageTest, SweepDrawsThePathwayGraphFromItsBackground) {
    const QImage blank = page->pathway_image();
    // A blank pathway image already holds the black zero line at row 110.
    EXPECT_EQ(canvas::pixel(blank, 240, 110), colour::black);  // the zero line
    load_default_model();
    run_countdown();
    EXPECT_NE(page->pathway_image(), blank);
    // A new empty model redraws from the background: only dots on the zero line and legends.
    page->Nouveau1Click();
    page->btn_calcul_reponseClick();
    EXPECT_EQ(canvas::pixel(page->pathway_image(), 240, 40), page->background_colour());
    EXPECT_EQ(page->pathway_image().copy(0, 0, 480, 100), blank.copy(0, 0, 480, 100));
}

TEST_F(RetinaPageTest, DecorrelationWindowDragAndPanel) {
    load_default_model();
    run_countdown();
    auto* slider = child<QWidget>("Panel_correlation");
    auto* panel = child<QGroupBox>("Group_correlation");
    // The decorrelation slider starts at x 560.
    EXPECT_EQ(slider->x(), 560);

    page->panelMouseDown(3, 4);
    // The move is relative to the press at x 3, so the slider goes 300 left, to 260.
    page->panelMouseMove(3 - 300, 4);
    EXPECT_EQ(slider->x(), 260);
    // From 260 another 300 left would put it at -40, past the left limit, so it stays.
    page->panelMouseMove(3 - 300, 4);  // past the left limit: stays
    EXPECT_EQ(slider->x(), 260);
    // The release starts a timer; its tick shows the panel with the values for the slider's place.
    page->panelMouseUp();
    EXPECT_TRUE(child<QTimer>("Timer_affich_correlation")->isActive());
    page->Timer_affich_correlationTimer();
    EXPECT_FALSE(child<QTimer>("Timer_affich_correlation")->isActive());
    EXPECT_FALSE(panel->isHidden());
    // Column 180 is the slider's x of 260 less the image offset 80.
    const Variability v = calcul_redondance(page->cone_model(), page->gains(), 180);
    EXPECT_EQ(text("Lab_pourcent_cone"), cone_total_text(v.s_cone));
    EXPECT_EQ(child<QWidget>("Shapecor_voie2")->height(), correlation_bar_height(v.d_voie[1]));
    // Bars stand on a base 20 pixels above the bottom of the panel, so their top is the panel
    // height less 20 and less the bar height.
    EXPECT_EQ(child<QWidget>("Shapecor_voie2")->y(),
              panel->height() - 20 - correlation_bar_height(v.d_voie[1]));

    // Near the right end of the spectrum the panel hides itself.
    page->panelMouseDown(0, 0);
    // From 260, 280 to the right puts the slider at 540, near the end of the spectrum.
    page->panelMouseMove(280, 0);
    page->panelMouseUp();
    page->Timer_affich_correlationTimer();
    EXPECT_EQ(slider->x(), 540);
    EXPECT_TRUE(panel->isHidden());

    panel->show();
    // This button hides the panel and returns the slider to x 560.
    page->SpeedButton13Click();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(slider->x(), 560);
}

TEST_F(RetinaPageTest, VariabilityCurveScaleAndCursor) {
    load_default_model();
    run_countdown();
    auto* group = child<QGroupBox>("Group_courbe_redondance");
    // The handler is given the button that was clicked.
    page->SpeedButton6Click(child<QPushButton>("SpeedButton6"));
    EXPECT_FALSE(group->isHidden());
    EXPECT_EQ(group->size(), QSize(500, 220));
    EXPECT_EQ(text("Lab_coeff_courbe"), QStringLiteral("1.00"));
    EXPECT_EQ(child<QWidget>("Panel_correlation")->x(), 560);
    const QImage swept = child<ImageView>("Im_red")->image();
    EXPECT_NE(swept, canvas::make_image(480, 200, page->background_colour()));

    // Each click changes the curve coefficient by 0.05: 1.00 to 1.05, then twenty steps down to
    // 0.05.
    child<QPushButton>("btn_plus")->click();
    EXPECT_EQ(text("Lab_coeff_courbe"), QStringLiteral("1.05"));
    for (int i = 0; i < 20; ++i) child<QPushButton>("btn_moins")->click();
    EXPECT_EQ(text("Lab_coeff_courbe"), QStringLiteral("0.05"));

    // The cursor sits at the curve's offset 7 plus the column; column 100 reads 460.
    page->Im_redMouseMove(100, 50);
    EXPECT_EQ(child<QWidget>("Shape_redond")->x(), 7 + 100);
    EXPECT_EQ(text("Lab_long_onde"), QStringLiteral("460"));

    page->Speed_ferme_redondanceClick();
    EXPECT_TRUE(group->isHidden());
}

TEST_F(RetinaPageTest, SheetsFollowTheOptionsWindowInUserMode) {
    load_default_model();
    run_countdown();
    // The options window lives on the stack and is handed to the page by pointer.
    ConeSheetOptionsWindow options;
    page->set_options_window(&options);
    page->Imageproduite1Click();
    EXPECT_TRUE(options.isVisible());
    // The second radio button selects the user mode; saturation position 100 maps to saturation 0.
    options.findChildren<QRadioButton*>()[1]->setChecked(true);                   // "User"
    options.findChild<QScrollBar*>(QStringLiteral("ScrollBar2"))->setValue(100);  // saturation 0
    page->SpeedButton5Click();
    // A covered colour of the spectrum strip becomes a grey of the chosen lightness.
    const colour::ColourValue c = canvas::pixel(page->sheet_image(1), 240, 20);
    EXPECT_EQ(colour::red_of(c), colour::green_of(c));
    EXPECT_EQ(colour::green_of(c), colour::blue_of(c));
    EXPECT_NE(c, colour::white);
    options.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    EXPECT_FALSE(options.isVisible());
}

TEST(ConeSheetOptionsWindowTest, UserModeEnablesTheBarsAndFeedsTheOptions) {
    ConeSheetOptionsWindow w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Options"));
    auto* sat = w.findChild<QScrollBar*>(QStringLiteral("ScrollBar2"));
    // The saturation bar is disabled until the user mode is chosen.
    EXPECT_FALSE(sat->isEnabled());
    w.findChildren<QRadioButton*>()[1]->setChecked(true);  // "User"
    EXPECT_TRUE(sat->isEnabled());
    sat->setValue(20);
    EXPECT_TRUE(w.options().user_mode);
    EXPECT_EQ(w.options().saturation_position, 20);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Lab_sat"))->text(),
              option_value_text(20, QLocale()));
}

// ---------------------------------------------------------------------------------------
// Real events: the mouse and keyboard through Qt's own delivery, so that an event a control
// leaves unaccepted reaches the page behind it as it would for a user.

class RetinaPageShown : public RetinaPageTest {
protected:
    // The window must be shown and exposed before grab() or QTest's real mouse and key events can
    // work.
    void SetUp() override {
        RetinaPageTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // What the page shows in `area` (page coordinates) holds some colour other than `c`.
    bool shows_other_than(QRect area, colour::ColourValue c) const {
        const QImage seen = page->grab(area).toImage();
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x)
                if (canvas::pixel(seen, x, y) != c) return true;
        return false;
    }
};

TEST_F(RetinaPageShown, HoveringTheConeImageShowsTheConeLabelBesideTheMouse) {
    auto* image = child<QWidget>("cone_curve_image");
    auto* label = child<QLabel>("Lab_cone");
    // A real move over the image shows the label, placed as in the direct hover test: image offset
    // 80,60 plus the mouse, plus 15 and 20.
    QTest::mouseMove(image, QPoint(10, 20));
    ASSERT_TRUE(label->isVisible());
    EXPECT_EQ(label->pos(), QPoint(80 + 10 + 15, 60 + 20 + 20));
    // Drawn over the plain image: the caption's letters are there to see.
    EXPECT_TRUE(shows_other_than(label->geometry(), page->background_colour()));

    // A real click on the cone 2 button switches the caption to cone2.
    QTest::mouseClick(child<QPushButton>("SpeedButton2"), Qt::LeftButton);
    QTest::mouseMove(image, QPoint(200, 150));
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("cone2"));
    EXPECT_EQ(label->pos(), QPoint(80 + 200 + 15, 60 + 150 + 20));

    // Onto the page's own background: the label goes and the image shows plain again.
    const QRect was = label->geometry();
    // A move over the page's own background hides the label, and the image must repaint so that
    // area holds only the background colour.
    QTest::mouseMove(page, QPoint(20, 500));
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(shows_other_than(was, page->background_colour()));
}

TEST_F(RetinaPageShown, APointDraggedWithTheMouseMovesAndIsRedrawnThere) {
    load_curve({{100, 200}, {200, 100}, {300, 150}});
    auto* image = child<ImageView>("cone_curve_image");
    // The real move picks the point before the real press, as hover_press does for the direct
    // calls.
    QTest::mouseMove(image, QPoint(200, 100));  // hover picks the point
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(200, 100));
    QTest::mouseMove(image, QPoint(220, 130));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(220, 130));
    EXPECT_EQ(curve(0), (std::vector<ConePoint>{{100, 200}, {220, 130}, {300, 150}}));
    // Its ring is drawn around the new place and gone from the old one.
    EXPECT_EQ(canvas::pixel(image->image(), 220, 125), colour::black);
    EXPECT_EQ(canvas::pixel(image->image(), 200, 95), page->background_colour());
}

TEST_F(RetinaPageShown, TheSpectrumUnderTheMouseMovesTheMarkersAndAClickSelectsItsLine) {
    load_default_model();
    run_countdown();
    auto* spectrum = child<QWidget>("Ima_spectre");
    QTest::mouseMove(spectrum, QPoint(240, 20));
    // All three cone markers follow the same column, as do all three pathway markers.
    for (const char* marker : {"Shape1", "Shape2", "Shape3"})
        EXPECT_EQ(child<QWidget>(marker)->x(), 80 + 240 - 5) << marker;
    for (const char* marker : {"Shape_konio", "Shape_parvo", "Shape_magno"})
        EXPECT_EQ(child<QWidget>(marker)->x(), 80 + 240 - 2) << marker;
    EXPECT_FALSE(text("Lab_long_onde").isEmpty());

    // The real click selects the memo line whose index is the column, as the direct press does.
    QTest::mouseClick(spectrum, Qt::LeftButton, {}, QPoint(240, 20));
    EXPECT_EQ(child<QPlainTextEdit>("Memo1")->textCursor().selectedText(),
              page->responses().memo_lines[240]);
}

TEST_F(RetinaPageShown, AClickedAmbiguityLineIsSelectedAndPlacesTheReadingLines) {
    load_default_model();
    run_countdown();
    QTest::mouseClick(child<QPushButton>("Speed_ambiguite"), Qt::LeftButton);
    auto* memo = child<QPlainTextEdit>("Memo_ambiguite2");
    const QStringList found = memo_lines("Memo_ambiguite2");
    ASSERT_GE(found.size(), 3);
    // The caret rectangle of block 2 gives a point on the third line for a real click.
    const QRect line2 = memo->cursorRect(QTextCursor(memo->document()->findBlockByNumber(2)));
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, line2.center());
    EXPECT_EQ(memo->textCursor().selectedText(), found[2]);
    const auto marks = ambiguity_marks(found[2].left(30), 1.0, 60);
    ASSERT_TRUE(marks.has_value());
    EXPECT_TRUE(child<QWidget>("Pan_vert1")->isVisible());
    EXPECT_EQ(child<QWidget>("Pan_vert1")->x(), 80 + marks->column1);
    EXPECT_EQ(child<QWidget>("Pan_vert2")->x(), 80 + marks->column2);

    // The Up key marks the line the caret leaves, then the caret moves up.
    QTest::keyClick(memo, Qt::Key_Up);
    EXPECT_EQ(memo->textCursor().blockNumber(), 1);
    EXPECT_EQ(child<QWidget>("Pan_vert1")->x(), 80 + marks->column1);
}

TEST_F(RetinaPageShown, TheDecorrelationSliderDraggedWithTheMouseShowsTheWholeGroup) {
    load_default_model();
    run_countdown();
    auto* slider = child<QWidget>("Panel_correlation");
    auto* group = child<QGroupBox>("Group_correlation");
    // The real drag moves the slider 300 left, to 260, as in the direct decorrelation test.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(3, 4));
    QTest::mouseMove(slider, QPoint(3 - 300, 4));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(3, 4));
    EXPECT_EQ(slider->x(), 260);
    page->Timer_affich_correlationTimer();
    ASSERT_TRUE(group->isVisible());
    // Once shown, the group must fit inside the page and hold its voie label.
    EXPECT_TRUE(page->rect().contains(group->geometry()));
    EXPECT_TRUE(group->geometry().contains(
        child<QLabel>("Lab_pourcent_voie")->geometry().translated(group->pos())));

    // Dragged aside by its frame, the group follows the mouse.
    const QPoint start = group->pos();
    // A press at (60,5) grabs the group by its frame; the move of (-100,-40) relative to it
    // carries the group by the same amount.
    QTest::mousePress(group, Qt::LeftButton, {}, QPoint(60, 5));
    QTest::mouseMove(group, QPoint(60 - 100, 5 - 40));
    QTest::mouseRelease(group, Qt::LeftButton, {}, QPoint(60, 5));
    EXPECT_EQ(group->pos(), start + QPoint(-100, -40));
}

// ---------------------------------------------------------------------------------------
// Real dialogs: every dialog the page opens, run modal and answered by a timer, as a user
// would, from the menus that open them.

TEST_F(RetinaPageShown, MenuItemsOpenRealDialogsAndReportABadFileInARealBox) {
    // The real hooks go back in, so every file choice and error below runs a real modal dialog.
    page->show_error = real_show_error;
    page->ask_open_file = real_ask_open_file;
    page->ask_save_file = real_ask_save_file;
    load_default_model();
    const ConeModel before = page->cone_model();
    const QImage picture = page->picture();
    // Files with bad content named so the error box text can be checked for their names.
    const QString bad_con = write_bytes(QStringLiteral("abime.con"), "pas un modele");
    const QString bad_bmp = write_bytes(QStringLiteral("abime.bmp"), "BMpas une image");

    const struct {
        const char* control;  // right-pressed to open the menu
        const char* menu;
        const char* item;
        QString file;
    } cases[] = {
        {"cone_curve_image", "PopupMenu2", "Chargerunmodledecnes1", bad_con},
        {"cone_curve_image", "PopupMenu2", "Chargerimage1", bad_bmp},
        {"Image1", "PopupMenu1", "lireune1", bad_bmp},
    };
    // Each case right-presses a control to open its menu and clicks the item, which opens a file
    // dialog then an error box.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        QStringList boxes;
        // The answerer picks the bad file in the file dialog and accepts it, records the message
        // box text and accepts that too.
        test::ModalAnswerer answerer([&](QWidget* modal) {
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                files->selectFile(c.file);
                static_cast<QDialog*>(files)->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->text();
                box->accept();
            }
        });
        QTest::mousePress(child<QWidget>(c.control), Qt::RightButton, {}, QPoint(20, 20));
        auto* menu = child<QMenu>(c.menu);
        ASSERT_TRUE(menu->isVisible());
        QAction* item = menu->findChild<QAction*>(QString::fromLatin1(c.item));
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        // Two dialogs per case: the file dialog and the error box.
        EXPECT_EQ(answerer.dialogs(), 2);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].contains(QFileInfo(c.file).fileName())) << boxes[0].toStdString();
        // Choosing the item closes the menu.
        EXPECT_FALSE(menu->isVisible());
    }
    // None of the bad files changed the model or the picture.
    EXPECT_EQ(page->cone_model(), before);
    EXPECT_EQ(page->picture(), picture);

    // Saving, cancelled: nothing written, nothing said.
    {
        // Rejecting the save dialog is a cancel: one dialog, no error box, no file.
        test::ModalAnswerer answerer(
            [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
        page->Sauve1Click();
        EXPECT_EQ(answerer.dialogs(), 1);
    }
    // The folder must still hold only the two bad files the test wrote.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("abime.bmp"), QStringLiteral("abime.con")}));
}

// A sheet whose "X" was pressed is released by a timer; that timer may run while a dialog
// opened elsewhere on the page is still open.
TEST_F(RetinaPageShown, ASheetReleasedWhileAFileDialogIsOpenLeavesTheRestIntact) {
    page->ask_open_file = real_ask_open_file;
    // Two sheets, so the release of sheet 1 can be checked against sheet 2 left in place.
    page->SpeedButton5Click();
    page->SpeedButton5Click();
    QPointer<QWidget> first = page->sheet_window(1);
    QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("Speed_ferme")),
                      Qt::LeftButton);
    EXPECT_TRUE(first->isHidden());

    bool released_meanwhile = false;
    int ticks = 0;
    test::ModalAnswerer answerer([&](QWidget* modal) {
        // Until the first sheet is gone, each call runs one release tick and leaves the dialog
        // open; the count of 100 bounds the calls.
        if (first && ++ticks < 100) {
            page->Timer_detruit_feuilleTimer();  // its tick, while the dialog is open
            return;  // deleted from the dialog's own loop, before a later tick
        }
        // The QPointer turns null once the sheet's window is deleted, which records that the
        // release happened while the dialog was open.
        released_meanwhile = !first;
        static_cast<QDialog*>(modal)->reject();
    });
    QTest::mousePress(child<QWidget>("Image1"), Qt::RightButton, {}, QPoint(20, 20));
    auto* menu = child<QMenu>("PopupMenu1");
    // The first item of the picture menu opens the real open-file dialog.
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(menu->actions().constFirst()).center());
    EXPECT_TRUE(released_meanwhile);
    EXPECT_FALSE(page->sheet_in_use(1));
    // Releasing sheet 1 during the dialog must leave sheet 2 in use and visible.
    ASSERT_TRUE(page->sheet_in_use(2));
    EXPECT_TRUE(page->sheet_window(2)->isVisible());
}

}  // namespace
