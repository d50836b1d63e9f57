// Wire form of the cash book (BukuKas with its rows and ARKAS lines).
#pragma once

#include <string>

#include "commands/argumen.hpp"
#include "repo/transaksi.hpp"

namespace lumbira::perintah {

// The book is written straight to compact JSON text while it is read: a
// busy month holds thousands of rows, and building a JSON value first would
// cost several times the database work. One row as that writer puts it.
std::string tulis_baris_buku(const repo::transaksi::BarisBuku& b);

}  // namespace lumbira::perintah
