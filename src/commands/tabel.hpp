// The fixed table of commands. Each subsystem's handler file exports its
// own rows; tabel.cpp joins them. Names match byte for byte.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "commands/konteks.hpp"

namespace lumbira::perintah {

using Penangan = Jawaban (*)(Panggilan&);

struct EntriPerintah {
    std::string_view nama;
    Penangan penangan;
};

// Rows per subsystem (one function per handler file).
std::span<const EntriPerintah> perintah_database();  // info_database
std::span<const EntriPerintah> perintah_sekolah();   // subsystem 4
std::span<const EntriPerintah> perintah_anggaran();  // subsystem 5
std::span<const EntriPerintah> perintah_transaksi(); // subsystem 6
std::span<const EntriPerintah> perintah_spj();       // subsystem 7
std::span<const EntriPerintah> perintah_cetak();     // subsystem 8
std::span<const EntriPerintah> perintah_pin();       // subsystem 9, the lock
std::span<const EntriPerintah> perintah_backup();    // subsystem 9, backups

// Every handler file's rows, in lookup order.
using BagianPerintah = std::span<const EntriPerintah> (*)();
std::span<const BagianPerintah> semua_bagian();

// The handler for a command name, or null when it is not a command.
Penangan cari_penangan(std::string_view nama);

// Runs a command: nullopt when the name is not a command (the caller then
// answers with teks_tidak_ditemukan).
std::optional<Jawaban> arahkan_perintah(Panggilan& p);

// "Command {name} not found"
std::string teks_tidak_ditemukan(std::string_view nama);

}  // namespace lumbira::perintah
