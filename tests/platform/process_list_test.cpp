#include "platform/process_list.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tessaline::platform {
namespace {

// A folder laid out like /proc: the exe link's file name wins, comm stands in for processes
// whose link cannot be read, and entries that are not processes are skipped.
TEST(ProcProcessList, NamesFromTheExeLinkElseComm) {
    const QTemporaryDir proc;
    auto process = [&](const char* pid, const QString& exe, const QByteArray& comm) {
        const QString dir = proc.filePath(QLatin1String(pid));
        QDir().mkpath(dir);
        if (!exe.isEmpty()) QFile::link(exe, dir + QStringLiteral("/exe"));
        QFile f(dir + QStringLiteral("/comm"));
        f.open(QIODevice::WriteOnly);
        f.write(comm);
    };
    process("12", QStringLiteral("/usr/local/bin/lignee"), "lignee\n");
    process("13", QString(), "LIGNEE\n");
    process("14", QStringLiteral("/opt/old/lignee (deleted)"), "lignee\n");
    process("15", QStringLiteral("/usr/bin/rasmol"), "rasmol\n");
    process("self", QStringLiteral("/usr/bin/lignee"), "lignee\n");
    QDir().mkpath(proc.filePath(QStringLiteral("sys")));
    ProcProcessList list(proc.path());
    QStringList names = list.process_names();
    names.sort();
    EXPECT_EQ(names, (QStringList{"LIGNEE", "lignee", "lignee", "rasmol"}));
    EXPECT_EQ(count_processes(names, QStringLiteral("Lignee")), 3);
    EXPECT_EQ(count_processes(names, QStringLiteral("capteur")), 0);
}

TEST(ProcProcessList, FindsThisTestInTheRealProc) {
    ProcProcessList list;
    const QString self =
        QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName();
    EXPECT_GE(count_processes(list.process_names(), self), 1);
}

}  // namespace
}  // namespace tessaline::platform
