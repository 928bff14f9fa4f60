#pragma once
#include <QString>
#include <functional>

namespace tessaline::core {
class AppState;
}
namespace tessaline::platform {
class DesktopOpener;
class ProgramStarter;
class ProcessList;
class WindowList;
}  // namespace tessaline::platform

namespace tessaline::opsins {

// The programs the opsins, genetics and retina pages hand work to: the RasMol molecule
// viewer with rhodopsin, the genetics program, the two sibling programs, and the closing of
// their windows when Tessaline ends. Every start names its program's own folder as working
// directory; ours never changes. Each action returns an empty text when it went well, else
// a French sentence for a message box.
class ExternalPrograms {
public:
    static constexpr const char* viewer = "rasmol";
    static constexpr const char* structure = "1GZM.pdb";  // found in any letter case
    static constexpr const char* viewer_script = "1GZM.spt";
    static constexpr const char* rhodopsin_page = "1GZM.htm";
    static constexpr const char* genetics = "lignee";
    static constexpr const char* helper_title = "Dizururozo";  // the genetics program's windows

    ExternalPrograms(core::AppState& state, platform::ProgramStarter& starter,
                     platform::ProcessList& processes, platform::WindowList& windows,
                     platform::DesktopOpener& opener);

    // `Rasmol1`, `SpeedButton19`: the viewer with the structure of rhodopsin.
    QString start_viewer();
    // `SpeedButton20`: our page about rhodopsin in the desktop's browser.
    QString open_rhodopsin_page();
    // `SpeedButton18`, `Gntique1`: the genetics program of the data folder, in that folder,
    // with the current language ("1" or "2") as its argument.
    QString start_genetics();
    // Running genetics programs.
    int genetics_count();
    // `SpeedButton23`, `SpeedButton24`: the receptive-field simulator (../cortex/capteur) and
    // the reaction-time test (../reflexe/reflexe) beside the data folder, each in its folder.
    enum class Sibling { capteur, reflexe };
    QString start_sibling(Sibling which);
    // On closing: restores, raises and asks to close every window titled "Dizururozo", then
    // every RasMol window (title containing "RasMol", class rasmol). Returns the requests sent.
    int close_external_windows();

    // Where the structure file may also be: the user's own data folder.
    QString user_data_folder;
    // How a program name is found in PATH (tests replace it).
    std::function<QString(const QString&)> find_executable;

    QString structure_file() const;  // empty when there is none

private:
    QString start(const QString& what, const QString& program, const QString& folder);

    core::AppState& state_;
    platform::ProgramStarter& starter_;
    platform::ProcessList& processes_;
    platform::WindowList& windows_;
    platform::DesktopOpener& opener_;
};

}  // namespace tessaline::opsins
