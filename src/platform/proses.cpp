// Restarting the program in place, from the path read at start, so that a restart after
// an update runs the new program and not the replaced one.
#include "platform/proses.hpp"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace lumbira::platform {

namespace {
std::string program;
std::vector<std::string> argumen;
}  // namespace

void catat_program(int argc, char** argv) {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) program.assign(buf, static_cast<std::size_t>(n));
    argumen.assign(argv, argv + argc);
}

const std::string& jalur_program() { return program; }

std::string mulai_ulang() {
    const std::string& p = program.empty() ? std::string("/proc/self/exe") : program;
    if (::access(p.c_str(), X_OK) != 0) return "program tidak bisa dijalankan: " + std::string(std::strerror(errno));
    std::vector<char*> av;
    for (auto& a : argumen) av.push_back(a.data());
    if (av.empty()) av.push_back(const_cast<char*>(p.c_str()));
    av.push_back(nullptr);
    ::execv(p.c_str(), av.data());
    return "program tidak bisa dimulai ulang: " + std::string(std::strerror(errno));
}

}  // namespace lumbira::platform
