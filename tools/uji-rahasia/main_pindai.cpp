// Test-only: the last step of `make test`. Reads the needles that the bridge
// and the tool recorded (see rekam.hpp), then requires that none of those
// secrets appears in anything the run left behind: every file of the
// recording folder (suite outputs, messages and replies, standard error,
// console logs, copied data folders) and of the other folders named, and
// every cell of every database in the copied data folders, opened with its
// recorded key. The only lines allowed to show a secret are the recorded
// replies whose job is to deliver a recovery code ("izin" needles); the only
// cell allowed to hold one is the stored backup code.
//   lumbira-pindai-rahasia FOLDER-REKAMAN [FOLDER-LAIN...]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "db/buka.hpp"
#include "pindai.hpp"
#include "rekam.hpp"

namespace fs = std::filesystem;
using namespace lumbira;
using namespace lumbira::uji::rahasia;

namespace {

std::string baca(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::optional<std::string> dari_hex(std::string_view h) {
    if (h.size() != 64) return std::nullopt;
    std::string b;
    for (std::size_t i = 0; i < h.size(); i += 2) {
        auto nilai = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            return -1;
        };
        int a = nilai(h[i]), z = nilai(h[i + 1]);
        if (a < 0 || z < 0) return std::nullopt;
        b += static_cast<char>(a * 16 + z);
    }
    return b;
}

struct Jarum {
    std::vector<Rahasia> rahasia;
    std::set<std::string> izin;
    std::size_t berkas = 0;
    // The keys each process recorded, by its id (the name before .jarum).
    std::map<std::string, std::vector<Rahasia>> kunci_proses;
};

void tambah_unik(std::vector<Rahasia>& v, Rahasia r) {
    for (const auto& x : v)
        if (x == r) return;
    v.push_back(std::move(r));
}

Jarum baca_jarum(const fs::path& folder) {
    Jarum j;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (!e.is_regular_file() || e.path().extension() != ".jarum") continue;
        ++j.berkas;
        std::istringstream s(baca(e.path()));
        std::string baris;
        while (std::getline(s, baris)) {
            auto sp = baris.find(' ');
            if (sp == std::string::npos || baris[0] == '#') continue;
            std::string jenis = baris.substr(0, sp), nilai = baris.substr(sp + 1);
            if (jenis == "kunci") {
                if (auto b = dari_hex(nilai)) {
                    tambah_unik(j.rahasia, {Jenis::Kunci, *b});
                    tambah_unik(j.kunci_proses[e.path().stem().string()], {Jenis::Kunci, *b});
                }
            } else if (jenis == "pin") {
                tambah_unik(j.rahasia, {Jenis::Pin, nilai});
            } else if (jenis == "kode") {
                tambah_unik(j.rahasia, {nilai.size() == 12 ? Jenis::KodePin : Jenis::KodeBackup, nilai});
            } else if (jenis == "izin") {
                j.izin.insert(nilai);
            }
        }
    }
    return j;
}

std::string_view pangkas(std::string_view t) {
    while (!t.empty() && (t.back() == '\r' || t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    return t;
}

struct Laporan {
    std::size_t bocor = 0;
    std::size_t diizinkan = 0;
    std::size_t berkas = 0;
    std::size_t byte = 0;
    std::size_t database = 0;
    std::size_t gagal = 0;
};

void pindai_berkas(const fs::path& p, const Pemindai& pemindai, const Jarum& j, Laporan& lap) {
    std::string isi = baca(p);
    ++lap.berkas;
    lap.byte += isi.size();
    for (const auto& t : pemindai.cari(isi)) {
        std::size_t awal = isi.rfind('\n', t.posisi);
        awal = awal == std::string::npos ? 0 : awal + 1;
        std::size_t akhir = isi.find('\n', t.posisi);
        if (akhir == std::string::npos) akhir = isi.size();
        std::string_view baris = pangkas(std::string_view(isi).substr(awal, akhir - awal));
        if (baris.starts_with("< ")) baris.remove_prefix(2);
        if (j.izin.contains(std::string(baris))) {
            ++lap.diizinkan;
            continue;
        }
        ++lap.bocor;
        std::size_t no = 1;
        for (std::size_t i = 0; i < awal; ++i) no += isi[i] == '\n';
        const auto& r = pemindai.daftar()[t.rahasia];
        std::printf("RAHASIA TERLIHAT: %s baris %zu: %s %s\n", p.c_str(), no, std::string(nama_jenis(r.jenis)).c_str(),
                    samarkan(r).c_str());
    }
}

bool nama_database(const fs::path& p) {
    auto n = p.filename().string();
    return n == "lumbira.db" || (n.starts_with("lumbira.db.") && n.ends_with(".bak"));
}

// A database of a copied data folder, opened with the key recorded beside
// it or, failing that, any key of the run.
void pindai_salinan(const fs::path& p, const Jarum& j, const Pemindai& pemindai, Laporan& lap) {
    std::vector<Rahasia> kunci;
    if (auto it = j.kunci_proses.find(p.parent_path().stem().string()); it != j.kunci_proses.end()) kunci = it->second;
    for (const auto& r : j.rahasia)
        if (r.jenis == Jenis::Kunci) tambah_unik(kunci, r);
    for (const auto& r : kunci) {
        db::KunciDatabase k;
        std::copy(r.nilai.begin(), r.nilai.end(), k.byte.begin());
        auto kon = db::buka_dengan_kunci(p, k);
        if (!kon) continue;
        ++lap.database;
        auto temuan = pindai_database(*kon, pemindai);
        if (!temuan) {
            ++lap.gagal;
            std::printf("GAGAL MEMINDAI %s: %s\n", p.c_str(), temuan.error().pesan().c_str());
            return;
        }
        for (const auto& t : *temuan) {
            ++lap.bocor;
            const auto& rh = pemindai.daftar()[t.temuan.rahasia];
            std::printf("RAHASIA TERSIMPAN: %s tabel %s kolom %s baris %zu: %s %s\n", p.c_str(), t.tabel.c_str(),
                        t.kolom.c_str(), t.baris, std::string(nama_jenis(rh.jenis)).c_str(), samarkan(rh).c_str());
        }
        return;
    }
    // Only the live file must open: a safety copy of an older step may be
    // keyed otherwise (a restore's replaced data keeps the local key, but
    // a foreign file put there by a test need not).
    if (p.filename() == "lumbira.db") {
        ++lap.gagal;
        std::printf("GAGAL MEMBUKA %s dengan kunci mana pun yang terekam\n", p.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Pemakaian: lumbira-pindai-rahasia FOLDER-REKAMAN [FOLDER-LAIN...]\n");
        return 2;
    }
    auto mulai = std::chrono::steady_clock::now();
    const fs::path rekaman = argv[1];
    std::error_code ec;
    if (!fs::is_regular_file(rekaman / uji::rekam::PENANDA, ec)) {
        std::printf("pindai-rahasia: %s bukan folder rekaman uji\n", rekaman.c_str());
        return 1;
    }
    Jarum j = baca_jarum(rekaman);
    std::vector<Rahasia> kunci;
    std::size_t pin = 0, kode = 0;
    for (const auto& r : j.rahasia) {
        if (r.jenis == Jenis::Kunci) kunci.push_back(r);
        else if (r.jenis == Jenis::Pin) ++pin;
        else ++kode;
    }
    // A run that recorded nothing proves nothing.
    if (j.berkas == 0 || kunci.empty()) {
        std::printf("pindai-rahasia: tidak ada rekaman kunci di %s (perekam tidak berjalan?)\n", rekaman.c_str());
        return 1;
    }
    Pemindai pemindai(j.rahasia);
    Laporan lap;
    // A copy opened with another process's key first fails by design; the
    // engine need not say so on stderr each time.
    if (auto senyap = db::Koneksi::buka(":memory:")) (void)senyap->jalankan("PRAGMA cipher_log_level = NONE;");

    std::vector<fs::path> akar{rekaman};
    for (int i = 2; i < argc; ++i)
        if (fs::exists(argv[i], ec)) akar.emplace_back(argv[i]);
    for (const auto& a : akar) {
        for (auto it = fs::recursive_directory_iterator(a, fs::directory_options::skip_permission_denied, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            const auto& p = it->path();
            if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
            if (p.extension() == ".jarum" || p.filename() == uji::rekam::PENANDA) continue;
            pindai_berkas(p, pemindai, j, lap);
            if (nama_database(p) && p.parent_path().extension() == ".data") pindai_salinan(p, j, pemindai, lap);
        }
    }
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - mulai).count();
    std::printf(
        "pindai-rahasia: %zu kunci, %zu PIN, %zu kode dari %zu proses; %zu berkas (%.1f MB), %zu database; %zu "
        "jawaban penyampai kode diizinkan; %zu temuan, %zu gagal (%lld ms)\n",
        kunci.size(), pin, kode, j.berkas, lap.berkas, static_cast<double>(lap.byte) / 1e6, lap.database,
        lap.diizinkan, lap.bocor, lap.gagal, static_cast<long long>(ms));
    return lap.bocor == 0 && lap.gagal == 0 ? 0 : 1;
}
