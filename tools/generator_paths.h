#pragma once
#include <QDir>
#include <QString>

namespace tessaline::tools {

// The reference data kept in the tree (tools/sources), used when no other folder is given
// or the given one does not exist.
inline QString sources_dir_or_default(const QString& given) {
    if (!given.isEmpty() && QDir(given).exists()) return given;
    return QStringLiteral(TESSALINE_TOOLS_SOURCES);
}

}  // namespace tessaline::tools
