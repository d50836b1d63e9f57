// The program's start: the shell assembled in a fixed order, the setup hook,
// the dispatcher, the context built on its own 8 MiB thread, then the event
// loop on the main thread.
#pragma once

namespace lumbira::app {

// Returns when the application has ended, with the process's exit code.
int jalankan_aplikasi(int argc, char** argv);

}  // namespace lumbira::app
