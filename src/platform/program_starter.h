#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

namespace tessaline::platform {

// Starts an outside program and leaves it running on its own. The program and its arguments
// are passed as a list, never through a shell, so no file or caption can inject a command.
struct ProgramLaunch {
    QString program;  // absolute path, or a name looked up in PATH
    QStringList arguments;
    QString working_directory;           // empty: the program inherits ours
    QMap<QString, QString> environment;  // added to (or replacing in) ours
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // True when the program was started; otherwise `error` says why, in French.
    virtual bool start(const ProgramLaunch& launch, QString* error) = 0;
};

// QProcess::startDetached: our own working directory never changes.
class SystemProgramStarter : public ProgramStarter {
public:
    bool start(const ProgramLaunch& launch, QString* error) override;
};

// Records the launches; answers `accept`.
class FakeProgramStarter : public ProgramStarter {
public:
    bool start(const ProgramLaunch& launch, QString* error) override {
        launches.append(launch);
        if (!accept && error) *error = QStringLiteral("refusé");
        return accept;
    }
    QList<ProgramLaunch> launches;
    bool accept = true;
};

}  // namespace tessaline::platform
