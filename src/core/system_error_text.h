#pragma once
#include <QString>

class QFileDevice;

namespace tessaline::core {

// A file error as the system reported it, in French. Qt and the C library give these texts in
// English whatever the program's language ("No such file or directory"), and our messages quote
// them; texts the table does not know (already French, or rare) are returned unchanged.
QString french_system_error(const QString& system_text);
// The last error of `file` (QFile, QSaveFile), in French.
QString french_system_error(const QFileDevice& file);

}  // namespace tessaline::core
