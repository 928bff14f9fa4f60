// Seeded random user input on the three acuity pages, the shared groups and the colour
// editor: nothing may crash or trip the sanitizers, every used slot keeps exactly one picture,
// and the slider labels tell what their bars give.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include "acuity/picture_view.h"
#include "acuity_lab.h"
#include "support/monkey_input.h"

namespace tessaline::acuity {
namespace {

// Drops Qt's warnings about events that no widget accepted, which random clicks produce in bulk,
// along with debug and info output; every other message still goes to stderr.
void quiet_ignored_events(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.contains(QLatin1String("not accepted by receiving widget"))) return;
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    fprintf(stderr, "%s\n", qPrintable(message));
}

// MonkeyInput is inherited privately; roll, chance, pick_of and mouse_gesture are used only from
// inside this class.
class AcuityMonkey : tessaline::test::MonkeyInput {
public:
    explicit AcuityMonkey(unsigned seed) : MonkeyInput(seed) {
        // Saves and loads go to a temporary folder that is deleted together with the monkey.
        lab_.state.data_folder = dir_.path() + QLatin1Char('/');
        lab_.state.rng().seed(seed);
        lab_.answer_yes = true;
        QFile bad(dir_.filePath(QStringLiteral("bad.fig")));
        // A figures file with a non-numeric field, so that loading also goes down the error path.
        if (bad.open(QIODevice::WriteOnly)) bad.write("carre;left=1;top=x;coul_carre=3;\r\n");
        lab_.window->show();
        lab_.select(test::assimilation_index);
    }
    // Closes any popup still open, so it does not outlive the lab that is about to be destroyed.
    ~AcuityMonkey() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    void run(int actions) {
        // After each action, open popups are closed so the next action reaches the pages. The loop
        // stops at the first failure, so the report names the action that broke an invariant.
        for (int i = 0; i < actions; ++i) {
            step();
            while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            check(i);
            if (::testing::Test::HasFailure()) return;
        }
    }

private:
    // The range reaches past the 1050 x 747 window on every side, so points outside the pictures
    // are tried as well.
    QPoint any_point() { return {roll(-50, 1100), roll(-50, 800)}; }

    QString pick_fig() {
        // Targets for save and open: an empty name, a fresh file, the malformed file, a path
        // inside a folder that does not exist, and the folder itself.
        return pick_of(QStringList{QString(), dir_.filePath(QStringLiteral("a.fig")),
                                   dir_.filePath(QStringLiteral("bad.fig")),
                                   dir_.filePath(QStringLiteral("absent/b.fig")), dir_.path()});
    }

    // Only visible picture views on visible pages are included, plus the shared controls that
    // exist whatever page is shown.
    QList<QWidget*> mouse_targets() const {
        QList<QWidget*> out;
        for (QWidget* page : {static_cast<QWidget*>(lab_.assimilation),
                              static_cast<QWidget*>(lab_.cells), static_cast<QWidget*>(lab_.field)})
            if (page->isVisible())
                for (PictureView* v : page->findChildren<PictureView*>())
                    if (v->isVisible()) out << v;
        out << lab_.angle << lab_.angle->dpi_label() << lab_.editor << lab_.editor->bar(0)
            << lab_.board->step_bar() << lab_.board->width_bar() << lab_.field->start_button();
        return out;
    }

    void step() {
        FigureBoard& b = *lab_.board;
        // Each case is one user action. Cases 7 and 8 both lead to a mouse gesture, so gestures
        // get two of the eighteen outcomes.
        switch (roll(0, 17)) {
            case 0:
                lab_.select(pick_of(QList<int>{2, 3, 4, 5}));
                break;
            case 1:
                b.Nouveaucarr1Click(any_point());
                break;
            case 2:
                b.Nouvellegrille1Click(any_point());
                break;
            case 3:
                chance(50) ? b.Ligneverticales1Click(any_point())
                           : b.Ligneshorizontales1Click(any_point());
                break;
            case 4:
                b.Cloner2Click(any_point());
                break;
            case 5:
                chance(50) ? b.supprimerfigure1Click() : b.Supprimerlagrille1Click();
                break;
            case 6:
                (chance(50) ? b.step_bar() : b.width_bar())->setValue(roll(-5, 45));
                break;
            case 7:
            case 8:
                mouse_gesture(pick_of(mouse_targets()));
                break;
            case 9:
                lab_.file_to_save = pick_fig();
                b.Sauvercesfigures1Click();
                break;
            case 10:
                lab_.file_to_open = pick_fig();
                // The question hook says yes about 70% of the time, so both replies to the board's
                // question get exercised.
                lab_.answer_yes = chance(70);
                b.Liredesfigures1Click();
                break;
            case 11:
                // Negative positions and positions above 255 are included on every bar.
                lab_.editor->set_positions(roll(-10, 300), roll(-10, 300), roll(-10, 300));
                break;
            case 12:
                pick_of(QList<std::function<void()>>{[&] { lab_.editor->SpeedButton16Click(); },
                                                     [&] { lab_.editor->SpeedButton11Click(); },
                                                     [&] { lab_.editor->SpeedButton12Click(); }})();
                break;
            case 13:
                lab_.field->speed_mireClick();
                break;
            case 14:
                // Up to 45 clicks in a row answer many trials. Some land outside the 24 x 24
                // keypad, since coordinates run from -3 to 26.
                for (int k = roll(1, 45); k > 0; --k)
                    lab_.field->Ima_btnMouseDown(roll(-3, 26), roll(-3, 26));
                break;
            case 15:
                lab_.field->size_box()->setCurrentIndex(roll(0, 6));
                lab_.angle->distance_box()->setCurrentText(
                    pick_of(QStringList{"30", "0", "-4", "abc", "", "30,5", "1e308", "550"}));
                break;
            case 16:
                lab_.angle->Lab_dpiDblClick();
                lab_.angle->dpi_edit()->setText(
                    pick_of(QStringList{"0", "-5", "abc", "120", "2147483647", ""}));
                // Return commits the typed resolution and Escape abandons it; check() then
                // requires the resolution to stay above zero.
                lab_.angle->Edit_dpiKeyDown(chance(80) ? Qt::Key_Return : Qt::Key_Escape);
                break;
            case 17:
                chance(30) ? lab_.field->SpeedButton22Click() : lab_.field->test_acuite();
                break;
        }
    }

    void check(int i) {
        const FigureBoard& b = *lab_.board;
        int views = 0;
        for (QWidget* page :
             {static_cast<QWidget*>(lab_.assimilation), static_cast<QWidget*>(lab_.cells)})
            for (PictureView* v : page->findChildren<PictureView*>()) views += v->tag() > 0;
        ASSERT_EQ(views, b.figure_slots().used_count()) << "after action " << i;
        for (int s = 1; s <= grid_slot_count; ++s)
            ASSERT_EQ(b.grid_view(s) != nullptr, !b.figure_slots().grid(s).free) << s;
        // The step label shows step_of_position of the bar's value, not the raw bar value.
        EXPECT_EQ(b.step_group()->findChild<QLabel*>("Lab_pas")->text(),
                  QString::number(step_of_position(b.step_bar()->value())));
        EXPECT_GT(lab_.state.screen_dpi, 0);
    }

    QTemporaryDir dir_;
    test::AcuityLab lab_;
};

TEST(AcuityMonkey, RandomUseOfTheThreePagesKeepsFiguresAndSlotsTogether) {
    qInstallMessageHandler(quiet_ignored_events);
    // Three seeds of 300 actions each. The default message handler is restored afterwards so later
    // tests see Qt's warnings again.
    for (unsigned seed : {1u, 2u, 3u}) {
        AcuityMonkey monkey(seed);
        monkey.run(300);
        if (::testing::Test::HasFailure()) FAIL() << "seed " << seed;
    }
    qInstallMessageHandler(nullptr);
}

}  // namespace
}  // namespace tessaline::acuity
