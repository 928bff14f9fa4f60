/*
 * Declares the main window. It owns the program state directly and the platform services through
 * unique_ptr. It keeps raw pointers to the menus, notebook, pages and secondary windows, which Qt
 * parents own, and hands them out through reference accessors. Forward declarations keep the page
 * and window headers out of every file that includes this one.
 */
#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/app_state.h"
#include "shell/splash_window.h"

class QTabWidget;
class QMenu;

namespace tessaline::retina {
class RetinaPage;
class ConeSheetOptionsWindow;
}  // namespace tessaline::retina
namespace tessaline::anomaloscope {
class AnomaloscopePage;
class ColourEditor;
class CieWindow;
}  // namespace tessaline::anomaloscope
namespace tessaline::contrast {
class RandomColourDialog;
class ContrastPage;
}  // namespace tessaline::contrast
namespace tessaline::mixing {
class ColourChooserPalette;
class MixingPage;
class ReceptiveFieldPage;
}  // namespace tessaline::mixing
namespace tessaline::acuity {
class VisualAngleGroup;
class FigureBoard;
class AssimilationPage;
class FieldTestPage;
class CellSizePage;
}  // namespace tessaline::acuity
namespace tessaline::farnsworth {
class FarnsworthPage;
}
namespace tessaline::platform {
class DesktopOpener;
class ProgramStarter;
class ProcessList;
class WindowList;
}  // namespace tessaline::platform
namespace tessaline::opsins {
class ExternalPrograms;
class OpsinsPage;
class GeneticsPage;
class CursorLabelWindow;
class ComparisonMessageWindow;
}  // namespace tessaline::opsins

namespace tessaline::shell {

class MainMenu;
class NotebookMenus;
class HelpViewerWindow;
class AboutBox;
class HelpPaletteWindow;
class GuidanceArrowWindow;

// The main window: owns the program state, the menu, the notebook of twelve pages, the shared
// colour editor and every secondary window, runs the start-up sequence and switches pages.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The window's design size in pixels; the constructor resizes to it before any menu or page is
    // built.
    static constexpr int design_width = 1050;
    static constexpr int design_height = 747;

    MainWindow();
    ~MainWindow() override;

    // The only mutable accessor: every page and window built by the constructor works on this one
    // AppState.
    core::AppState& state() { return state_; }
    QTabWidget* notebook() const { return notebook_; }
    MainMenu& main_menu() const { return *menu_; }
    NotebookMenus& notebook_menus() const { return *notebook_menus_; }
    QMenu* notebook_popup() const { return notebook_popup_; }
    SplashWindow* splash() const { return splash_; }
    retina::RetinaPage& retina_page() const { return *retina_; }
    anomaloscope::AnomaloscopePage& anomaloscope_page() const { return *anomaloscope_; }
    anomaloscope::ColourEditor& colour_editor() const { return *colour_editor_; }
    anomaloscope::CieWindow& cie_window() const { return *cie_window_; }
    farnsworth::FarnsworthPage& farnsworth_page() const { return *farnsworth_; }
    contrast::ContrastPage& contrast_page() const { return *contrast_; }
    mixing::MixingPage& mixing_page() const { return *mixing_; }
    acuity::FigureBoard& figure_board() const { return *figure_board_; }
    acuity::AssimilationPage& assimilation_page() const { return *assimilation_; }
    acuity::FieldTestPage& field_test_page() const { return *field_test_; }
    acuity::CellSizePage& cell_size_page() const { return *cell_size_; }
    acuity::VisualAngleGroup& visual_angle_group() const { return *angle_group_; }
    opsins::OpsinsPage& opsins_page() const { return *opsins_; }
    opsins::GeneticsPage& genetics_page() const { return *genetics_; }
    mixing::ReceptiveFieldPage& receptive_field_page() const { return *receptive_field_; }
    bool startup_complete() const { return startup_complete_; }

    QTimer Timer_debut;          // 200 ms after creation: the start-up sequence
    QTimer Timer_voir_images;    // 20 ms after a page change: show or hide the retina's windows
    QTimer Timer_detruit_form3;  // 1 s after the splash closed: release it
    QTimer Timer_efface;         // closes the guidance arrow

    // Start-up sequence up to the splash, then the rest once the splash has been dismissed.
    void Timer_debutTimer();
    void affiche_fiche1();
    void Timer_detruit_form3Timer();
    void Timer_effaceTimer();

    // Both run on every page change, click first. The constructor also calls TabbedNotebook1Click
    // on its own once.
    void TabbedNotebook1Click();
    void TabbedNotebook1Change();
    void Timer_voir_imagesTimer();

    void Quitter1Click();

signals:
    void startup_completed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Installed on the whole application, so it sees key presses before the widgets they are meant
    // for.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void create_windows();
    void create_pages();
    void wire_menus();
    // Connects the named item's triggered signal to the handler and records the name in wired_.
    void wire(const QString& action_name, std::function<void()> handler);
    QAction* menu_item(const QString& name) const;
    // Enables an item only if it is also wired; disabling always applies.
    void enable_menu_item(const QString& name, bool enabled);
    void resume_startup();
    void place_cie_window();
    // Where the notebook's menu last opened, in the current page's coordinates.
    QPoint popup_point_on_page() const;
    bool FormCloseQuery();
    void FormClose();
    void FormKeyDown(int key);

    // Declared before the services and externals_ because members are built in declaration order.
    // externals_ takes references to state_ and to all four services, so moving any of them below
    // it would hand it unbuilt objects.
    core::AppState state_;
    std::unique_ptr<platform::DesktopOpener> desktop_opener_;
    std::unique_ptr<platform::ProgramStarter> program_starter_;
    std::unique_ptr<platform::ProcessList> process_list_;
    std::unique_ptr<platform::WindowList> window_list_;
    std::unique_ptr<opsins::ExternalPrograms> externals_;
    // Raw pointers to objects whose Qt parent is this window or the notebook; Qt deletes them, not
    // this class.
    MainMenu* menu_ = nullptr;
    NotebookMenus* notebook_menus_ = nullptr;
    QTabWidget* notebook_ = nullptr;
    QMenu* notebook_popup_ = nullptr;
    // Names of the menu items given a handler by wire; any item not listed stays disabled.
    QSet<QString> wired_;
    bool startup_complete_ = false;

    // The QPointer turns null once the splash is deleted, so code can tell whether it still
    // exists.
    QPointer<SplashWindow> splash_;
    HelpViewerWindow* help_viewer_ = nullptr;
    retina::ConeSheetOptionsWindow* options_window_ = nullptr;
    mixing::ColourChooserPalette* colour_palette_ = nullptr;
    contrast::RandomColourDialog* random_dialog_ = nullptr;
    AboutBox* about_box_ = nullptr;
    anomaloscope::CieWindow* cie_window_ = nullptr;
    HelpPaletteWindow* help_palette_ = nullptr;
    opsins::CursorLabelWindow* cursor_window_ = nullptr;
    opsins::ComparisonMessageWindow* message_window_ = nullptr;
    GuidanceArrowWindow* arrow_window_ = nullptr;

    retina::RetinaPage* retina_ = nullptr;
    anomaloscope::AnomaloscopePage* anomaloscope_ = nullptr;
    // Created without a parent and later reparented to the anomaloscope page.
    anomaloscope::ColourEditor* colour_editor_ = nullptr;
    farnsworth::FarnsworthPage* farnsworth_ = nullptr;
    contrast::ContrastPage* contrast_ = nullptr;
    mixing::MixingPage* mixing_ = nullptr;
    mixing::ReceptiveFieldPage* receptive_field_ = nullptr;
    // Shared by reference with the figure board and the three acuity pages.
    acuity::VisualAngleGroup* angle_group_ = nullptr;
    acuity::FigureBoard* figure_board_ = nullptr;
    acuity::AssimilationPage* assimilation_ = nullptr;
    acuity::FieldTestPage* field_test_ = nullptr;
    acuity::CellSizePage* cell_size_ = nullptr;
    opsins::OpsinsPage* opsins_ = nullptr;
    opsins::GeneticsPage* genetics_ = nullptr;
    // Where the notebook's pop-up menu last opened, in the notebook's coordinates: items that
    // create a shape put it there.
    QPoint notebook_popup_at_;
};

}  // namespace tessaline::shell
