#pragma once

#include <functional>

class Window1;

namespace program {

// The whole program as a start runs it: the command line, the one running
// copy per preferences folder, App and the event loop; returns the exit code.
// `beforeShow`, when set, sees the main window just before it is first shown
// (the start-up benchmark watches for its first paint there).
int run(int argc, char* argv[], const std::function<void(Window1*)>& beforeShow = {});

} // namespace program
