// Restarting the program in place. The program's path is read once at start,
// because after an update has replaced the file /proc/self/exe names the old,
// deleted image; restarting must run the new one.
#pragma once

#include <string>

namespace lumbira::platform {

// Records the program file and the arguments it was started with.
void catat_program(int argc, char** argv);
// The program file as it was when the process started.
const std::string& jalur_program();

// Replaces this process with a fresh start of the program file; returns
// only on failure, with the reason.
std::string mulai_ulang();

}  // namespace lumbira::platform
