// Copying a file so that a failure names its real cause. The standard
// library's copy reports a write cut short by a full disk as a plain I/O
// error, which the treasurer would read as a broken flash drive; here a
// full disk stays a full disk.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>

#include "dasar/galat.hpp"

namespace lumbira::db {

// Writes one piece of a copy as write(2) does: the bytes taken, or -1 with
// errno set. Tests hand in a disk that fills up or breaks part way.
using TulisBerkas = std::function<ssize_t(int fd, const void* data, std::size_t n)>;

// Copies `asal` to `tujuan`: replacing a file of that name (`timpa`), or
// only where there is none (File with EEXIST otherwise). A write that takes
// no byte is a full disk. On failure no part of the copy is left under
// `tujuan`. The copy is not flushed: callers that need it on the disk
// flush it and its folder.
[[nodiscard]] Hasil<void> salin_berkas(const std::filesystem::path& asal, const std::filesystem::path& tujuan,
                                       bool timpa, const TulisBerkas* tulis = nullptr);

}  // namespace lumbira::db
