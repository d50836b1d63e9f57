// Log records of the back end: level, target (the module) and text. The
// program writes them to standard error; tests install their own sink.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lumbira::log {

enum class Tingkat { Info, Peringatan, Galat };

using Penampung = std::function<void(Tingkat, std::string_view target, std::string_view teks)>;

void tulis(Tingkat t, std::string_view target, std::string_view teks);
// Replaces the sink; returns the previous one. An empty sink restores stderr.
Penampung pasang_penampung(Penampung p);

inline void info(std::string_view target, std::string_view teks) { tulis(Tingkat::Info, target, teks); }
inline void galat(std::string_view target, std::string_view teks) { tulis(Tingkat::Galat, target, teks); }

}  // namespace lumbira::log
