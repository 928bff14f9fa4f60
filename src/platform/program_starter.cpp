/*
 * Starts a program detached through QProcess, with an optional working directory and extra
 * environment variables. On failure it reports QProcess's own error string.
 */
#include "platform/program_starter.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace tessaline::platform {

bool SystemProgramStarter::start(const ProgramLaunch& launch, QString* error) {
    QProcess process;
    process.setProgram(launch.program);
    process.setArguments(launch.arguments);
    if (!launch.working_directory.isEmpty()) process.setWorkingDirectory(launch.working_directory);
    if (!launch.environment.isEmpty()) {
        // Starting from the system environment means the map adds or overrides variables instead
        // of replacing the whole environment.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (auto it = launch.environment.cbegin(); it != launch.environment.cend(); ++it)
            env.insert(it.key(), it.value());
        process.setProcessEnvironment(env);
    }
    // The detached child keeps running after this local QProcess is destroyed.
    if (process.startDetached()) return true;
    if (error) *error = process.errorString();
    return false;
}

}  // namespace tessaline::platform
