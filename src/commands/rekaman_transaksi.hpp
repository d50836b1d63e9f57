// Wire form of the cash book (BukuKas with its rows and ARKAS lines).
#pragma once

#include "commands/argumen.hpp"
#include "repo/transaksi.hpp"

namespace lumbira::perintah {

ojson enkode_buku_kas(const repo::transaksi::BukuKas& b);

}  // namespace lumbira::perintah
