#pragma once
#include "core/app_state.h"
#include "opsins/external_programs.h"
#include "platform/desktop_opener.h"
#include "platform/process_list.h"
#include "platform/program_starter.h"
#include "platform/window_list.h"

namespace tessaline::opsins {

// What the opsins tests start from: the program state, the desktop's services as fakes (what
// they were asked is recorded) and the external programs over them. Each test sets the data
// folder it needs.
struct FakeDesktop {
    core::AppState state;
    platform::FakeProgramStarter starter;
    platform::FakeProcessList processes;
    platform::FakeWindowList windows;
    platform::FakeDesktopOpener opener;
    ExternalPrograms externals{state, starter, processes, windows, opener};
};

}  // namespace tessaline::opsins
