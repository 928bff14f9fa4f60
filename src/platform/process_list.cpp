/*
 * Scans a /proc-style folder for process directories and reduces each one to a bare program name;
 * count_processes then matches those names against a program without regard to case.
 */
#include "platform/process_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tessaline::platform {

QStringList ProcProcessList::process_names() {
    QStringList names;
    const QDir root(root_);
    const QStringList entries = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        // Only directories named by a number are processes; entries such as "self" are skipped.
        entry.toLongLong(&numeric);
        if (!numeric) continue;
        const QString dir = root.filePath(entry);
        QString target = QFileInfo(dir + QStringLiteral("/exe")).symLinkTarget();
        // A program replaced on disk since it started shows " (deleted)" after its path.
        if (target.endsWith(QLatin1String(" (deleted)"))) target.chop(10);
        QString name = QFileInfo(target).fileName();
        if (name.isEmpty()) {
            // Used when the exe link gives no file name: the first line of comm, read with a
            // bounded length and trimmed of its newline.
            QFile comm(dir + QStringLiteral("/comm"));
            if (comm.open(QIODevice::ReadOnly))
                name = QString::fromUtf8(comm.readLine(64)).trimmed();
        }
        // A process that ended during the scan leaves both sources empty and is dropped.
        if (!name.isEmpty()) names.append(name);
    }
    return names;
}

int count_processes(const QStringList& names, const QString& program) {
    int count = 0;
    for (const QString& n : names)
        if (n.compare(program, Qt::CaseInsensitive) == 0) ++count;
    return count;
}

}  // namespace tessaline::platform
