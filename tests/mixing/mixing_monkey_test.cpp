// Random mouse, keyboard and handler sequences on the pages "Contrastes successifs" and
// "Champ récepteur", with fixed seeds: nothing may crash or trip the sanitizers, and what the
// pages show always agrees with their models.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "canvas/pixels.h"
#include "core/app_state.h"
#include "mixing/colour_chooser_palette.h"
#include "mixing/mixing_page.h"
#include "mixing/receptive_field.h"
#include "mixing/receptive_field_page.h"
#include "support/monkey_input.h"
#include "ui/picture_control.h"
#include "ui/shape_widget.h"

namespace tessaline::mixing {
namespace {

// Synthetic clicks on widgets that ignore them make Qt warn that the event was not accepted; those
// warnings and debug or info messages are dropped so real warnings stand out on stderr.
void quiet_ignored_events(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.contains(QLatin1String("not accepted by receiving widget"))) return;
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    fprintf(stderr, "%s\n", qPrintable(message));
}

int outline_pixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += canvas::pixel(image, x, y) == AdditiveMixing::outline;
    return n;
}

class MixingMonkey : test::MonkeyInput {
public:
    // Both pages share one geometry inside a window of the program's size, with the
    // receptive-field page hidden, so step() can switch between them like the real page control.
    explicit MixingMonkey(unsigned seed) : MonkeyInput(seed) {
        window_ = std::make_unique<QWidget>();
        window_->resize(1050, 747);
        chooser_ = new ColourChooserPalette(window_.get());
        mixing_ = new MixingPage(state_, *chooser_, window_.get());
        mixing_->setGeometry(5, 50, 1040, 690);
        field_ = new ReceptiveFieldPage(state_, window_.get());
        field_->setGeometry(5, 50, 1040, 690);
        field_->hide();
        // The pupil in the chooser: a square of either row, "x", or a press beside it all.
        mixing_->set_chooser_hook([this](ColourChooserPalette& c) {
            switch (roll(0, 3)) {
                case 0:
                    QTest::mouseClick(c.close_button(), Qt::LeftButton);
                    break;
                case 1:
                    mouse_gesture(&c);
                    break;
                default:
                    QTest::mousePress(c.square(roll(1, 8), roll(1, 2)), button(), {}, {3, 3});
            }
        });
        mixing_->startup_colour_orange_square();
        field_->startup_record_base_size();
        window_->show();
        // The outline count of the starting picture is the reference every later check compares
        // against.
        outline_ = outline_pixels(mixing_->mixing().picture());
    }

    // Stops at the first failing action so later steps do not pile up failures on a state that is
    // already wrong.
    void run(int actions) {
        for (int i = 0; i < actions; ++i) {
            step();
            check(i);
            if (::testing::Test::HasFailure()) return;
        }
    }

private:
    QWidget* shown_page() const {
        return mixing_->isVisible() ? static_cast<QWidget*>(mixing_) : field_;
    }

    // Mixes real input through widgets with direct calls to the pages' handlers, timer slots
    // included, so orders of events that real input would rarely produce also occur.
    void step() {
        switch (roll(0, 11)) {
            case 0: {
                QList<QWidget*> widgets = shown_page()->findChildren<QWidget*>();
                widgets << shown_page();
                if (QWidget* w = pick_of(widgets); w && w->isVisible()) mouse_gesture(w);
                break;
            }
            case 1: {
                QScrollBar* bar = pick_of(shown_page()->findChildren<QScrollBar*>());
                if (!bar) break;
                // Values from -20 to 300 run past the ends of a bar's range, so clamping is
                // exercised as well as normal moves.
                if (chance(50))
                    bar->setValue(roll(-20, 300));
                else
                    key_presses(bar, {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                      Qt::Key_Home, Qt::Key_End});
                break;
            }
            case 2:
                click(pick_of(mixing_->findChildren<QAbstractButton*>()));
                break;
            case 3:
                for (int k = roll(1, 25); k > 0; --k) mixing_->Timer_voirTimer();
                break;
            case 4:
                mixing_->Timer_reaff_imageTimer();
                break;
            case 5:
                mixing_->btn_lancerClick();
                break;
            case 6:
                mixing_->coul21MouseDown(roll(-1, 10));
                break;
            case 7:
                mixing_->Image_ellipseMouseMove(roll(-500, 800), roll(-500, 800));
                break;
            case 8: {
                // Swaps which page is visible; the page that was hidden becomes the one shown.
                const bool on_mixing = !mixing_->isVisible();
                mixing_->setVisible(on_mixing);
                field_->setVisible(!on_mixing);
                break;
            }
            case 9:
                field_->Scroll_grilleChange();
                break;
            case 10:
                window_->resize(roll(200, 1400), roll(200, 1000));
                break;
            default:
                mixing_->change_couleur1();
                mixing_->change_couleur3();
        }
    }

    void check(int i) {
        const AfterimageExperiment& e = mixing_->experiment();
        const auto* bar = mixing_->findChild<QWidget*>(QStringLiteral("Shape_temps"));
        // The time bar must match the experiment's width, which stays between 0 and 19 steps of 11
        // pixels.
        ASSERT_EQ(bar->width(), e.bar_width()) << i;
        ASSERT_GE(e.bar_width(), 0);
        ASSERT_LE(e.bar_width(), 19 * 11);
        ASSERT_EQ(mixing_->findChild<QWidget*>(QStringLiteral("Image_grise"))->isHidden(),
                  !e.grey_shown());
        // Each timer is active in its own phase only, so a stray running timer or a stopped one
        // fails at once.
        ASSERT_EQ(mixing_->timer_voir()->isActive(),
                  e.phase() == AfterimageExperiment::Phase::fixation);
        ASSERT_EQ(mixing_->timer_reaff_image()->isActive(),
                  e.phase() == AfterimageExperiment::Phase::grey);
        const AfterimageQuestionnaire& q = mixing_->questionnaire();
        for (int row = 1; row <= AfterimageQuestionnaire::rows; ++row) {
            ASSERT_EQ(mixing_->answer_square(row)->brush(), q.answer_shown(row));
            ASSERT_EQ(mixing_->mark(row)->brush(), q.mark_colour(row));
        }

        // Every region shows its lights' sum; a light never moved is black and adds nothing.
        const AdditiveMixing& m = mixing_->mixing();
        // A light whose stored value is all zero has never been moved and counts as black.
        const auto moved = [&m](int light) { return m.stored(light) != colour::Rgb{}; };
        for (int light = 1; light <= 3; ++light) {
            const Region own = static_cast<Region>(light - 1);
            const colour::ColourValue expected =
                moved(light) ? AdditiveMixing::own_region_colour(m.shown(light)) : colour::black;
            ASSERT_EQ(m.region_colour(own), expected) << light;
        }
        const struct {
            Region region;
            std::vector<int> lights;
        } mixtures[] = {{Region::lights12, {1, 2}},
                        {Region::lights13, {1, 3}},
                        {Region::lights23, {2, 3}},
                        {Region::all, {1, 2, 3}}};
        for (const auto& mix : mixtures) {
            std::vector<colour::Rgb> stored;
            bool any = false;
            for (int l : mix.lights) {
                stored.push_back(m.stored(l));
                any = any || moved(l);
            }
            // When none of a mixture's lights has been moved, the region is not checked against
            // the mixture sum.
            if (any) {
                ASSERT_EQ(m.region_colour(mix.region), AdditiveMixing::mixture_colour(stored));
            }
        }
        // The full-picture outline scan runs on every 50th action only.
        if (i % 50 == 0) {
            ASSERT_EQ(outline_pixels(m.picture()), outline_);
        }

        // Whatever the bar was set to, the grid picture, its image and the surrounding group must
        // all follow the bar's value.
        const QSize size = grid_picture_size(field_->scroll_grille()->value());
        ASSERT_EQ(field_->ima_grille()->size(), size);
        ASSERT_EQ(field_->ima_grille()->image().size(), size);
        ASSERT_EQ(field_->group()->size(), grid_group_size(size));
    }

    core::AppState state_;
    std::unique_ptr<QWidget> window_;
    ColourChooserPalette* chooser_ = nullptr;
    MixingPage* mixing_ = nullptr;
    ReceptiveFieldPage* field_ = nullptr;
    int outline_ = 0;
};

TEST(MixingMonkey, RandomUseKeepsThePagesTrueToTheirModels) {
    // The previous handler is put back after the runs so other tests see Qt messages as before.
    const QtMessageHandler previous = qInstallMessageHandler(quiet_ignored_events);
    // Four fixed seeds of 400 actions each; any failure names its seed through the trace, and
    // later seeds are skipped.
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        MixingMonkey(seed).run(400);
        if (::testing::Test::HasFailure()) break;
    }
    qInstallMessageHandler(previous);
}

}  // namespace
}  // namespace tessaline::mixing
