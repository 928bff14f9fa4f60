#pragma once
#include <QString>
#include <QStringList>

namespace tessaline::shell {

// data_folder from the working directory: append one separator, then drop the first doubled
// separator, so that a root directory gives a single one ("/" stays "/", "/home/x" -> "/home/x/").
QString data_folder_from(const QString& working_directory, QChar separator = QLatin1Char('/'));

// Files whose presence marks a folder as holding the program's default data.
QStringList default_data_files();

// True when `folder` holds at least one of the default data files.
bool holds_default_data(const QString& folder);

// The folder the program should run in: the working directory when it holds default data,
// otherwise the first candidate (installed data folders) that does; the working directory when
// none does, so that the missing files are reported as usual.
QString choose_data_folder(const QString& working_directory, const QStringList& installed);

}  // namespace tessaline::shell
