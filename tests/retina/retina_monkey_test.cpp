// Random mouse, keyboard and handler sequences on the retina page, with fixed seeds: whatever
// a pupil does, the page must neither crash nor trip the sanitizers, and the cone model must
// keep its shape (at most 100 points a curve, a full response list or none).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "canvas/bmp_io.h"
#include "canvas/pixels.h"
#include "retina/ambiguity.h"
#include "retina/con_file.h"
#include "retina/cone_sheet_options_window.h"
#include "retina/image_view.h"
#include "retina/retina_page.h"
#include "retina/variability.h"
#include "support/monkey_input.h"
#include "support/test_paths.h"

using namespace tessaline;
using namespace tessaline::retina;

namespace {

// QTest warns about every event a control ignores; thousands of such lines hide real output.
void quiet_ignored_events(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Drops QTest's warnings about events that a widget ignores.
    if (message.contains(QLatin1String("not accepted by receiving widget"))) return;
    // Debug and info output is dropped too; every other message still goes to stderr.
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    fprintf(stderr, "%s\n", qPrintable(message));
}

// Drives the page at random through roll, chance and the input helpers it inherits, with one fixed
// seed per run.
class RetinaMonkey : tessaline::test::MonkeyInput {
public:
    // The data folder points into a temporary directory, so every file the page writes lands
    // there.
    explicit RetinaMonkey(unsigned seed) : MonkeyInput(seed) {
        state_.data_folder = dir_.path() + QLatin1Char('/');
        window_ = std::make_unique<QWidget>();
        window_->setObjectName(QStringLiteral("main_window"));
        window_->resize(1050, 747);
        // The options window and the page are children of window_, which deletes them when it
        // goes.
        options_ = new ConeSheetOptionsWindow(window_.get());
        page_ = new RetinaPage(state_, window_.get(), window_.get());
        page_->setGeometry(5, 50, 1040, 690);
        page_->set_options_window(options_);
        // Errors are collected rather than shown, and the file questions return a random pick, so
        // no dialog blocks the run.
        page_->show_error = [this](const QString& m) { errors_ << m; };
        page_->ask_open_file = [this](const QString&, const QString&) { return pick_open(); };
        page_->ask_save_file = [this](const QString&, const QString&) { return pick_save(); };
        // The shell's start-up steps, in order.
        page_->place_markers_at_startup();
        page_->Scroll_intensiteChange();
        page_->free_cone_sheets();
        page_->create_image_window();
        page_->lec_cones(test::data_dir() + QStringLiteral("/trois_reels2.con"));
        window_->show();
        // Files are written after the page is built; pick_open and pick_save read their paths.
        write_files();
    }

    ~RetinaMonkey() {
        // Popups opened by right clicks belong to the page; close them before it goes.
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    const QStringList& errors() const { return errors_; }

    // Stops at the first fatal failure so that later steps do not run on a broken page; the final
    // flush deletes widgets queued with deleteLater before the monkey goes away.
    void run(int actions) {
        for (int i = 0; i < actions; ++i) {
            step();
            check_invariants(i);
            if (::testing::Test::HasFatalFailure()) return;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // The vector must not be empty: the upper bound would be -1.
    template <class T>
    const T& pick(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(roll(0, static_cast<int>(v.size()) - 1))];
    }

    void write_files() {
        good_con_ = test::data_dir() + QStringLiteral("/trois_reels2.con");
        broken_ = dir_.filePath(QStringLiteral("broken.con"));
        QFile f(broken_);
        // The explicit length writes the whole array except its terminating zero, whatever bytes
        // it holds.
        static const char junk[] = "b\0\0\0\x7f\x7f\x7f\x7f garbage";
        if (f.open(QIODevice::WriteOnly)) f.write(junk, sizeof junk - 1);
        f.close();
        small_bmp_ = dir_.filePath(QStringLiteral("small.bmp"));
        // The fill colour is overwritten pixel by pixel with a gradient, so the picture has many
        // colours.
        QImage img = canvas::make_image(37, 23, colour::colour_value(200, 40, 90));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) * 5 % 256));
        canvas::write_bmp(img, small_bmp_);
        wide_bmp_ = dir_.filePath(QStringLiteral("wide.bmp"));
        canvas::write_bmp(canvas::make_image(700, 400, colour::colour_value(10, 250, 30)),
                          wide_bmp_);
        // Saves go to a name without extension; pick_open offers it with ".con" added.
        saved_con_ = dir_.filePath(QStringLiteral("saved"));
        // Legal in the file format, absurd on screen: the farthest coordinates, a wall of
        // points on one column, and a full curve.
        extreme_con_ = dir_.filePath(QStringLiteral("extreme.con"));
        // The extreme model fills curve 0 with far-off points, curve 1 with one point at the
        // maximum plus 99 points on column 240 (100 in all), and curve 2 with 100 points whose x
        // runs from -10 to 485.
        constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
        constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
        ConeModel extreme;
        for (ConePoint p : {ConePoint{lo, 100}, ConePoint{50, lo}, ConePoint{400, 200}})
            extreme.add_point(0, p);
        extreme.add_point(1, {hi, hi});
        for (int i = 1; i < ConeModel::max_points; ++i) extreme.add_point(1, {240, i * 3});
        for (int i = 0; i < ConeModel::max_points; ++i)
            extreme.add_point(2, {i * 5 - 10, (i * 37) % 320});
        write_con_file(extreme, extreme_con_);
    }

    // Offers an empty name, a missing file, a directory and each prepared file; the extreme model
    // is listed twice, so it comes up in 2 picks out of 10.
    QString pick_open() {
        const std::vector<QString> choices{QString(),
                                           good_con_,
                                           broken_,
                                           small_bmp_,
                                           wide_bmp_,
                                           saved_con_ + QStringLiteral(".con"),
                                           dir_.filePath(QStringLiteral("absent.con")),
                                           dir_.path(),
                                           extreme_con_,
                                           extreme_con_};
        return pick(choices);
    }
    // Offers an empty name, two writable names, a path inside a missing folder and a directory.
    QString pick_save() {
        const std::vector<QString> choices{
            QString(), saved_con_, dir_.filePath(QStringLiteral("other.con")),
            dir_.filePath(QStringLiteral("no_such_folder/x.con")), dir_.path()};
        return pick(choices);
    }

    // Each modifier and button flag is drawn on its own, Shift and the left button far more often
    // than the others.
    ShiftState shift_state() {
        ShiftState s;
        s.shift = chance(40);
        s.ctrl = chance(10);
        s.alt = chance(5);
        s.left = chance(60);
        s.right = chance(10);
        s.middle = chance(5);
        return s;
    }
    // One draw in six is huge, one in six is near zero, and the other four fall around the
    // picture's range, -20 to 520.
    int any_int() {
        switch (roll(0, 5)) {
            case 0:
                return roll(-1000000, 1000000);
            case 1:
                return roll(-5, 5);
            default:
                return roll(-20, 520);
        }
    }

    // Widgets are looked up by object name, and any that are absent are skipped; memos contribute
    // their viewport, which is the widget that receives a text edit's mouse events.
    std::vector<QWidget*> mouse_targets() const {
        std::vector<QWidget*> out;
        for (const char* name :
             {"cone_curve_image", "Ima_spectre", "Image1", "pathway_image", "Panel_correlation",
              "Panel_horiz", "Im_red", "Scroll_intensite", "Scroll_cone1", "Scroll_cone2",
              "Scroll_cone3", "Scroll_lum_ima", "Group_courbe_redondance", "GroupBox2",
              "Groupe_inform", "Group_correlation"})
            if (auto* w = window_->findChild<QWidget*>(QString::fromLatin1(name))) out.push_back(w);
        for (const char* memo : {"Memo1", "Memo_ambiguite2"})
            if (auto* m = window_->findChild<QPlainTextEdit*>(QString::fromLatin1(memo)))
                out.push_back(m->viewport());
        // Adds the views of every sheet window that is open at this moment.
        for (int slot = 1; slot <= RetinaPage::sheet_slots; ++slot)
            if (QWidget* sheet = page_->sheet_window(slot))
                for (auto* view : sheet->findChildren<ImageView*>()) out.push_back(view);
        out.push_back(page_);
        return out;
    }

    // The target list is rebuilt on each call because sheet windows come and go.
    void mouse_action() { mouse_gesture(pick(mouse_targets())); }

    // Hover over a stored point of the current curve and drag it, with or without Shift: the
    // stretch and shift paths are only reached this way.
    void point_drag() {
        // The points come from the curve that the editor currently has selected.
        const int c = page_->editor().cone();
        const int n = page_->cone_model().nb_points(c);
        if (n == 0) return;
        const ConePoint p = page_->cone_model().point(c, roll(0, n - 1));
        // Points too far off to be a mouse position are skipped; the int64 keeps abs from
        // overflowing on INT32_MIN.
        if (std::abs(std::int64_t{p.x}) > 100000 || std::abs(std::int64_t{p.y}) > 100000) return;
        ShiftState hover;
        hover.shift = chance(50);
        // Hovering first lets the editor choose the point before the press picks it up.
        page_->ImaMouseMove(p.x, p.y, hover);
        page_->ImaMouseDown(Qt::LeftButton, p.x, p.y, {.left = true});
        ShiftState held{.shift = chance(70), .left = true};
        // One to eight moves with the left button held and Shift usually down, sometimes redrawing
        // the reading line mid-drag.
        for (int k = roll(1, 8); k > 0; --k) {
            page_->ImaMouseMove(roll(-200, 700), roll(-200, 500), held);
            if (chance(20)) page_->affiche_ligne();
        }
        page_->ImaMouseUp();
    }

    void key_action() {
        const char* names[] = {"Memo1", "Memo_ambiguite2", "Memo_ambiguite"};
        auto* memo = window_->findChild<QPlainTextEdit*>(QString::fromLatin1(names[roll(0, 2)]));
        key_presses(memo, {Qt::Key_Up,        Qt::Key_Down,        Qt::Key_Left,
                           Qt::Key_Right,     Qt::Key_Home,        Qt::Key_End,
                           Qt::Key_PageUp,    Qt::Key_PageDown,    Qt::Key_Delete,
                           Qt::Key_Backspace, Qt::Key_Escape,      Qt::Key_Return,
                           Qt::Key_Space,     Qt::Key_A,           Qt::Key_Z,
                           Qt::Key_0,         Qt::Key_5,           Qt::Key_9,
                           Qt::Key_Period,    Qt::Key_BracketLeft, Qt::Key_BracketRight,
                           Qt::Key_Minus});
    }

    void click_button() {
        // Every button of the page, its sheets and picture window, and the options window.
        QList<QAbstractButton*> buttons = window_->findChildren<QAbstractButton*>();
        if (buttons.isEmpty()) return;
        click(pick_of(buttons));
    }

    // Only menus found under the page are used; absent ones are skipped.
    void trigger_menu_item() {
        QList<QAction*> actions;
        for (const char* menu : {"PopupMenu1", "PopupMenu2", "PopupMenu_nv_ima"})
            if (auto* m = page_->findChild<QMenu*>(QString::fromLatin1(menu)))
                actions += m->actions();
        if (!actions.isEmpty()) actions[roll(0, static_cast<int>(actions.size()) - 1)]->trigger();
    }

    void scroll_action() {
        QList<QScrollBar*> bars = window_->findChildren<QScrollBar*>();
        if (bars.isEmpty()) return;
        QScrollBar* bar = bars[roll(0, static_cast<int>(bars.size()) - 1)];
        // QScrollBar clamps values to its range, so out-of-range values check that the clamped
        // value change is handled.
        bar->setValue(chance(20) ? roll(-100000, 100000)
                                 : roll(bar->minimum() - 5, bar->maximum() + 5));
    }

    // Timer handlers are called directly, in random order and number, instead of waiting for the
    // timers.
    void tick_timers() {
        const int n = roll(1, 12);
        for (int k = 0; k < n; ++k) {
            switch (roll(0, 3)) {
                case 0:
                    page_->Timer_scroll_changeTimer();
                    break;
                case 1:
                    page_->Timer_scroll_change2Timer();
                    break;
                case 2:
                    page_->Timer_affich_correlationTimer();
                    break;
                default:
                    page_->Timer_detruit_feuilleTimer();
            }
        }
    }

    void direct_handler() {
        // 25 cases; case 24 and above falls to the default, saving the image.
        switch (roll(0, 24)) {
            case 0:
                page_->ImaMouseDown(button(), any_int(), any_int(), shift_state());
                break;
            case 1:
                page_->ImaMouseMove(any_int(), any_int(), shift_state());
                break;
            case 2:
                page_->ImaMouseUp();
                break;
            case 3:
                page_->Ima_spectreMouseMove(any_int(), any_int());
                break;
            case 4:
                page_->Ima_spectreMouseDown(any_int());
                break;
            case 5:
                page_->ImageMouseMove(any_int(), any_int());
                break;
            case 6:
                page_->panelMouseDown(any_int(), any_int());
                break;
            case 7:
                page_->panelMouseMove(any_int(), any_int());
                break;
            case 8:
                page_->panelMouseUp();
                break;
            case 9:
                page_->deplace_panel(any_int());
                break;
            case 10:
                page_->Panel_horizMouseMove(any_int());
                break;
            case 11:
                page_->Panel_horizMouseUp();
                break;
            case 12:
                page_->Im_redMouseMove(any_int(), any_int());
                break;
            case 13: {
                // Malformed memo lines: empty, cut short, negative, unbracketed, not a number, and
                // at the edge of the double range.
                const std::vector<QString> words{QString(),
                                                 QStringLiteral("0.3042[120"),
                                                 QStringLiteral("-1[0"),
                                                 QStringLiteral("9999999"),
                                                 QStringLiteral("[[[]"),
                                                 QStringLiteral("nan"),
                                                 QStringLiteral("1e308"),
                                                 QStringLiteral("0.")};
                page_->Memo1DblClick(pick(words));
                break;
            }
            case 14:
                page_->Memo_ambiguite2KeyDown(chance(50) ? Qt::Key_Down : Qt::Key_Up);
                break;
            case 15:
                page_->Memo_ambiguite2Click();
                break;
            case 16:
                page_->FormMouseMove();
                break;
            case 17: {
                // Besides the real buttons, the sender may be null or the page itself.
                QObject* senders[] = {window_->findChild<QPushButton*>("SpeedButton6"),
                                      window_->findChild<QPushButton*>("btn_plus"),
                                      window_->findChild<QPushButton*>("btn_moins"), nullptr,
                                      page_};
                page_->SpeedButton6Click(senders[roll(0, 4)]);
                break;
            }
            case 18:
                // Slot numbers run past both ends of the valid range.
                page_->Speed_fermeClick(roll(-2, RetinaPage::sheet_slots + 3));
                break;
            case 19:
                page_->Timer_voir_imagesTimer_show(chance(50));
                break;
            case 20:
                page_->free_cone_sheets();
                break;
            case 21:
                page_->create_image_window();
                break;
            case 22: {
                switch (roll(0, 3)) {
                    case 0:
                        page_->SpeedButton1Click();
                        break;
                    case 1:
                        page_->SpeedButton2Click();
                        break;
                    case 2:
                        page_->SpeedButton3Click();
                        break;
                    default:
                        page_->SpeedButton4Click();
                }
                break;
            }
            case 23:
                page_->Memo_ambiguite2Click();
                page_->Speed_ambiguiteClick();
                break;
            default:
                page_->sauve_image1();
        }
    }

    void file_or_menu_action() {
        // 12 cases; the default, case 11, recomputes the responses.
        switch (roll(0, 11)) {
            case 0:
                page_->Nouveau1Click();
                break;
            case 1:
                page_->Lecture1Click();
                break;
            case 2:
                page_->Sauve1Click();
                break;
            case 3:
                page_->Lireuneimagebitmap1Click();
                break;
            case 4:
                page_->Chargerimage1Click();
                break;
            case 5:
                page_->Imageblanche1Click();
                break;
            case 6:
                page_->Imageproduite1Click();
                break;
            case 7:
                page_->Placerdespoints1Click();
                break;
            case 8:
                page_->raithorizontal1Click();
                break;
            case 9:
                page_->Fermerlesimages1Click();
                break;
            case 10:
                // "Voir" pressed again and again: more sheets than there are slots.
                for (int k = 0; k < 25; ++k) page_->SpeedButton5Click();
                break;
            default:
                page_->btn_calcul_reponseClick();
        }
    }

    // Creation mode on, a burst of clicks on the cone image: fills curves up to the limit.
    void point_burst() {
        // Half the time Placerdespoints1Click runs before the burst.
        if (!chance(50)) page_->Placerdespoints1Click();
        // Up to 40 clicks around and just outside the cone image can push a curve to its 100-point
        // limit.
        for (int k = roll(1, 40); k > 0; --k)
            page_->ImaMouseDown(Qt::LeftButton, roll(-20, 500), roll(-20, 320), {.left = true});
        page_->ImaMouseUp();
    }

    void step() {
        // Shares of the actions, in percent: mouse 25, point drag 10, keys 8, buttons 8, menus 5,
        // scroll bars 7, timers 8, direct handlers 17, file and menu handlers 7, point bursts 5.
        const int r = roll(0, 99);
        if (r < 25)
            mouse_action();
        else if (r < 35)
            point_drag();
        else if (r < 43)
            key_action();
        else if (r < 51)
            click_button();
        else if (r < 56)
            trigger_menu_item();
        else if (r < 63)
            scroll_action();
        else if (r < 71)
            tick_timers();
        else if (r < 88)
            direct_handler();
        else if (r < 95)
            file_or_menu_action();
        else
            point_burst();
        // Now and then, popups are closed and pending events run, and widgets queued for deletion
        // are actually deleted, so the page meets those states too.
        if (chance(3)) {
            while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // After every action the curve counts must stay between 0 and 100, the response list must be
    // empty or hold one line per spectrum column, the selected cone must be valid, and the cone
    // curve picture must keep its fixed size.
    void check_invariants(int action) {
        const ConeModel& m = page_->cone_model();
        for (int c = 0; c < cone_count; ++c) {
            ASSERT_GE(m.nb_points(c), 0) << "action " << action;
            ASSERT_LE(m.nb_points(c), ConeModel::max_points) << "action " << action;
        }
        const auto lines = page_->responses().memo_lines.size();
        ASSERT_TRUE(lines == 0 || lines == colour::spectrum_columns) << "action " << action;
        ASSERT_GE(page_->editor().cone(), 0);
        ASSERT_LT(page_->editor().cone(), cone_count);
        ASSERT_EQ(page_->cone_curve_image().size(), QSize(cone_image_width, cone_image_height));
    }

    // Members are destroyed in reverse order, so window_, and the page and options window it owns,
    // go before state_ and dir_.
    QTemporaryDir dir_;
    core::AppState state_;
    std::unique_ptr<QWidget> window_;
    // Not owned here: both are deleted with window_.
    ConeSheetOptionsWindow* options_ = nullptr;
    RetinaPage* page_ = nullptr;
    QStringList errors_;
    QString good_con_, broken_, small_bmp_, wide_bmp_, saved_con_, extreme_con_;
};

// Installs the quiet message handler for the test's duration and restores the previous one
// afterwards.
class RetinaMonkeyTest : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override { previous_ = qInstallMessageHandler(quiet_ignored_events); }
    void TearDown() override { qInstallMessageHandler(previous_); }
    QtMessageHandler previous_ = nullptr;
};

TEST_P(RetinaMonkeyTest, RandomMouseKeyboardAndHandlerSequencesNeverBreakThePage) {
    RetinaMonkey monkey(GetParam());
    // 2000 random actions for each seed.
    monkey.run(2000);
    // Every message was a sentence about a file, never an empty one.
    for (const QString& e : monkey.errors()) EXPECT_FALSE(e.trimmed().isEmpty());
}

// Four fixed seeds, so that any failure can be reproduced.
INSTANTIATE_TEST_SUITE_P(Seeds, RetinaMonkeyTest, ::testing::Values(1u, 7u, 42u, 2026u));

}  // namespace

namespace {

// A model file may hold any 32-bit coordinate. Stretching a curve whose first point lies at
// the far left of that range once overflowed the curve width; the stretch must still follow
// the mouse and land within the editor's coordinate range.
TEST(RetinaMonkeyRegression, StretchingACurveFromAFarFirstPointStaysInRange) {
    // The first point sits at the lowest 32-bit column, which makes the curve's width exceed
    // int32.
    ConeModel model;
    model.add_point(0, {std::numeric_limits<std::int32_t>::min(), 100});
    model.add_point(0, {400, 200});
    CurveEditor editor;
    const ShiftState shift_left{.shift = true, .left = true};
    // Hovering with Shift over the second point chooses it, which point_choisi reports as 2.
    editor.hover(model, 400, 200, {.shift = true});
    ASSERT_EQ(editor.point_choisi(), 2);
    // A press, then a drag 50 columns to the right with Shift held, must enter stretch mode with a
    // factor above 1.
    editor.press_left(model, 400, 200, false);
    EXPECT_TRUE(editor.drag(model, 450, 200, shift_left));
    EXPECT_TRUE(editor.mode_etirement());
    EXPECT_GT(editor.facteur_etirement(0), 1.0);
    editor.release(model);
    // After release, every x must lie within the editor's coordinate limit; int64 keeps abs from
    // overflowing.
    for (const ConePoint& p : model.points(0)) {
        EXPECT_LE(std::abs(std::int64_t{p.x}), CurveEditor::coordinate_limit);
    }
}

}  // namespace

namespace {

// A response near the 32-bit limit (a far-off curve, or a line typed into the list) once put
// the horizontal reading line two thousand million rows up, and dragging it overflowed.
TEST(RetinaMonkeyRegression, AnExtremeAmbiguityLineKeepsTheReadingLineDraggable) {
    // A response of INT32_MAX would put the line far above the picture; the mark is clamped to
    // -30000 instead.
    const auto marks = ambiguity_marks(QStringLiteral("0.8125 0.3042 [2147483647 0 0]"), 1.0, 60);
    ASSERT_TRUE(marks && marks->horiz_top);
    EXPECT_EQ(*marks->horiz_top, -30000);

    core::AppState state;
    QWidget window;
    window.resize(1050, 747);
    // The page is a child of window, which deletes it.
    auto* page = new RetinaPage(state, &window, &window);
    page->show_error = [](const QString&) {};
    auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("Memo_ambiguite2"));
    auto* line = window.findChild<QWidget*>(QStringLiteral("Panel_horiz"));
    ASSERT_TRUE(memo && line);
    // Typing the line into the memo and clicking it places the reading line the same way as a real
    // selection.
    memo->setPlainText(QStringLiteral("0.8125 0.3042 [2147483647 0 0]"));
    page->Memo_ambiguite2Click();
    EXPECT_EQ(line->y(), -30000);
    EXPECT_FALSE(line->isHidden());
    // Dragging far in both directions must leave the line near its clamped row.
    page->panelMouseDown(0, 0);
    page->Panel_horizMouseMove(-1000);
    page->Panel_horizMouseMove(40000);
    page->Panel_horizMouseUp();
    EXPECT_GE(line->y(), -31000);
}

}  // namespace

namespace {

// Variabilities of a model with far-off points exceed the 32-bit range once scaled: the dots
// and bars once wrapped round to the other side of the picture (and overflowed on the way).
// They now stay beyond the edge they head for.
TEST(RetinaMonkeyRegression, HugeVariabilitiesKeepTheirDotsAndBarsOffThePicture) {
    // Each case pairs a variability with the row its first dot must be clamped to: 30000 beyond
    // the top for large positive values, beyond the bottom for large negative ones.
    const struct {
        double s;
        int row1;
    } dots[] = {{2.147483688e10, 200 - 30000}, {1e300, 200 - 30000}, {-1e300, 200 + 30000}};
    for (const auto& d : dots) {
        EXPECT_EQ(variability_dot_rows(200, 0.1, d.s).row1, d.row1) << d.s;
        EXPECT_LE(variability_dot_rows(200, 0.1, d.s).row2, d.row1) << d.s;
    }
    // Bar heights clamp symmetrically at ±30000.
    EXPECT_EQ(correlation_bar_height(1.5e8), 30000);
    EXPECT_EQ(correlation_bar_height(-1.5e8), -30000);
}

}  // namespace
