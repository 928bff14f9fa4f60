/*
 * Builds and runs the main window. The constructor makes the platform services and the
 * external-program helper, then the menu bar and notebook menus, the secondary windows and the
 * pages, and finally connects menu items to page handlers. create_windows must come before
 * create_pages because the pages take those windows. wire_menus must come after, because its
 * handlers hold the page pointers. wire records each connected item in wired_, and both the
 * closing sweep of wire_menus and enable_menu_item keep any unrecorded item disabled. Closing goes
 * through FormCloseQuery, which may veto it, then FormClose; keys reach FormKeyDown through an
 * application-wide event filter.
 */
#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include "acuity/assimilation_page.h"
#include "acuity/cell_size_page.h"
#include "acuity/field_test_page.h"
#include "acuity/figure_board.h"
#include "acuity/visual_angle_group.h"
#include "anomaloscope/anomaloscope_page.h"
#include "anomaloscope/cie_window.h"
#include "anomaloscope/colour_editor.h"
#include "contrast/contrast_page.h"
#include "contrast/random_colour_dialog.h"
#include "farnsworth/farnsworth_page.h"
#include "mixing/colour_chooser_palette.h"
#include "mixing/mixing_page.h"
#include "mixing/receptive_field_page.h"
#include "opsins/comparison_message_window.h"
#include "opsins/cursor_label_window.h"
#include "opsins/external_programs.h"
#include "opsins/genetics_page.h"
#include "opsins/opsins_page.h"
#include "platform/desktop_opener.h"
#include "platform/process_list.h"
#include "platform/program_starter.h"
#include "platform/window_list.h"
#include "retina/cone_sheet_options_window.h"
#include "retina/retina_page.h"
#include "shell/about_box.h"
#include "shell/guidance_arrow_window.h"
#include "shell/help_palette_window.h"
#include "shell/help_viewer_window.h"
#include "shell/main_menu.h"
#include "shell/notebook.h"
#include "shell/notebook_menus.h"
#include "shell/page_menu_rows.h"
#include "shell/qt_translations.h"
#include "shell/splash_art.h"
#include "shell/splash_window.h"
#include "ui/controls.h"

namespace tessaline::shell {
namespace {

// Names the timer and sets its period without starting it; each caller decides whether it is
// single-shot and when it starts.
void setup_timer(QTimer& timer, const char* name, int interval_ms) {
    timer.setObjectName(name);
    timer.setInterval(interval_ms);
}

}  // namespace

// FormCreate: the window starts transparent and maximised; the start-up sequence runs 200 ms
// later so that the window is on screen before the data are read.
MainWindow::MainWindow()
    : desktop_opener_(std::make_unique<platform::SystemDesktopOpener>()),
      program_starter_(std::make_unique<platform::SystemProgramStarter>()),
      process_list_(std::make_unique<platform::ProcProcessList>()),
      window_list_(std::make_unique<platform::X11WindowList>()),
      externals_(std::make_unique<opsins::ExternalPrograms>(
          state_, *program_starter_, *process_list_, *window_list_, *desktop_opener_)) {
    setObjectName("TForm1");
    setWindowTitle(QStringLiteral("Tessaline (Sciences de la vie)"));
    setWindowIcon(QIcon(QPixmap::fromImage(application_icon())));
    // The design dimensions declared in the header, 1050 by 747 pixels.
    resize(design_width, design_height);
    setWindowOpacity(0);
    use_qt_translations(state_.langue_courante);

    // Both menu objects exist before the notebook's pop-up is looked up below; NotebookMenus::menu
    // throws std::logic_error if the name were absent.
    menu_ = new MainMenu(menuBar(), this);
    notebook_menus_ = new NotebookMenus(this);
    notebook_ = new Notebook(this);
    notebook_->setObjectName("TabbedNotebook1");
    // With a custom policy the notebook emits customContextMenuRequested instead of showing a menu
    // of its own, and the handler below pops up PopupMenu3.
    notebook_->setContextMenuPolicy(Qt::CustomContextMenu);
    setCentralWidget(notebook_);
    notebook_popup_ = notebook_menus_->menu("PopupMenu3");

    // Order matters: the pages take references to windows made by create_windows, and wire_menus
    // captures page pointers set by create_pages. Swapping any two of these calls would put null
    // pointers to use.
    create_windows();
    create_pages();
    wire_menus();

    // Every page change runs the click handler and then the change handler, in that order.
    connect(notebook_, &QTabWidget::currentChanged, this, [this] {
        TabbedNotebook1Click();
        TabbedNotebook1Change();
    });
    // The position is stored in notebook coordinates before the menu opens, so the item chosen
    // later can map it onto whichever page is current.
    connect(notebook_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        notebook_popup_at_ = at;
        if (notebook_popup_) notebook_popup_->popup(notebook_->mapToGlobal(at));
    });
    qApp->installEventFilter(this);  // key preview: the window sees keys before its controls

    setup_timer(Timer_debut, "Timer_debut", 200);
    // Single-shot, so the start-up sequence runs only once.
    Timer_debut.setSingleShot(true);
    connect(&Timer_debut, &QTimer::timeout, this, &MainWindow::Timer_debutTimer);
    Timer_debut.start();
    // These three timers are set up but not started here. Timer_efface stops itself in its
    // handler, so each start closes the arrow once.
    setup_timer(Timer_voir_images, "Timer_voir_images", 20);
    connect(&Timer_voir_images, &QTimer::timeout, this, &MainWindow::Timer_voir_imagesTimer);
    setup_timer(Timer_detruit_form3, "Timer_detruit_form3", 1000);
    connect(&Timer_detruit_form3, &QTimer::timeout, this, &MainWindow::Timer_detruit_form3Timer);
    setup_timer(Timer_efface, "Timer_efface", 2000);
    connect(&Timer_efface, &QTimer::timeout, this, &MainWindow::Timer_effaceTimer);

    // The currentChanged connection was made after the tabs were added, so this call brings the
    // menus into line with the page that is current at start.
    TabbedNotebook1Click();
}

MainWindow::~MainWindow() {
    // Removes the application-wide filter installed by the constructor, so that no later event
    // reaches this object while it is being destroyed.
    qApp->removeEventFilter(this);
}

// The secondary windows, in the order the program has always created them. Each is a
// top-level window owned by the main window, hidden until asked for.
void MainWindow::create_windows() {
    splash_ = new SplashWindow(this);
    help_viewer_ = new HelpViewerWindow(this);
    options_window_ = new retina::ConeSheetOptionsWindow(this);
    colour_palette_ = new mixing::ColourChooserPalette(this);
    random_dialog_ = new contrast::RandomColourDialog(this);
    about_box_ = new AboutBox(this);
    cie_window_ = new anomaloscope::CieWindow(this);
    // The CIE window works on the drag state held in state_.
    cie_window_->set_drag_state(state_.drag);
    help_palette_ = new HelpPaletteWindow(this);
    cursor_window_ = new opsins::CursorLabelWindow(this);
    message_window_ = new opsins::ComparisonMessageWindow(this);
    arrow_window_ = new GuidanceArrowWindow(this);
}

void MainWindow::create_pages() {
    // captions must hold an entry for every page index, since each tab takes captions[index].
    const QStringList captions = page_captions();
    // Made without a parent before any page, since several pages and the figure board take a
    // reference to it; it gets a parent once the pages exist.
    colour_editor_ = new anomaloscope::ColourEditor(state_);
    // The figures, the slider groups and the visual-angle group are shared by the assimilation,
    // centre/periphery and cell-size pages, which take them in turn.
    angle_group_ = new acuity::VisualAngleGroup(state_);
    // The figure board takes the editor and the angle group, so it must come after both.
    figure_board_ = new acuity::FigureBoard(state_, *colour_editor_, *angle_group_, this);
    // Tabs are added in index order, so a tab's position equals the page constant it matched. An
    // index that matches none of the constants gets an empty placeholder named after it, e.g.
    // "page_7".
    for (int index = 0; index < page_count; ++index) {
        QWidget* page = nullptr;
        if (index == page_retine) {
            retina_ = new retina::RetinaPage(state_, this);
            retina_->set_options_window(options_window_);
            // The two small buttons at the top left of the page that start the sibling programs
            // (the picture window covers the top right).
            opsins::create_sibling_buttons(retina_, 8, 4, *externals_, ui::show_warning);
            page = retina_;
        } else if (index == page_anomaloscope) {
            anomaloscope_ =
                new anomaloscope::AnomaloscopePage(state_, *colour_editor_, *random_dialog_);
            page = anomaloscope_;
        } else if (index == page_contraste) {
            contrast_ = new contrast::ContrastPage(state_);
            page = contrast_;
        } else if (index == page_assimilation) {
            assimilation_ = new acuity::AssimilationPage(state_, *figure_board_, *colour_editor_,
                                                         *angle_group_);
            page = assimilation_;
        } else if (index == page_centre_peripherie) {
            field_test_ =
                new acuity::FieldTestPage(state_, *colour_editor_, *angle_group_, *figure_board_);
            page = field_test_;
        } else if (index == page_taille_cellules) {
            cell_size_ =
                new acuity::CellSizePage(state_, *figure_board_, *colour_editor_, *angle_group_);
            page = cell_size_;
        } else if (index == page_contrastes_successifs) {
            mixing_ = new mixing::MixingPage(state_, *colour_palette_);
            page = mixing_;
        } else if (index == page_champ_recepteur) {
            receptive_field_ = new mixing::ReceptiveFieldPage(state_);
            page = receptive_field_;
        } else if (index == page_opsines) {
            opsins_ = new opsins::OpsinsPage(state_, *externals_, cursor_window_, message_window_);
            page = opsins_;
        } else if (index == page_genetique) {
            genetics_ = new opsins::GeneticsPage(*externals_);
            page = genetics_;
        } else if (index == page_farnsworth) {
            farnsworth_ = new farnsworth::FarnsworthPage(state_, *cie_window_, *desktop_opener_);
            page = farnsworth_;
        } else {
            page = new QWidget;
            page->setObjectName(QStringLiteral("page_%1").arg(index));
        }
        notebook_->addTab(page, captions[index]);
    }
    // Reparenting gives the editor an owner among the pages; the hide call keeps it out of sight
    // after the move.
    colour_editor_->setParent(notebook_->widget(page_anomaloscope));
    colour_editor_->hide();
}

// Items of the menu bar and of the notebook's pop-up menus only: dialogs have items of the same
// names (the random colour dialog's own "Sauve1" and "Lecture1").
QAction* MainWindow::menu_item(const QString& name) const {
    // The menu bar is searched first, so a name in both places resolves to the bar's item.
    // Otherwise NotebookMenus::action either returns the item or throws std::logic_error naming
    // it.
    for (QAction* action : menu_->all_actions())
        if (action->objectName() == name) return action;
    return notebook_menus_->action(name);
}

void MainWindow::wire(const QString& action_name, std::function<void()> handler) {
    // menu_item throws for an unknown name, so a misspelt name stops construction instead of
    // leaving an item silently dead. Recording the name is what later lets enable_menu_item turn
    // the item on.
    connect(menu_item(action_name), &QAction::triggered, this, std::move(handler));
    wired_.insert(action_name);
}

void MainWindow::wire_menus() {
    // Handlers capture raw page pointers taken now, after create_pages has set them.
    auto* r = retina_;
    auto* a = anomaloscope_;
    wire("Lecture1", [r] { r->Lecture1Click(); });
    wire("Sauve1", [r] { r->Sauve1Click(); });
    wire("Nouveau1", [r] { r->Nouveau1Click(); });
    wire("Lireuneimagebitmap1", [r] { r->Lireuneimagebitmap1Click(); });
    wire("Imageproduite1", [r] { r->Imageproduite1Click(); });
    wire("Lecturemodlealatoire1", [a] { a->Lecturemodlealatoire1Click(); });
    wire("Sauverlesrsultats1", [a] { a->Sauverlesrsultats1Click(); });
    wire("Couleurfond1", [a] { a->Couleurfond1Click(); });
    wire("Couleurforme1", [a] { a->Couleurforme1Click(); });
    wire("Nouvellecouleuralatoire1", [a] { a->Nouvellecouleuralatoire1Click(); });
    // The hexagon goes where the pop-up menu opened, mapped from notebook coordinates into the
    // contrast page's own.
    wire("Nouvelhexagone1", [this] {
        contrast_->Nouvelhexagone1Click(contrast_->mapFrom(notebook_, notebook_popup_at_));
    });
    auto* figures = figure_board_;
    // The figure board serves several pages, so each figure item maps the menu's point onto
    // whichever page is current.
    wire("Nouveaucarr1", [this, figures] { figures->Nouveaucarr1Click(popup_point_on_page()); });
    wire("Nouvellegrille1",
         [this, figures] { figures->Nouvellegrille1Click(popup_point_on_page()); });
    wire("Ligneverticales1",
         [this, figures] { figures->Ligneverticales1Click(popup_point_on_page()); });
    wire("Ligneshorizontales1",
         [this, figures] { figures->Ligneshorizontales1Click(popup_point_on_page()); });
    // Wiring it only puts its name in wired_, which enable_menu_item requires before it will
    // enable the sub-menu.
    wire("NouvellegrilledeFoucault1", [] {});  // a sub-menu: its two items do the work
    // "Cloner" clones what the current page works on: its hexagon or its figure.
    wire("Cloner2", [this, figures] {
        if (notebook_->currentIndex() == page_contraste)
            contrast_->Cloner1Click();
        else
            figures->Cloner2Click(popup_point_on_page());
    });
    wire("Sauvercesfigures1", [figures] { figures->Sauvercesfigures1Click(); });
    wire("Liredesfigures1", [figures] { figures->Liredesfigures1Click(); });
    auto* o = opsins_;
    wire("Rasmol1", [o] { o->Rasmol1Click(); });
    wire("Lecturemolculesaa1", [o] { o->Lecturemolculesaa1Click(); });
    wire("Gntique1", [g = genetics_] { g->Gntique1Click(); });
    auto* f = farnsworth_;
    auto* cie = cie_window_;
    // The CIE window is told whether the Farnsworth page is current at the moment the item is
    // chosen.
    wire("DiagrammeCIE1",
         [this, cie] { cie->DiagrammeCIE1Click(notebook_->currentIndex() == page_farnsworth); });
    wire("Crerpastilles1", [f, cie] {
        const auto& colours = f->couleurs_pastilles();
        // The page's pastille colours are passed as a new container built from their range.
        cie->creation_pastilles_cie({colours.begin(), colours.end()});
    });
    // An axis ticked while the test's result is shown redraws that result under it.
    cie->set_result_redrawer([f] {
        // The return value tells the CIE window whether a redraw took place: false while no result
        // is shown, true once correction has redrawn it.
        if (!f->resultats_affiches()) return false;
        f->correction();
        return true;
    });
    wire("Quitter1", [this] { Quitter1Click(); });
    wire("Apropos1", [this] { about_box_->show(); });
    // Items whose laboratories are not in this build stay disabled whatever the page.
    // Only the shell's own menus: the pages' pop-up menus are theirs and always live.
    QList<QAction*> shell_items = menu_->all_actions();
    shell_items += notebook_menus_->all_actions();
    // Sub-menu title actions and separators are left alone. Every other listed item without a
    // handler is disabled here, and enable_menu_item can never turn it back on.
    for (QAction* action : shell_items)
        if (!action->menu() && !action->isSeparator() && !wired_.contains(action->objectName()))
            action->setEnabled(false);
}

QPoint MainWindow::popup_point_on_page() const {
    // Maps the stored notebook point into the current page's coordinates; mapFrom needs the
    // notebook to be an ancestor of the page, which holds for every tab page.
    return notebook_->currentWidget()->mapFrom(notebook_, notebook_popup_at_);
}

void MainWindow::enable_menu_item(const QString& name, bool enabled) {
    // An item is enabled only when both asked for and wired: enable_menu_item(name, true) on an
    // item never passed to wire still leaves it disabled.
    menu_item(name)->setEnabled(enabled && wired_.contains(name));
}

void MainWindow::Timer_effaceTimer() {
    // Stopping first makes each start close the arrow once, rather than every 2 s.
    Timer_efface.stop();
    arrow_window_->close();
}

void MainWindow::Quitter1Click() {
    close();
}

// FormCloseQuery then FormClose. Closing stays immediate unless the anomaloscope holds results
// that were never saved: those would be lost without a word.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        // Ignoring the event keeps the window open when the anomaloscope's confirmation is
        // refused.
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    // Ends the application as soon as the main window accepts the close.
    qApp->quit();
}

bool MainWindow::FormCloseQuery() {
    // state_.closing is set only once closing is certain, after the anomaloscope, if it was built,
    // has agreed.
    if (anomaloscope_ && !anomaloscope_->confirm_close(this)) return false;
    state_.closing = true;
    return true;
}

void MainWindow::FormClose() {
    // The external programs' windows are closed first, then every other top-level window of this
    // application is hidden.
    externals_->close_external_windows();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this) window->hide();
}

void MainWindow::FormKeyDown(int key) {
    // Only Escape is handled: it closes the cursor label window and cancels any number being
    // carried on the opsins page.
    if (key != Qt::Key_Escape) return;
    cursor_window_->close();
    opsins_->cancel_carried_number();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on widgets inside this window count; presses in other top-level windows are
    // ignored. The base filter's result is returned, so the key still reaches its control.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this)
        FormKeyDown(static_cast<QKeyEvent*>(event)->key());
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace tessaline::shell
