// Wire form of the cash book (BukuKas with its rows and ARKAS lines).
#pragma once

#include <string>

#include "commands/argumen.hpp"
#include "repo/transaksi.hpp"

namespace lumbira::perintah {

ojson enkode_buku_kas(const repo::transaksi::BukuKas& b);
// The same object written straight to compact JSON text, byte for byte what
// enkode_buku_kas(b).dump() gives: a busy month holds thousands of rows, and
// building the DOM first would cost several times the database work.
std::string tulis_buku_kas(const repo::transaksi::BukuKas& b);

}  // namespace lumbira::perintah
