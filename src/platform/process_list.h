#pragma once
#include <QString>
#include <QStringList>

namespace tessaline::platform {

// The names of the running processes: each one's executable file name without its folder.
class ProcessList {
public:
    virtual ~ProcessList() = default;
    virtual QStringList process_names() = 0;
};

// Reads /proc (or another folder laid out like it): the target of each process's "exe"
// link, else its "comm" (another user's processes hide their link). Processes that end
// during the scan are skipped.
class ProcProcessList : public ProcessList {
public:
    explicit ProcProcessList(QString proc_root = QStringLiteral("/proc"))
        : root_(std::move(proc_root)) {}
    QStringList process_names() override;

private:
    QString root_;
};

// Number of names equal to `program`, letters compared without regard to case.
int count_processes(const QStringList& names, const QString& program);

class FakeProcessList : public ProcessList {
public:
    QStringList process_names() override {
        ++scans;
        return names;
    }
    QStringList names;
    int scans = 0;
};

}  // namespace tessaline::platform
