/*
 * Decides where the program's data lives by probing folders for any one of a fixed list of default
 * files, and builds the data folder path string from the working directory.
 */
#include "shell/data_location.h"

#include <QDir>
#include <QFileInfo>

namespace tessaline::shell {

QStringList default_data_files() {
    return {QStringLiteral("trois_reels2.con"), QStringLiteral("opt_aleat.coul"),
            QStringLiteral("DiagCIE4.jpg"),     QStringLiteral("pastilles2.txt"),
            QStringLiteral("langue.txt"),       QStringLiteral("aide_en_ligne.txt")};
}

bool holds_default_data(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : default_data_files())
        if (QFileInfo(dir.filePath(name)).isFile()) return true;
    return false;
}

QString choose_data_folder(const QString& working_directory, const QStringList& installed) {
    // The working directory wins over the installed candidates, which are tried in the order
    // given.
    if (holds_default_data(working_directory)) return working_directory;
    for (const QString& candidate : installed)
        if (holds_default_data(candidate)) return candidate;
    return working_directory;
}

QString data_folder_from(const QString& working_directory, QChar separator) {
    QString folder = working_directory + separator;
    const QString doubled = QString(separator) + separator;
    const qsizetype at = folder.indexOf(doubled);
    if (at >= 0) folder.remove(at, 1);
    return folder;
}

}  // namespace tessaline::shell
