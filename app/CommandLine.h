#pragma once

#include <optional>

namespace commandline {

// Reads the arguments before any window system is touched, so that --help
// and --version work without a display. Returns the exit code when the
// program should end here (0 after --help or --version, 2 after a one-line
// error on standard error for anything else), nothing when the game starts.
std::optional<int> handle(int argc, char* argv[]);

} // namespace commandline
