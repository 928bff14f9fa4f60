/*
 * Starts and stops the programs that work beside this one, through the platform objects passed in
 * for launching, process and window listing and desktop opening. Each action returns an empty
 * string on success or a French message for the user. Paths are built from state_.data_folder; the
 * molecule structure is also looked for in a per-user data folder, and find_executable locates the
 * viewer.
 */
#include "opsins/external_programs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "core/app_state.h"
#include "platform/desktop_opener.h"
#include "platform/process_list.h"
#include "platform/program_starter.h"
#include "platform/window_list.h"

namespace tessaline::opsins {

ExternalPrograms::ExternalPrograms(core::AppState& state, platform::ProgramStarter& starter,
                                   platform::ProcessList& processes, platform::WindowList& windows,
                                   platform::DesktopOpener& opener)
    : user_data_folder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                       QStringLiteral("/tessaline")),
      find_executable([](const QString& name) { return QStandardPaths::findExecutable(name); }),
      state_(state),
      starter_(starter),
      processes_(processes),
      windows_(windows),
      opener_(opener) {}

QString ExternalPrograms::structure_file() const {
    // The application data folder is searched before the user folder, empty settings are skipped,
    // and the first file matching structure, ignoring case, wins.
    for (const QString& folder : {state_.data_folder, user_data_folder}) {
        if (folder.isEmpty()) continue;
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files))
            if (name.compare(QLatin1String(structure), Qt::CaseInsensitive) == 0)
                return dir.absoluteFilePath(name);
    }
    return {};
}

QString ExternalPrograms::start_viewer() {
    const QString program = find_executable(QLatin1String(viewer));
    if (program.isEmpty())
        return QStringLiteral(
            "Le visualiseur de molécules RasMol n'est pas installé sur cet ordinateur.\n"
            "Pour l'installer : sudo apt-get install rasmol\n"
            "(ou, depuis les sources de Tessaline : scripts/install-deps --with-viewer).");
    // The viewer is checked before the structure, so a machine lacking both sees only the install
    // message.
    const QString pdb = structure_file();
    if (pdb.isEmpty())
        return QStringLiteral(
                   "La structure de la rhodopsine (fichier %1) n'est pas installée : elle n'est "
                   "ni dans le dossier des données « %2 » ni dans « %3 ».\n"
                   "Le document « %4 » de ce dossier explique où la trouver et où la placer.")
            .arg(QLatin1String(structure), QDir::toNativeSeparators(state_.data_folder),
                 QDir::toNativeSeparators(user_data_folder), QLatin1String(rhodopsin_page));
    platform::ProgramLaunch launch;
    launch.program = program;
    const QString script = state_.data_folder + QLatin1String(viewer_script);
    // The display script is optional: without it the viewer gets only the structure file.
    if (QFileInfo::exists(script)) launch.arguments << QStringLiteral("-script") << script;
    launch.arguments << pdb;
    launch.working_directory = QFileInfo(pdb).absolutePath();
    // RasMol's GTK interface needs the X11 back end, even on a Wayland desktop.
    launch.environment.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("x11"));
    QString error;
    // The starter's failure text comes back through error and is quoted in the message.
    if (!starter_.start(launch, &error))
        return QStringLiteral("RasMol n'a pas pu être lancé (%1).").arg(error);
    return {};
}

QString ExternalPrograms::open_rhodopsin_page() {
    const QString file = state_.data_folder + QLatin1String(rhodopsin_page);
    if (!QFileInfo(file).isFile())
        return QStringLiteral("Le document « %1 » est introuvable.")
            .arg(QDir::toNativeSeparators(file));
    if (!opener_.open(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath())))
        return QStringLiteral(
                   "Le document « %1 » n'a pas pu être ouvert : aucun programme "
                   "du bureau ne l'a accepté.")
            .arg(QDir::toNativeSeparators(file));
    return {};
}

QString ExternalPrograms::start(const QString& what, const QString& program,
                                const QString& folder) {
    const QFileInfo info(program);
    // A missing or non-executable program is reported here, before any launch is tried.
    if (!info.isFile() || !info.isExecutable())
        return QStringLiteral(
                   "%1 est introuvable : le programme « %2 » n'existe pas ou ne peut "
                   "pas être exécuté.")
            .arg(what, QDir::toNativeSeparators(QDir::cleanPath(program)));
    platform::ProgramLaunch launch;
    launch.program = info.absoluteFilePath();
    // The only argument passed is the current language number.
    launch.arguments << QString::number(state_.langue_courante);
    launch.working_directory = QDir::cleanPath(folder);
    QString error;
    if (!starter_.start(launch, &error))
        return QStringLiteral("%1 n'a pas pu être lancé (%2).").arg(what, error);
    return {};
}

QString ExternalPrograms::start_genetics() {
    return start(QStringLiteral("Le logiciel de génétique"),
                 state_.data_folder + QLatin1String(genetics), state_.data_folder);
}

int ExternalPrograms::genetics_count() {
    return platform::count_processes(processes_.process_names(), QLatin1String(genetics));
}

QString ExternalPrograms::start_sibling(Sibling which) {
    // The relative folder is appended directly to data_folder, so "/x/data/" gives
    // "/x/data/../cortex/capteur", run from "/x/data/../cortex" once cleaned.
    const QString folder =
        state_.data_folder +
        (which == Sibling::capteur ? QStringLiteral("../cortex") : QStringLiteral("../reflexe"));
    const QString program =
        which == Sibling::capteur ? QStringLiteral("/capteur") : QStringLiteral("/reflexe");
    const QString what = which == Sibling::capteur
                             ? QStringLiteral("Le simulateur de champ récepteur")
                             : QStringLiteral("Le test de temps de réaction");
    return start(what, folder + program, folder);
}

int ExternalPrograms::close_external_windows() {
    const QList<platform::TopLevelWindow> list = windows_.windows();
    int requests = 0;
    // Each window is restored and raised before the close request, and every request is counted
    // whether or not the window then closes.
    auto close = [&](const platform::TopLevelWindow& w) {
        windows_.restore(w.id);
        windows_.raise(w.id);
        windows_.close(w.id);
        ++requests;
    };
    // Helper windows match by title alone; viewer windows need both "RasMol" in the title and the
    // viewer's window class, so other windows mentioning RasMol are left alone.
    for (const auto& w : list)
        if (w.title.contains(QLatin1String(helper_title))) close(w);
    for (const auto& w : list)
        if (w.title.contains(QLatin1String("RasMol")) &&
            w.window_class.compare(QLatin1String(viewer), Qt::CaseInsensitive) == 0)
            close(w);
    // A window passing both tests is closed and counted twice.
    return requests;
}

}  // namespace tessaline::opsins
