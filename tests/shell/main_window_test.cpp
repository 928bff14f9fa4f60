#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "anomaloscope/anomaloscope_page.h"
#include "anomaloscope/cie_window.h"
#include "canvas/jpeg_codec.h"
#include "contrast/contrast_page.h"
#include "farnsworth/farnsworth_page.h"
#include "mixing/mixing_page.h"
#include "mixing/receptive_field_page.h"
#include "retina/retina_page.h"
#include "shell/main_menu.h"
#include "shell/notebook.h"
#include "shell/notebook_menus.h"
#include "shell/page_menu_rows.h"
#include "shell/qt_translations.h"
#include "shell/splash_window.h"
#include "support/test_paths.h"
#include "ui/picture_control.h"
#include "ui/shape_widget.h"

namespace tessaline::shell {
namespace {

// The splash hands over through a queued call: let the event loop run until the start-up
// sequence has ended (a few milliseconds; the cap only keeps a broken build from hanging).
bool finish_startup(MainWindow& window) {
    for (int i = 0; i < 500 && !window.startup_complete(); ++i) QTest::qWait(5);
    return window.startup_complete();
}

// Copies the shipped data into `folder`, leaving out `left_out`.
void copy_data_without(const QString& folder, const QString& left_out) {
    const QDir data(test::data_dir());
    for (const QString& name : data.entryList(QDir::Files))
        if (name != left_out) QFile::copy(data.filePath(name), QDir(folder).filePath(name));
}

// Runs the whole start-up sequence in the shipped data folder, dismissing the splash at once.
class StartedWindow : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = QDir::currentPath();
        QDir::setCurrent(test::data_dir());
        window_ = std::make_unique<MainWindow>();
        window_->Timer_debutTimer();
        ASSERT_TRUE(window_->splash());
        window_->splash()->affiche_fiche1();
        ASSERT_TRUE(finish_startup(*window_));
    }
    void TearDown() override {
        window_.reset();
        QDir::setCurrent(previous_);
    }
    // The shell's menus first (dialogs have items of the same names), then the pages' own.
    QAction* item(const QString& name) const {
        QList<QAction*> shell_items = window_->main_menu().all_actions();
        shell_items += window_->notebook_menus().all_actions();
        for (QAction* action : shell_items)
            if (action->objectName() == name) return action;
        return window_->findChild<QAction*>(name);
    }
    bool enabled(const char* name) const {
        QAction* action = item(QString::fromLatin1(name));
        return action && action->isEnabled();
    }
    QString previous_;
    std::unique_ptr<MainWindow> window_;
};

TEST_F(StartedWindow, TwelvePagesCaptionedInOrder) {
    QTabWidget* notebook = window_->notebook();
    ASSERT_EQ(notebook->count(), page_count);
    const QStringList captions = page_captions();
    for (int i = 0; i < page_count; ++i) EXPECT_EQ(notebook->tabText(i), captions[i]);
    EXPECT_EQ(notebook->tabText(10), QStringLiteral("Farnsworth-Munsell "));
}

TEST_F(StartedWindow, StartUpLoadsTheDefaultConeModel) {
    EXPECT_TRUE(window_->startup_complete());
    EXPECT_EQ(window_->state().data_folder, QDir::currentPath() + "/");
    const retina::ConeModel& model = window_->retina_page().cone_model();
    for (int cone = 0; cone < 3; ++cone) EXPECT_GT(model.nb_points(cone), 10) << cone;
    EXPECT_TRUE(window_->splash()->handed_over());
    EXPECT_FALSE(item("Lecturemolculesaa1")->isVisible());
    EXPECT_DOUBLE_EQ(window_->windowOpacity(), 1.0);
}

TEST_F(StartedWindow, PageSwitchingEnablesExactlyThePageItems) {
    const char* retina_items[] = {"Imageproduite1", "Sauve1", "Lireuneimagebitmap1", "Lecture1",
                                  "Nouveau1"};
    const char* anomaloscope_items[] = {"Couleurfond1", "Couleurforme1", "Nouvellecouleuralatoire1",
                                        "Sauverlesrsultats1", "Lecturemodlealatoire1"};
    window_->notebook()->setCurrentIndex(page_anomaloscope);
    for (const char* item : anomaloscope_items) EXPECT_TRUE(enabled(item)) << item;
    for (const char* item : retina_items) EXPECT_FALSE(enabled(item)) << item;
    window_->notebook()->setCurrentIndex(page_retine);
    for (const char* item : retina_items) EXPECT_TRUE(enabled(item)) << item;
    for (const char* item : anomaloscope_items) EXPECT_FALSE(enabled(item)) << item;
    // Every other page enables exactly its own items of the reset list.
    for (int page : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11}) {
        window_->notebook()->setCurrentIndex(page);
        const QStringList own = menu_items_enabled_on_page(page);
        for (const QString& item : menu_items_reset_on_page_change())
            EXPECT_EQ(enabled(qPrintable(item)), own.contains(item))
                << page << " " << qPrintable(item);
        // "Diagramme CIE" is offered from the cap test's first visit on, on every page.
        EXPECT_EQ(enabled("DiagrammeCIE1"), page >= page_farnsworth) << page;
    }
    EXPECT_TRUE(enabled("Quitter1"));
    // The pages' own pop-up menus are not the shell's to disable.
    for (const char* item : {"Placerdespoints1", "Chargerimage1", "lireune1", "Fermerlesimages1"})
        EXPECT_TRUE(enabled(item)) << item;
}

// The cap test and the CIE window, as the main window wires them: the shipped caps are read
// at start-up, the notebook's menu opens the diagram and lays the markers, and an axis ticked
// over a shown result redraws the result under it.
TEST_F(StartedWindow, TheCapTestAndTheCieDiagramWorkTogether) {
    farnsworth::FarnsworthPage& test = window_->farnsworth_page();
    anomaloscope::CieWindow& cie = window_->cie_window();
    EXPECT_EQ(test.findChildren<ui::ShapeWidget*>().size(), 16);
    for (int k = 1; k <= 16; ++k) EXPECT_NE(test.couleurs_pastilles()[k - 1], colour::black) << k;

    window_->notebook()->setCurrentIndex(page_farnsworth);
    window_->notebook()->setCurrentIndex(page_retine);
    item("DiagrammeCIE1")->trigger();
    EXPECT_TRUE(cie.isVisible());
    EXPECT_EQ(cie.display_mode(), anomaloscope::CieWindow::DisplayMode::stretched);
    window_->notebook()->setCurrentIndex(page_farnsworth);
    EXPECT_EQ(cie.display_mode(), anomaloscope::CieWindow::DisplayMode::natural);
    item("Crerpastilles1")->trigger();
    ASSERT_EQ(cie.markers().size(), 16);
    // Each marker sits on its cap's colour in the shipped diagram.
    for (int k = 1; k <= 16; ++k) EXPECT_NE(cie.markers()[k - 1]->pos(), QPoint(0, 0)) << k;

    for (int slot = 2; slot <= 16; ++slot) {
        test.Shape5MouseDown(slot, 15, 15);
        const QPoint from = test.board().cap_position(slot);
        const QPoint to = farnsworth::CapBoard::slot_corner(slot);
        test.Shape5MouseMove(slot, 15 + to.x() - from.x(), 15 + to.y() - from.y());
        test.Shape5MouseUp(slot);
    }
    test.Speed_correctionClick();
    std::array<QPoint, 16> located;
    for (int k = 1; k <= 16; ++k) located[k - 1] = test.position_diagramme(k);
    auto* protan = cie.findChild<QCheckBox*>(QStringLiteral("Check_prot"));
    protan->click();
    protan->click();
    // The result is drawn again, now in the pen of the last axis drawn; the axis is gone.
    const QImage& now = cie.diagram();
    const QImage clean = canvas::decode_jpeg(test::data_dir() + QStringLiteral("/DiagCIE4.jpg"));
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(test.position_diagramme(k), located[k - 1]) << k;
    EXPECT_EQ(now.copy(60, 315, 30, 25), clean.convertToFormat(now.format()).copy(60, 315, 30, 25))
        << "the P of the protanope axis is still there";
    int dark_red = 0;
    for (int y = 280; y < 400; ++y)
        for (int x = 190; x < 320; ++x) dark_red += now.pixel(x, y) == qRgb(128, 0, 0);
    EXPECT_GT(dark_red, 15 * 8);
    EXPECT_TRUE(test.scores_label()->text().contains(QStringLiteral("Rangement normal")));
}

// A right click on the contrast page opens the notebook's menu there; "Nouvel hexagone" puts
// the new hexagon's corner where the menu opened.
TEST_F(StartedWindow, ANewHexagonLandsWhereTheMenuOpened) {
    window_->show();
    window_->notebook()->setCurrentIndex(page_contraste);
    contrast::ContrastPage& page = window_->contrast_page();
    const QPoint at(620, 520);  // below the honeycombs
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, page.mapToGlobal(at));
    QApplication::sendEvent(&page, &event);
    ASSERT_TRUE(window_->notebook_popup());
    window_->notebook_popup()->close();
    item("Nouvelhexagone1")->trigger();
    ASSERT_TRUE(page.hexagon(1));
    EXPECT_EQ(page.hexagon(1)->pos(), at);
}

// Start-up gives the after-image questionnaire its orange square and the receptive field its
// starting size.
TEST_F(StartedWindow, MixingAndReceptiveFieldPagesAreReadyAfterStartUp) {
    auto* orange = window_->mixing_page().findChild<ui::ShapeWidget*>(QStringLiteral("coul16"));
    ASSERT_TRUE(orange);
    EXPECT_EQ(orange->brush(), colour::colour_value(240, 191, 125));
    EXPECT_EQ(window_->receptive_field_page().group()->size(), QSize(580, 332));
}

TEST_F(StartedWindow, RetinaPictureWindowShowsOnlyOnTheRetinaPage) {
    window_->show();
    QWidget* picture_window = window_->findChild<QWidget*>("image_window");
    ASSERT_TRUE(picture_window);
    window_->notebook()->setCurrentIndex(page_anomaloscope);
    window_->Timer_voir_imagesTimer();
    EXPECT_FALSE(picture_window->isVisible());
    window_->notebook()->setCurrentIndex(page_retine);
    window_->Timer_voir_imagesTimer();
    EXPECT_TRUE(picture_window->isVisible());
}

TEST_F(StartedWindow, ClosingAsksOnlyWhileAnomaloscopeResultsAreUnsaved) {
    anomaloscope::AnomaloscopePage& page = window_->anomaloscope_page();
    int questions = 0;
    bool answer = false;
    page.set_question_hook([&](QWidget*, const QString&, const QString&) {
        ++questions;
        return answer;
    });
    window_->show();
    EXPECT_TRUE(window_->close());  // nothing logged: closes without a question
    EXPECT_EQ(questions, 0);
    EXPECT_FALSE(window_->state().closing == false);

    window_->state().closing = false;
    window_->show();
    page.BitBtn3Click();  // one HSL line, never saved
    ASSERT_TRUE(page.has_unsaved_results());
    EXPECT_FALSE(window_->close());
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(window_->state().closing);
    answer = true;
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(questions, 2);

    // A second request while the question is open (a second SIGTERM) asks nothing more.
    window_->state().closing = false;
    window_->show();
    page.BitBtn3Click();
    page.set_question_hook([&](QWidget*, const QString&, const QString&) {
        ++questions;
        window_->close();
        return false;
    });
    EXPECT_FALSE(window_->close());
    EXPECT_EQ(questions, 3);
    EXPECT_TRUE(window_->isVisible());
}

// Qt's standard dialogs speak the program's language: the save dialog, its overwrite question
// and the unsaved-results question, each a real modal box that a timer answers.
TEST_F(StartedWindow, StandardDialogsSpeakFrench) {
    anomaloscope::AnomaloscopePage& page = window_->anomaloscope_page();
    QTemporaryDir folder;
    QFile existing(QDir(folder.path()).filePath(QStringLiteral("ancien.resultats")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    window_->state().data_folder = folder.path();
    page.BitBtn3Click();  // one unsaved line
    window_->show();

    QStringList questions, dialog_texts;
    bool file_named = false;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QStringList shown{box->text()};
            for (QAbstractButton* b : box->buttons()) shown << b->text().remove(QLatin1Char('&'));
            questions << shown.join(QLatin1Char('|'));
            box->button(QMessageBox::No)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (file_named) {
                dialog->reject();
                return;
            }
            for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                dialog_texts << dialog->findChild<QLabel*>(QLatin1String(name))->text();
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            dialog_texts << buttons->button(QDialogButtonBox::Cancel)->text();
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("ancien.resultats"));
            file_named = true;
            // Accepted from the event loop: the overwrite question it opens must find this
            // timer free to answer it.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    });
    answerer.start(10);
    page.Sauverlesrsultats1Click();
    EXPECT_FALSE(window_->close());
    answerer.stop();

    EXPECT_EQ(dialog_texts,
              QStringList({QStringLiteral("Voir dans :"), QStringLiteral("&Nom de fichier :"),
                           QStringLiteral("Fichiers de type :"), QStringLiteral("Annuler")}));
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[0], QStringLiteral("Le fichier ancien.resultats existe déjà\nVoulez-vous "
                                           "l'écraser ?|Oui|Non"));
    EXPECT_TRUE(questions[1].endsWith(QStringLiteral("|Oui|Non"))) << qPrintable(questions[1]);

    // English restores Qt's own texts, French brings them back.
    for (const auto& [langue, yes] : {std::pair{2, "Yes"}, std::pair{1, "Oui"}}) {
        ASSERT_TRUE(use_qt_translations(langue));
        QMessageBox box(QMessageBox::Question, {}, {}, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')),
                  QLatin1String(yes));
    }
}

TEST_F(StartedWindow, EveryTabIsOnScreenAndSelectsItsPage) {
    window_->resize(MainWindow::design_width, MainWindow::design_height);
    window_->show();
    auto* bar = window_->findChild<MultiRowTabBar*>();
    ASSERT_TRUE(bar);
    auto check_every_tab = [&] {
        QCoreApplication::processEvents();  // the notebook re-lays its bar on a posted request
        for (int i = 0; i < page_count; ++i) {
            const QRect tab = bar->row_tab_rect(i);
            EXPECT_FALSE(tab.isEmpty()) << i;
            EXPECT_TRUE(bar->rect().contains(tab)) << i;
            for (int j = i + 1; j < page_count; ++j)
                EXPECT_FALSE(tab.intersects(bar->row_tab_rect(j))) << i << " " << j;
        }
    };
    ASSERT_LT(window_->notebook()->width(), 1400);  // too narrow for one row of twelve tabs
    EXPECT_GE(bar->row_count(), 2);
    check_every_tab();
    for (int i : {page_hybrides, page_anomaloscope, page_retine}) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->row_tab_rect(i).center());
        EXPECT_EQ(window_->notebook()->currentIndex(), i);
        EXPECT_EQ(bar->row_tab_rect(i).bottom(), bar->rect().bottom()) << "row next to the page";
    }
    // A renamed page (the language table) keeps every tab on screen.
    window_->notebook()->setTabText(page_farnsworth,
                                    QStringLiteral("Farnsworth-Munsell 100 hue test"));
    check_every_tab();
}

TEST(StartUp, AMissingConeModelIsReportedOnceTheSplashHasClosed) {
    const QString previous = QDir::currentPath();
    QTemporaryDir empty;
    QDir::setCurrent(empty.path());
    {
        MainWindow window;
        QStringList messages;
        bool splash_seen_with_message = false;
        window.retina_page().show_error = [&](const QString& message) {
            messages << message;
            splash_seen_with_message = window.splash()->isVisible();
        };
        window.Timer_debutTimer();
        EXPECT_TRUE(window.splash()->isVisible());
        window.splash()->affiche_fiche1();
        ASSERT_TRUE(finish_startup(window));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("trois_reels2.con")))
            << qPrintable(messages[0]);
        EXPECT_FALSE(splash_seen_with_message);
        EXPECT_TRUE(window.startup_complete());
        window.affiche_fiche1();  // a second hand-over changes nothing
        EXPECT_EQ(messages.size(), 1);
    }
    QDir::setCurrent(previous);
}

// A click on the splash used to run the rest of the sequence, message box included, inside the
// splash's own mouse handler; the splash was released while the box was open and the handler
// then touched freed memory. Here the real box stays open until the splash has been destroyed.
TEST(StartUp, TheConeModelMessageOutlivesTheSplash) {
    const QString previous = QDir::currentPath();
    for (const bool damaged : {false, true}) {
        QTemporaryDir folder;
        copy_data_without(folder.path(), QStringLiteral("trois_reels2.con"));
        if (damaged) {
            QFile model(QDir(folder.path()).filePath(QStringLiteral("trois_reels2.con")));
            ASSERT_TRUE(model.open(QIODevice::WriteOnly));
            model.write("not a cone model\r\n");
        }
        QDir::setCurrent(folder.path());
        {
            MainWindow window;
            window.Timer_detruit_form3.setInterval(10);
            window.show();
            window.Timer_debutTimer();
            QPointer<SplashWindow> splash = window.splash();
            int boxes_closed = 0;
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, [&] {
                QWidget* box = QApplication::activeModalWidget();
                if (!box || splash) return;
                EXPECT_TRUE(box->inherits("QMessageBox"));
                ++boxes_closed;
                box->close();
            });
            closer.start(5);
            auto* picture = splash->findChild<QWidget*>(QStringLiteral("Image1"));
            ASSERT_TRUE(picture);
            QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(300, 200));
            EXPECT_TRUE(finish_startup(window)) << "damaged " << damaged;
            EXPECT_EQ(boxes_closed, 1) << "damaged " << damaged;
            EXPECT_FALSE(splash);
        }
        QDir::setCurrent(previous);
    }
}

TEST_F(StartedWindow, EscapeAnywhereInTheWindowClosesTheCursorLabel) {
    auto* cursor_label = window_->findChild<QWidget*>(QStringLiteral("TForm_curseur"));
    ASSERT_TRUE(cursor_label);
    cursor_label->show();
    QTest::keyClick(window_->notebook()->currentWidget(), Qt::Key_Escape);
    EXPECT_FALSE(cursor_label->isVisible());
}

TEST(NotebookRows, FewestRowsWithTabsSharedEvenly) {
    const struct {
        QList<int> widths;
        int available;
        QList<QList<int>> rows;
    } cases[] = {
        {{100, 100, 100}, 300, {{0, 1, 2}}},
        {{100, 100, 100}, 299, {{0, 1}, {2}}},
        {{100, 100, 100, 100}, 250, {{0, 1}, {2, 3}}},
        {{100, 100, 100, 100, 100}, 250, {{0, 1}, {2, 3}, {4}}},
        {{500, 10}, 100, {{0}, {1}}},  // a tab wider than the bar still gets a row
        {{}, 100, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(tab_rows(c.widths, c.available), c.rows) << c.available;
}

TEST(Splash, FadesInThenWaitsSixSeconds) {
    SplashWindow splash;
    EXPECT_EQ(splash.size(), QSize(744, 467));
    EXPECT_TRUE(splash.Timer_voir.isActive());
    int ticks = 0;
    while (splash.Timer_voir.isActive() && ticks < 100) {
        splash.Timer_voirTimer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 50);  // 5 a tick from 0 to 250
    EXPECT_EQ(splash.alpha(), 255);
    EXPECT_TRUE(splash.Timer_debut.isActive());
    EXPECT_EQ(splash.Timer_debut.interval(), 6000);
}

TEST(Splash, AClickDuringTheFadeHandsOverOnce) {
    SplashWindow splash;
    int handovers = 0;
    QObject::connect(&splash, &SplashWindow::dismissed, [&] { ++handovers; });
    splash.Timer_voirTimer();
    splash.Image1MouseDown();
    splash.Timer_debutTimer();
    EXPECT_EQ(handovers, 1);
    EXPECT_FALSE(splash.Timer_voir.isActive());
}

}  // namespace
}  // namespace tessaline::shell
