// The crash test: real saves through lumbira-perintah --baris, each process
// killed with SIGKILL at a random moment, the data folder then reopened
// through the application's own opening path and required to hold every
// save that was answered as done and no half of any save.
//
//   lumbira-uji-tabrakan [--benih N] [--kali N] [--operasi A,B,...] [--perintah PATH] [--simpan] [--rinci]
//
//   --benih N    seed of every random choice (printed at the start; give it
//                again to replay a failing run: the same data, the same delays)
//   --kali N     kills per operation (default 12, 8 for backup and restore:
//                a hundred in all)
//   --operasi    only these operations (each has its own random stream, so
//                one operation replays alone with the same seed)
//   --simpan     keep the temporary folders
//   --rinci      one line per kill: its moment and what it left
//
// Per operation: its data folder is set up without kills; one calibration
// run records when each reply of the operation's requests comes (from
// writing them; from the start of the process for the operations that kill
// during opening) and which file events happen in the watched folders; then
// each run writes the requests and kills at a moment chosen by pilih_jeda
// (within one request's share of the time, towards its end, or just after
// one of the file events), the timings following the runs that end before
// their kill. Every complete reply line still in the pipe counts as
// answered. Any refusal of a request is a failure too: the requests are
// valid, so a refusal after an earlier kill means that kill left something
// behind.
//
//   operation    requests of a run                      what a kill must leave
//   folder_baru  first start on an empty folder + setup  every table's row count as before or after the setup
//   data_induk   BOSP team, employee, profile, team      each save all or nothing, none answered lost
//   rkas         two RKAS replacing the year's plan      one whole plan (all items of one file)
//   transaksi    four rows, half with a new code         each row with its code, none answered lost
//   impor        cancel, ARKAS January, cancel           each batch whole, cancelled whole or not at all
//   spj          two full SPJ saves over earlier ones    every child list of one save, none mixed
//   backup       a backup over one of three names        at the target no file or a whole, checked backup;
//                                                        after the answer, the answered one
//   pulih        check a backup, restore it              exactly the old or exactly the new data
//   pulih_rusak  the same onto a damaged data file       the damaged file in place, or the backup's data
//                                                        with the damaged file kept aside; never neither
//   log_asing    a start beside another installation's   the data file byte for byte, the log in place or
//                -wal                                    kept aside, every row of the data
//   migrasi      first start on an older schema          every row of the old data, the full schema
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "dasar/log.hpp"
#include "db/buka.hpp"
#include "db/kunci.hpp"
#include "migrasi_bantuan.hpp"
#include "platform/acak.hpp"
#include "repo/backup.hpp"
#include "sekolah_contoh.hpp"
#include "spj_bantuan.hpp"
#include "tabrakan/periksa.hpp"
#include "tabrakan/proses.hpp"

using namespace lumbira;
using namespace lumbira::uji::tabrakan;
using perintah::json;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t PAGU_RKAS_EMAS = 29675000;
constexpr const char* NPSN = "20512345";  // the school of setup_sah()

// ---- plumbing ----

// A success reply's value (a refusal fails the run).
struct Jawab {
    json nilai;
};

struct Konteks {
    fs::path alat;
    fs::path dasar;  // temporary root of this run
    fs::path log;    // the tool's standard error
    std::unique_ptr<platform::PelindungData> pelindung = platform::buat_pelindung_keyring();
};

json minta(const std::string& perintah, json argumen = json::object()) {
    return {{"perintah", perintah}, {"argumen", std::move(argumen)}};
}

std::string teks_permintaan(const std::vector<json>& daftar) {
    std::string t;
    for (const auto& p : daftar) t += p.dump() + "\n";
    return t;
}

Jawab baca_jawab(const std::string& baris, const json& permintaan) {
    json j;
    try {
        j = json::parse(baris);
    } catch (const std::exception&) {
        throw Gagal("jawaban bukan JSON: " + baris.substr(0, 200));
    }
    if (j.contains("galat"))
        throw Gagal(permintaan["perintah"].get<std::string>() + " ditolak: " + j["galat"].dump());
    if (!j.contains("hasil")) throw Gagal("jawaban tanpa hasil: " + baris.substr(0, 200));
    return {j["hasil"]};
}

// Runs requests without a kill; every one must succeed.
std::vector<Jawab> panggil(Konteks& kt, const fs::path& data, const std::vector<json>& daftar) {
    Proses p(kt.alat, data, kt.log);
    p.tulis(teks_permintaan(daftar));
    std::vector<Jawab> hasil;
    auto batas = Jam::now() + std::chrono::seconds(120);
    for (const auto& m : daftar) {
        auto b = p.baca_baris(batas);
        if (!b) throw Gagal("tidak ada jawaban untuk " + m["perintah"].get<std::string>());
        hasil.push_back(baca_jawab(*b, m));
    }
    p.selesai(batas);
    return hasil;
}

json baca_json(const fs::path& p) {
    std::ifstream f(p);
    if (!f) throw Gagal("tidak bisa membaca " + p.string());
    std::stringstream ss;
    ss << f.rdbuf();
    return json::parse(ss.str());
}

// A golden record of tests/data, for this school and fund source.
json emas(const char* nama, std::int64_t sumber) {
    json d = baca_json(fs::path(LUMBIRA_SUMBER) / "tests/data" / nama);
    d["sumberDanaId"] = sumber;
    d["kepala"]["npsn"] = NPSN;
    return d;
}

// "<awalan><angka><akhiran>" -> angka
int tanda_dari(const std::string& s, const std::string& awalan, const std::string& akhiran = "") {
    if (!s.starts_with(awalan) || !s.ends_with(akhiran) || s.size() <= awalan.size() + akhiran.size())
        throw Gagal("nilai tak dikenal \"" + s + "\" (harap " + awalan + "N" + akhiran + ")");
    return std::stoi(s.substr(awalan.size(), s.size() - awalan.size() - akhiran.size()));
}

std::string t(int tanda) { return "T" + std::to_string(tanda); }

std::map<std::string, std::int64_t> hitung_semua(db::Koneksi& k) {
    std::map<std::string, std::int64_t> r;
    for (const auto& tabel : daftar_teks(k, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"))
        r[tabel] = angka(k, "SELECT count(*) FROM \"" + tabel + "\"");
    return r;
}

std::string beda_hitungan(const std::map<std::string, std::int64_t>& a, const std::map<std::string, std::int64_t>& b) {
    std::string s;
    for (const auto& [tabel, n] : a) {
        auto i = b.find(tabel);
        std::int64_t m = i == b.end() ? -1 : i->second;
        if (m != n) s += " " + tabel + " " + std::to_string(n) + "/" + std::to_string(m);
    }
    for (const auto& [tabel, n] : b)
        if (!a.contains(tabel)) s += " " + tabel + " -/" + std::to_string(n);
    return s;
}

// The school of setup_sah() and its 2026 fund source; answers the fund's id.
std::int64_t siapkan_sekolah(Konteks& kt, const fs::path& data) {
    auto j = panggil(kt, data,
                     {minta("simpan_setup_awal", {{"data", uji::sekolah::setup_sah()}}),
                      minta("simpan_sumber_dana", {{"data",
                                                    {{"tahun", 2026},
                                                     {"nama", "BOSP Reguler"},
                                                     {"jenis", "bos"},
                                                     {"skema", "reguler"},
                                                     {"pagu", PAGU_RKAS_EMAS},
                                                     {"saldoAwalTunai", 0},
                                                     {"saldoAwalBank", 0}}}})});
    return j[1].nilai.get<std::int64_t>();
}

json belanja(std::int64_t sumber, const std::string& uraian, const std::string& tanggal = "2026-08-14") {
    return {{"sumberDanaId", sumber}, {"tanggal", tanggal},        {"jenis", "belanja"},
            {"kas", "tunai"},         {"nominal", 1500000},        {"uraian", uraian},
            {"kodeRekening", "5.1.02.01.01.0024"}};
}

// ---- the operations ----

std::string baca(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), {});
}

class Skenario {
public:
    explicit Skenario(Konteks& kt) : kt_(kt) {}
    virtual ~Skenario() = default;
    virtual std::string nama() const = 0;
    virtual void siapkan() {}
    // Killed from the start of the process (opening included), not after a
    // first reply.
    virtual bool dingin() const { return false; }
    // Kills of a default run: the slow operations (a key derivation or
    // several per request) get fewer, so the whole run stays short.
    virtual int kali_bawaan() const { return 12; }
    // Before the process starts.
    virtual void sebelum(std::mt19937_64&) {}
    // Runs with another key measure their duration apart.
    virtual std::string kunci_kalibrasi() const { return ""; }
    // The data folder of the next run.
    virtual fs::path folder() const { return f_; }
    // Where its file events are watched.
    virtual std::vector<fs::path> folder_diamati() const { return {folder()}; }
    virtual std::vector<json> rencana(std::mt19937_64& acak) = 0;
    // After the run, with the replies to the first requests. Answers whether
    // the first unanswered request's save is in the data (none: all were
    // answered, or it cannot be told).
    virtual std::optional<bool> periksa(const std::vector<Jawab>& jawab) = 0;

protected:
    Konteks& kt_;
    fs::path f_;
};

// First start on an empty folder with the setup sent at once: the database,
// its key and every schema step are made while the kill may land.
class FolderBaru : public Skenario {
public:
    using Skenario::Skenario;
    std::string nama() const override { return "folder_baru"; }
    bool dingin() const override { return true; }
    void siapkan() override {
        buka_dan_periksa(kt_.dasar / "folder-kosong", *kt_.pelindung, [&](db::Koneksi& k) { kosong_ = hitung_semua(k); });
    }
    // The empty folder exists, so its file events can be watched; to the
    // application it is the same as a missing one.
    void sebelum(std::mt19937_64&) override {
        f_ = kt_.dasar / ("folder-baru-" + std::to_string(n_++));
        fs::create_directories(f_);
    }
    std::vector<json> rencana(std::mt19937_64&) override {
        return {minta("simpan_setup_awal", {{"data", uji::sekolah::setup_sah()}})};
    }
    std::optional<bool> periksa(const std::vector<Jawab>& jawab) override {
        std::map<std::string, std::int64_t> h;
        buka_dan_periksa(f_, *kt_.pelindung, [&](db::Koneksi& k) {
            h = hitung_semua(k);
            if (h != kosong_ && angka(k, "SELECT count(*) FROM pejabat WHERE nama IN ('Siti Aminah', 'Budi Santoso')") != 2)
                throw Gagal("setup tersimpan tanpa kedua pejabatnya");
        });
        if (!penuh_) {
            if (jawab.empty()) throw Gagal("putaran kalibrasi tanpa jawaban");
            penuh_ = h;
        }
        fs::remove_all(f_);
        if (!jawab.empty()) {
            if (h != *penuh_) throw Gagal("setup dijawab tersimpan, tetapi jumlah baris:" + beda_hitungan(*penuh_, h));
            return std::nullopt;
        }
        if (h == *penuh_) return true;
        if (h == kosong_) return false;
        throw Gagal("setup setengah jadi: jumlah baris bukan sebelum maupun sesudah (sesudah/kini:" +
                    beda_hitungan(*penuh_, h) + "; sebelum/kini:" + beda_hitungan(kosong_, h) + ")");
    }

private:
    int n_ = 0;
    std::map<std::string, std::int64_t> kosong_;
    std::optional<std::map<std::string, std::int64_t>> penuh_;
};

// Master data: the BOSP team (its members rewritten), an employee, the
// school profile, the team again.
class DataInduk : public Skenario {
public:
    using Skenario::Skenario;
    std::string nama() const override { return "data_induk"; }
    void siapkan() override {
        f_ = kt_.dasar / "data-induk";
        panggil(kt_, f_, {minta("simpan_setup_awal", {{"data", uji::sekolah::setup_sah()}})});
    }

    static int jumlah_anggota(int tanda) { return 1 + tanda % 4; }

    std::vector<json> rencana(std::mt19937_64&) override {
        kirim_.clear();
        std::vector<json> r;
        for (const char* jenis : {"tim", "pegawai", "profil", "tim"}) {
            int tanda = ++tanda_;
            kirim_.push_back({jenis, tanda});
            const std::string s = jenis;
            if (s == "tim") {
                tim_.insert(tanda);
                json anggota = json::array();
                for (int j = 1; j <= jumlah_anggota(tanda); ++j)
                    anggota.push_back({{"nama", "Anggota " + t(tanda) + " #" + std::to_string(j)},
                                       {"nip", nullptr},
                                       {"unsur", nullptr},
                                       {"jabatanTim", "Anggota"}});
                r.push_back(minta("simpan_tim_bosp", {{"data",
                                                       {{"tahun", 2025},
                                                        {"nomorSk", "421/" + std::to_string(tanda) + "/SD/2025"},
                                                        {"tanggalSk", "2025-01-06"},
                                                        {"menimbang", "a. bahwa perlu dibentuk tim"},
                                                        {"mengingat", "UU 20/2003"},
                                                        {"memperhatikan", nullptr},
                                                        {"tugas", "Tugas " + t(tanda)},
                                                        {"anggota", anggota}}}}));
            } else if (s == "pegawai") {
                pegawai_.insert(tanda);
                r.push_back(minta("simpan_pegawai", {{"data", {{"nama", "Pegawai " + t(tanda)}, {"jabatan", "Guru"}}}}));
            } else {
                profil_.insert(tanda);
                json p = uji::sekolah::profil_sah();
                p["alamat"] = "Jl. Tabrakan " + t(tanda);
                r.push_back(minta("simpan_profil_sekolah", {{"data", p}}));
            }
        }
        return r;
    }

    std::optional<bool> periksa(const std::vector<Jawab>& jawab) override {
        for (std::size_t i = 0; i < jawab.size(); ++i) {
            const auto& [jenis, tanda] = kirim_[i];
            if (jenis == "tim") tim_dijawab_ = tanda;
            else if (jenis == "profil") profil_dijawab_ = tanda;
            else pegawai_dijawab_.insert(tanda);
        }
        int tim = 0, profil = 0;
        std::set<int> pegawai;
        buka_dan_periksa(f_, *kt_.pelindung, [&](db::Koneksi& k) {
            if (angka(k, "SELECT count(*) FROM tim_bosp WHERE tahun = 2025") > 0) {
                tim = tanda_dari(teks(k, "SELECT tugas FROM tim_bosp WHERE tahun = 2025"), "Tugas T");
                std::vector<std::string> harap;
                for (int j = 1; j <= jumlah_anggota(tim); ++j) harap.push_back("Anggota " + t(tim) + " #" + std::to_string(j));
                auto ada = daftar_teks(k, "SELECT nama FROM tim_bosp_anggota WHERE tahun = 2025 ORDER BY urutan");
                if (ada != harap)
                    throw Gagal("Tim BOSP " + t(tim) + " dengan " + std::to_string(ada.size()) +
                                " anggota yang bukan miliknya (harap " + std::to_string(harap.size()) + ")");
            } else if (angka(k, "SELECT count(*) FROM tim_bosp_anggota") > 0) {
                throw Gagal("anggota Tim BOSP tanpa SK-nya");
            }
            for (const auto& n : daftar_teks(k, "SELECT nama FROM pegawai WHERE nama LIKE 'Pegawai T%'"))
                if (!pegawai.insert(tanda_dari(n, "Pegawai T")).second) throw Gagal("pegawai ganda: " + n);
            std::string alamat = teks(k, "SELECT alamat FROM sekolah WHERE id = 1");
            profil = alamat == uji::sekolah::profil_sah()["alamat"] ? 0 : tanda_dari(alamat, "Jl. Tabrakan T");
        });
        if (tim_dijawab_ && tim < tim_dijawab_)
            throw Gagal("Tim BOSP " + t(tim_dijawab_) + " dijawab tersimpan, yang ada " + (tim ? t(tim) : "tidak ada"));
        if (tim && !tim_.contains(tim)) throw Gagal("Tim BOSP tak dikenal " + t(tim));
        if (profil < profil_dijawab_)
            throw Gagal("profil " + t(profil_dijawab_) + " dijawab tersimpan, yang ada " + t(profil));
        if (profil && !profil_.contains(profil)) throw Gagal("profil tak dikenal " + t(profil));
        for (int p : pegawai_dijawab_)
            if (!pegawai.contains(p)) throw Gagal("pegawai " + t(p) + " dijawab tersimpan tetapi hilang");
        for (int p : pegawai)
            if (!pegawai_.contains(p)) throw Gagal("pegawai tak dikenal " + t(p));
        if (jawab.size() >= kirim_.size()) return std::nullopt;
        const auto& [jenis, tanda] = kirim_[jawab.size()];
        if (jenis == "tim") return tim == tanda;
        if (jenis == "profil") return profil == tanda;
        return pegawai.contains(tanda);
    }

private:
    int tanda_ = 0;
    std::vector<std::pair<std::string, int>> kirim_;
    std::set<int> tim_, pegawai_, profil_;
    int tim_dijawab_ = 0, profil_dijawab_ = 0;
    std::set<int> pegawai_dijawab_;
};

// The RKAS of the year replaced by another file, twice per run.
class Rkas : public Skenario {
public:
    using Skenario::Skenario;
    std::string nama() const override { return "rkas"; }
    void siapkan() override {
        f_ = kt_.dasar / "rkas";
        sumber_ = siapkan_sekolah(kt_, f_);
        emas_ = emas("rkas-emas.json", sumber_);
    }
    std::vector<json> rencana(std::mt19937_64&) override {
        kirim_.clear();
        std::vector<json> r;
        for (int i = 0; i < 2; ++i) {
            int tanda = ++tanda_;
            kirim_.push_back(tanda);
            json d = emas_;
            char sha[65];
            std::snprintf(sha, sizeof sha, "%064x", tanda);
            d["sha256"] = sha;
            d["namaFile"] = "RKAS_" + t(tanda) + ".pdf";
            for (auto& it : d["item"]) it["uraian"] = it["uraian"].get<std::string>() + " " + t(tanda);
            r.push_back(minta("simpan_rkas", {{"data", d}}));
        }
        return r;
    }
    std::optional<bool> periksa(const std::vector<Jawab>& jawab) override {
        for (std::size_t i = 0; i < jawab.size(); ++i) dijawab_ = kirim_[i];
        int ada = 0;
        const std::string s = std::to_string(sumber_);
        buka_dan_periksa(f_, *kt_.pelindung, [&](db::Koneksi& k) {
            auto n = angka(k, "SELECT count(*) FROM rkas WHERE sumber_dana_id = ?1", {s});
            if (n > 1) throw Gagal(std::to_string(n) + " RKAS untuk satu sumber dana dan tahun");
            if (n == 0) {
                if (angka(k, "SELECT (SELECT count(*) FROM rkas_item) + (SELECT count(*) FROM rkas_judul) + "
                             "(SELECT count(*) FROM rkas_penerimaan) + (SELECT count(*) FROM rkas_alokasi)") != 0)
                    throw Gagal("baris RKAS tanpa kepalanya");
                return;
            }
            const std::string id = teks(k, "SELECT id FROM rkas WHERE sumber_dana_id = ?1", {s});
            ada = tanda_dari(teks(k, "SELECT nama_file FROM rkas WHERE id = ?1", {id}), "RKAS_T", ".pdf");
            std::vector<std::int64_t> bentuk = {
                angka(k, "SELECT count(*) FROM rkas_item WHERE rkas_id = ?1 AND uraian LIKE ?2", {id, "% " + t(ada)}),
                angka(k, "SELECT count(*) FROM rkas_item"),
                angka(k, "SELECT count(*) FROM rkas_judul"),
                angka(k, "SELECT count(*) FROM rkas_penerimaan"),
                angka(k, "SELECT count(*) FROM rkas_alokasi")};
            const std::vector<std::int64_t> harap = {
                static_cast<std::int64_t>(emas_["item"].size()), static_cast<std::int64_t>(emas_["item"].size()),
                static_cast<std::int64_t>(emas_["judul"].size()), static_cast<std::int64_t>(emas_["penerimaan"].size()),
                static_cast<std::int64_t>(emas_["item"].size() * emas_["jumlahTahap"].get<std::size_t>())};
            if (bentuk != harap) {
                std::string b;
                for (std::size_t i = 0; i < bentuk.size(); ++i)
                    b.append(" ").append(std::to_string(bentuk[i])).append("/").append(std::to_string(harap[i]));
                throw Gagal("RKAS " + t(ada) + " tidak utuh (item milik file ini, item, judul, penerimaan, alokasi:" +
                            b + ")");
            }
        });
        if (dijawab_ && ada < dijawab_)
            throw Gagal("RKAS " + t(dijawab_) + " dijawab tersimpan, yang ada " + (ada ? t(ada) : "tidak ada"));
        if (jawab.size() >= kirim_.size()) return std::nullopt;
        return ada == kirim_[jawab.size()];
    }

private:
    std::int64_t sumber_ = 0;
    json emas_;
    int tanda_ = 0, dijawab_ = 0;
    std::vector<int> kirim_;
};

// Cash-book rows typed one by one; every other one registers a new
// activity code in the same save.
class Transaksi : public Skenario {
public:
    using Skenario::Skenario;
    std::string nama() const override { return "transaksi"; }
    void siapkan() override {
        f_ = kt_.dasar / "transaksi";
        sumber_ = siapkan_sekolah(kt_, f_);
    }
    static std::string kode(int tanda) {
        auto dua = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
        return "09." + dua(50 + tanda / 100) + "." + dua(tanda % 100);
    }
    std::vector<json> rencana(std::mt19937_64&) override {
        kirim_.clear();
        std::vector<json> r;
        for (int i = 0; i < 4; ++i) {
            int tanda = ++tanda_;
            kirim_.push_back(tanda);
            json d = belanja(sumber_, "Tabrakan " + t(tanda), "2026-03-10");
            if (tanda % 2 == 0) {
                d["kodeKegiatan"] = kode(tanda);
                d["namaKegiatan"] = "Kegiatan Tabrakan " + t(tanda);
            } else {
                d["jenis"] = "pungut_pajak";
                d["jenisPajak"] = "PPN";
                d["nominal"] = 11000;
                d.erase("kodeRekening");
            }
            r.push_back(minta("simpan_transaksi", {{"data", d}}));
        }
        return r;
    }
    std::optional<bool> periksa(const std::vector<Jawab>& jawab) override {
        for (std::size_t i = 0; i < jawab.size(); ++i) dijawab_.insert(kirim_[i]);
        std::set<int> ada;
        buka_dan_periksa(f_, *kt_.pelindung, [&](db::Koneksi& k) {
            for (const auto& u : daftar_teks(k, "SELECT uraian FROM transaksi WHERE uraian LIKE 'Tabrakan T%'"))
                if (!ada.insert(tanda_dari(u, "Tabrakan T")).second) throw Gagal("transaksi ganda: " + u);
            std::set<int> kegiatan;
            for (const auto& n : daftar_teks(k, "SELECT nama FROM kegiatan WHERE nama LIKE 'Kegiatan Tabrakan T%'"))
                kegiatan.insert(tanda_dari(n, "Kegiatan Tabrakan T"));
            for (int a : ada) {
                if (a > tanda_) throw Gagal("transaksi tak dikenal " + t(a));
                if (a % 2 == 0) {
                    if (!kegiatan.contains(a)) throw Gagal("transaksi " + t(a) + " tersimpan tanpa kode kegiatannya");
                    if (teks(k, "SELECT ifnull(kode_kegiatan, '-') FROM transaksi WHERE uraian = ?1",
                             {"Tabrakan " + t(a)}) != kode(a))
                        throw Gagal("transaksi " + t(a) + " tanpa kode kegiatan yang dikirim");
                }
            }
            for (int g : kegiatan)
                if (!ada.contains(g)) throw Gagal("kode kegiatan " + t(g) + " tersimpan tanpa transaksinya");
        });
        for (int d : dijawab_)
            if (!ada.contains(d)) throw Gagal("transaksi " + t(d) + " dijawab tersimpan tetapi hilang");
        if (jawab.size() >= kirim_.size()) return std::nullopt;
        return ada.contains(kirim_[jawab.size()]);
    }

private:
    std::int64_t sumber_ = 0;
    int tanda_ = 0;
    std::vector<int> kirim_;
    std::set<int> dijawab_;
};

// The golden ARKAS January imported and cancelled again, over and over:
// each batch must be whole, and cancelled whole or not at all.
class Impor : public Skenario {
public:
    using Skenario::Skenario;
    std::string nama() const override { return "impor"; }
    void siapkan() override {
        f_ = kt_.dasar / "impor";
        sumber_ = siapkan_sekolah(kt_, f_);
        emas_ = emas("impor-bku-emas.json", sumber_);
        for (const auto& tr : emas_["transaksi"]) baris_ += static_cast<std::int64_t>(tr["baris"].size());
    }
    std::vector<json> rencana(std::mt19937_64&) override {
        kirim_.clear();
        std::vector<json> r;
        auto batal = [&](std::int64_t id) {
            kirim_.push_back({false, id});
            r.push_back(minta("batalkan_impor", {{"id", id}, {"alasan", "Uji tabrakan"}}));
        };
        if (aktif_) batal(*aktif_);
        // Batches are never deleted, so the next one takes the next id.
        kirim_.push_back({true, id_terbesar_ + 1});
        r.push_back(minta("simpan_impor", {{"data", emas_}}));
        batal(id_terbesar_ + 1);
        return r;
    }
    std::optional<bool> periksa(const std::vector<Jawab>& jawab) override {
        for (std::size_t i = 0; i < jawab.size(); ++i) {
            auto [simpan, id] = kirim_[i];
            if (simpan && jawab[i].nilai.get<std::int64_t>() != id)
                throw Gagal("impor dijawab dengan batch " + jawab[i].nilai.dump() + ", harap " + std::to_string(id));
            (simpan ? tersimpan_ : batal_).insert(id);
        }
        const auto n_transaksi = static_cast<std::int64_t>(emas_["transaksi"].size());
        std::map<std::int64_t, bool> batch;  // id -> cancelled
        buka_dan_periksa(f_, *kt_.pelindung, [&](db::Koneksi& k) {
            for (const auto& b : daftar_teks(k, "SELECT id || ':' || (dibatalkan_pada IS NOT NULL) FROM impor_batch"))
                batch[std::stoll(b)] = b.ends_with(":1");
            for (const auto& [id, batal] : batch) {
                const std::string s = std::to_string(id);
                auto n = angka(k, "SELECT count(*) FROM transaksi WHERE impor_batch_id = ?1", {s});
                auto nb = angka(k, "SELECT count(*) FROM transaksi_baris_arkas WHERE transaksi_id IN "
                                   "(SELECT id FROM transaksi WHERE impor_batch_id = ?1)", {s});
                auto nbatal = angka(k, "SELECT count(*) FROM transaksi WHERE impor_batch_id = ?1 AND "
                                       "dibatalkan_pada IS NOT NULL", {s});
                if (n != n_transaksi || nb != baris_)
                    throw Gagal("batch " + s + " tidak utuh: " + std::to_string(n) + "/" + std::to_string(n_transaksi) +
                                " transaksi, " + std::to_string(nb) + "/" + std::to_string(baris_) + " baris asal");
                if (nbatal != (batal ? n : 0))
                    throw Gagal("batch " + s + (batal ? " dibatalkan" : " aktif") + " dengan " + std::to_string(nbatal) +
                                " dari " + std::to_string(n) + " transaksinya batal");
            }
            auto awal = angka(k, "SELECT saldo_awal_bank FROM sumber_dana WHERE id = ?1", {std::to_string(sumber_)});
            if (awal != (batch.empty() ? 0 : emas_["saldoAwal"]["bank"].get<std::int64_t>()))
                throw Gagal("saldo awal tahun " + std::to_string(awal) + " dengan " + std::to_string(batch.size()) + " batch");
            if (angka(k, "SELECT count(*) FROM transaksi WHERE asal = 'arkas' AND impor_batch_id IS NULL") != 0)
                throw Gagal("transaksi ARKAS tanpa batch");
        });
        aktif_.reset();
        id_terbesar_ = 0;
        for (const auto& [id, batal] : batch) {
            id_terbesar_ = std::max(id_terbesar_, id);
            if (!batal) {
                if (aktif_) throw Gagal("dua batch Januari aktif");
                aktif_ = id;
            }
        }
        for (auto id : tersimpan_)
            if (!batch.contains(id)) throw Gagal("batch " + std::to_string(id) + " dijawab tersimpan tetapi hilang");
        for (auto id : batal_)
            if (!batch.contains(id) || !batch[id])
                throw Gagal("batch " + std::to_string(id) + " dijawab dibatalkan tetapi masih aktif");
        if (jawab.size() >= kirim_.size()) return std::nullopt;
        auto [simpan, id] = kirim_[jawab.size()];
        return simpan ? batch.contains(id) : batch.contains(id) && batch[id];
    }

private:
    std::int64_t sumber_ = 0, baris_ = 0, id_terbesar_ = 0;
    std::optional<std::int64_t> aktif_;
    json emas_;
    std::vector<std::pair<bool, std::int64_t>> kirim_;  // (save?, batch id)
    std::set<std::int64_t> tersimpan_, batal_;
};

// Full goods SPJs saved over each other on a few spending rows: every child
// list must be the one of a single save.
class Spj : public Skenario {
public:
    using Skenario::Skenario;
    std::string nama() const override { return "spj"; }
    void siapkan() override {
        f_ = kt_.dasar / "spj";
        auto sumber = siapkan_sekolah(kt_, f_);
        std::vector<json> m = {minta("simpan_penyedia", {{"data", {{"nama", "Toko Maju"}, {"pemilik", "Pak Maju"}, {"pkp", false}}}})};
        for (int i = 1; i <= 4; ++i)
            m.push_back(minta("simpan_transaksi", {{"data", belanja(sumber, "Belanja SPJ " + std::to_string(i))}}));
        auto j = panggil(kt_, f_, m);
        penyedia_ = j[0].nilai.get<std::int64_t>();
        for (std::size_t i = 1; i < j.size(); ++i) transaksi_.push_back(j[i].nilai.get<std::int64_t>());
    }

    // The values a save with this mark leaves in each child list.
    struct Anak {
        const char* tabel;
        const char* kolom;
        std::vector<std::string> (*harap)(int);
    };
    static std::vector<std::string> urut(const std::string& awal, int tanda, int n) {
        std::vector<std::string> r;
        for (int j = 1; j <= n; ++j) r.push_back(awal + " " + t(tanda) + " #" + std::to_string(j));
        return r;
    }
    static constexpr Anak ANAK[] = {
        {"transaksi_item", "nama", [](int x) { return urut("Barang", x, 1 + x % 3); }},
        {"transaksi_pajak", "ntpn", [](int x) { return std::vector<std::string>(1 + x % 2, t(x)); }},
        {"transaksi_biaya_lain", "uraian", [](int x) { return urut("Biaya", x, 1 + (x / 2) % 2); }},
        {"transaksi_pemeriksa", "nama", [](int x) { return urut("Pemeriksa", x, 2); }},
        {"transaksi_perjalanan", "maksud", [](int x) { return std::vector<std::string>{"Perjalanan " + t(x)}; }},
        {"transaksi_perjalanan_peserta", "nama", [](int x) { return urut("Peserta", x, 1 + x % 2); }},
        {"transaksi_tagihan", "id_pelanggan", [](int x) { return urut("Pelanggan", x, 1 + x % 2); }},
    };

    json data_spj(std::int64_t transaksi, int tanda) const {
        json d = uji::spj::spj_lengkap(transaksi, penyedia_);
        d["latarBelakang"] = "Latar " + t(tanda);
        auto isi = [&](const char* kunci, const char* tabel, auto&& buat) {
            json a = json::array();
            for (const auto& anak : ANAK)
                if (std::string(anak.tabel) == tabel) {
                    auto nilai = anak.harap(tanda);
                    for (std::size_t j = 0; j < nilai.size(); ++j) a.push_back(buat(nilai[j], j));
                }
            d[kunci] = a;
        };
        isi("items", "transaksi_item", [&](const std::string& v, std::size_t j) {
            return uji::spj::item(v, 100 + static_cast<std::int64_t>(j), 1000);
        });
        isi("pajak", "transaksi_pajak", [&](const std::string& v, std::size_t j) {
            json p = d["pajak"][j];
            p["ntpn"] = v;
            return p;
        });
        isi("biayaLain", "transaksi_biaya_lain", [](const std::string& v, std::size_t) {
            return json{{"uraian", v}, {"nominal", 1000}};
        });
        isi("pemeriksa", "transaksi_pemeriksa", [&](const std::string& v, std::size_t j) {
            json p = d["pemeriksa"][j];
            p["nama"] = v;
            return p;
        });
        d["perjalanan"]["maksud"] = "Perjalanan " + t(tanda);
        json peserta = json::array();
        for (const auto& v : ANAK[5].harap(tanda)) peserta.push_back({{"nama", v}, {"biaya", 1000}});
        d["perjalanan"]["peserta"] = peserta;
        isi("tagihan", "transaksi_tagihan", [&](const std::string& v, std::size_t j) {
            json g = d["tagihan"][j];
            g["idPelanggan"] = v;
            return g;
        });
        return d;
    }

    std::vector<json> rencana(std::mt19937_64& acak) override {
        kirim_.clear();
        std::vector<json> r;
        for (int i = 0; i < 2; ++i) {
            int tanda = ++tanda_;
            auto trx = transaksi_[std::uniform_int_distribution<std::size_t>(0, transaksi_.size() - 1)(acak)];
            kirim_.push_back({trx, tanda});
            dikirim_[trx].insert(tanda);
            r.push_back(minta("simpan_spj", {{"data", data_spj(trx, tanda)}}));
        }
        return r;
    }

    std::optional<bool> periksa(const std::vector<Jawab>& jawab) override {
        for (std::size_t i = 0; i < jawab.size(); ++i) dijawab_[kirim_[i].first] = kirim_[i].second;
        std::map<std::int64_t, int> ada;
        buka_dan_periksa(f_, *kt_.pelindung, [&](db::Koneksi& k) {
            for (auto trx : transaksi_) {
                const std::string s = std::to_string(trx);
                if (angka(k, "SELECT count(*) FROM transaksi_spj WHERE transaksi_id = ?1", {s}) == 0) {
                    for (const auto& a : ANAK)
                        if (angka(k, std::string("SELECT count(*) FROM ") + a.tabel + " WHERE transaksi_id = ?1", {s}))
                            throw Gagal(std::string(a.tabel) + " tanpa SPJ-nya (transaksi " + s + ")");
                    continue;
                }
                int tanda = tanda_dari(teks(k, "SELECT latar_belakang FROM transaksi_spj WHERE transaksi_id = ?1", {s}),
                                       "Latar T");
                ada[trx] = tanda;
                for (const auto& a : ANAK) {
                    auto nilai = daftar_teks(k, std::string("SELECT ") + a.kolom + " FROM " + a.tabel +
                                                    " WHERE transaksi_id = ?1 ORDER BY rowid", {s});
                    auto harap = a.harap(tanda);
                    std::sort(nilai.begin(), nilai.end());
                    std::sort(harap.begin(), harap.end());
                    if (nilai != harap)
                        throw Gagal("SPJ " + t(tanda) + " transaksi " + s + ": " + a.tabel + " berisi " +
                                    std::to_string(nilai.size()) + " baris yang bukan miliknya (harap " +
                                    std::to_string(harap.size()) + ")" + (nilai.empty() ? "" : ", mis. " + nilai[0]));
                }
            }
        });
        for (const auto& [trx, tanda] : ada)
            if (!dikirim_[trx].contains(tanda)) throw Gagal("SPJ tak dikenal " + t(tanda));
        for (const auto& [trx, tanda] : dijawab_)
            if (!ada.contains(trx) || ada[trx] < tanda)
                throw Gagal("SPJ " + t(tanda) + " transaksi " + std::to_string(trx) + " dijawab tersimpan, yang ada " +
                            (ada.contains(trx) ? t(ada[trx]) : "tidak ada"));
        if (jawab.size() >= kirim_.size()) return std::nullopt;
        auto [trx, tanda] = kirim_[jawab.size()];
        return ada.contains(trx) && ada[trx] == tanda;
    }

private:
    std::int64_t penyedia_ = 0;
    std::vector<std::int64_t> transaksi_;
    int tanda_ = 0;
    std::vector<std::pair<std::int64_t, int>> kirim_;
    std::map<std::int64_t, std::set<int>> dikirim_;
    std::map<std::int64_t, int> dijawab_;
};

std::string buat_kode(Konteks& kt, const fs::path& f) {
    return panggil(kt, f, {minta("buat_kode_pemulihan", {{"ganti", false}})})[0].nilai.get<std::string>();
}

// A backup file that opens with the code and passes the application's own
// full check (every page's HMAC, the b-trees, the identity row).
void periksa_file_backup(const fs::path& p, const std::string& kode, std::int64_t jumlah_transaksi) {
    auto isi = repo::backup::periksa_isi_backup(p, kode);
    if (!isi) throw Gagal("file backup " + p.filename().string() + " tidak utuh: " + isi.error().pesan());
    if (isi->jumlah_transaksi != jumlah_transaksi)
        throw Gagal("file backup " + p.filename().string() + " mencatat " + std::to_string(isi->jumlah_transaksi) +
                    " transaksi, bukan " + std::to_string(jumlah_transaksi));
}

// Backups written over and over to three file names, so that a kill's
// leftovers and an earlier backup under the same name meet the next one.
// At a target there is always either no file or a whole, checked backup,
// and never no file where a backup was; after an answer, the one that was
// answered.
class Backup : public Skenario {
public:
    using Skenario::Skenario;
    std::string nama() const override { return "backup"; }
    int kali_bawaan() const override { return 8; }
    std::vector<fs::path> folder_diamati() const override { return {f_, tujuan_}; }
    void siapkan() override {
        f_ = kt_.dasar / "backup";
        tujuan_ = kt_.dasar / "backup-file";
        fs::create_directories(tujuan_);
        auto sumber = siapkan_sekolah(kt_, f_);
        std::vector<json> m;
        for (int i = 1; i <= 3; ++i) m.push_back(minta("simpan_transaksi", {{"data", belanja(sumber, "Belanja " + std::to_string(i))}}));
        panggil(kt_, f_, m);
        kode_ = buat_kode(kt_, f_);
    }
    std::vector<json> rencana(std::mt19937_64&) override {
        // One per run: a backup derives its key twice and takes long enough
        // for the kills to spread over it.
        path_ = tujuan_ / ("b-" + std::to_string(++tanda_ % 3) + ".lumbira");
        sudah_ada_ = fs::exists(path_);
        return {minta("buat_backup", {{"tujuan", path_.string()}})};
    }
    std::optional<bool> periksa(const std::vector<Jawab>& jawab) override {
        std::int64_t n = 0, riwayat_sebelum = riwayat_;
        std::map<std::string, std::int64_t> lokasi;  // path -> its latest history id
        buka_dan_periksa(f_, *kt_.pelindung, [&](db::Koneksi& k) {
            n = angka(k, "SELECT count(*) FROM transaksi");
            riwayat_ = angka(k, "SELECT ifnull(max(id), 0) FROM backup_riwayat");
            for (const auto& b : daftar_teks(k, "SELECT lokasi || char(9) || max(id) FROM backup_riwayat GROUP BY lokasi")) {
                auto tab = b.rfind('\t');
                lokasi[b.substr(0, tab)] = std::stoll(b.substr(tab + 1));
            }
        });
        const std::string nama = path_.filename().string();
        const bool ada = fs::exists(path_);
        const bool tercatat = lokasi.contains(path_.string()) && lokasi[path_.string()] > riwayat_sebelum;
        if (tercatat && !ada) throw Gagal("riwayat backup " + nama + " tanpa filenya");
        // The earlier backup of that name stays until the new one holds.
        if (sudah_ada_ && !ada) throw Gagal("backup sebelumnya " + nama + " hilang");
        if (ada) periksa_file_backup(path_, kode_, n);
        if (jawab.empty()) return tercatat;
        const auto id = jawab[0].nilai.value("id", std::int64_t{0});
        if (!ada) throw Gagal("backup " + nama + " dijawab selesai tetapi filenya tidak ada");
        if (!tercatat || lokasi[path_.string()] != id) throw Gagal("backup " + nama + " dijawab tanpa riwayatnya");
        if (jawab[0].nilai.value("lokasi", "") != path_.string()) throw Gagal("jawaban backup menyebut lokasi lain");
        // The file under that name is the answered backup, not an earlier one:
        // it holds the history exactly up to the row before its own.
        auto k = repo::backup::buka_file_backup(path_, kode_, false);
        if (!k) throw Gagal("backup " + nama + " tidak terbuka: " + k.error().pesan());
        if (angka(*k, "SELECT ifnull(max(id), 0) FROM backup_riwayat") != id - 1)
            throw Gagal("file " + nama + " bukan backup yang dijawab (riwayat " + std::to_string(id) + ")");
        return std::nullopt;
    }

private:
    fs::path tujuan_, path_;
    bool sudah_ada_ = false;
    std::string kode_;
    int tanda_ = 0;
    std::int64_t riwayat_ = 0;
};

// A backup checked and restored; between runs the live data is changed
// again, so the old and the new data always differ.
class Pulih : public Skenario {
public:
    using Skenario::Skenario;
    std::string nama() const override { return "pulih"; }
    int kali_bawaan() const override { return 8; }
    void siapkan() override {
        f_ = kt_.dasar / "pulih";
        backup_ = kt_.dasar / "pulih-backup" / "sumber.lumbira";
        sumber_ = siapkan_sekolah(kt_, f_);
        std::vector<json> m;
        for (int i = 1; i <= 3; ++i) m.push_back(minta("simpan_transaksi", {{"data", belanja(sumber_, "Belanja " + std::to_string(i))}}));
        panggil(kt_, f_, m);
        kode_ = buat_kode(kt_, f_);
        panggil(kt_, f_, {minta("buat_backup", {{"tujuan", backup_.string()}})});
        auto k = repo::backup::buka_file_backup(backup_, kode_, false);
        if (!k) throw Gagal("backup sumber tidak terbuka: " + k.error().pesan());
        // The restored history also names the backup itself; the other
        // tables tell the old and the new data apart.
        baru_ = sidik_isi(*k, {"lumbira_backup", "backup_riwayat"});
        ubah_data();
    }
    // Another row, so that the live data differs from the backup.
    void ubah_data() {
        panggil(kt_, f_, {minta("simpan_transaksi", {{"data", belanja(sumber_, "Sesudah backup " + std::to_string(++ubah_))}})});
        buka_dan_periksa(f_, *kt_.pelindung, [&](db::Koneksi& k) { lama_ = sidik_isi(k, {"backup_riwayat"}); });
    }
    std::vector<json> rencana(std::mt19937_64&) override {
        return {minta("periksa_backup", {{"path", backup_.string()}, {"kode", kode_}}), minta("pulihkan_backup", {{"kode", kode_}})};
    }
    std::optional<bool> periksa(const std::vector<Jawab>& jawab) override {
        if (!jawab.empty() && !jawab[0].nilai["galat"].empty())
            throw Gagal("periksa_backup menemukan galat: " + jawab[0].nilai["galat"].dump());
        Sidik kini;
        buka_dan_periksa(f_, *kt_.pelindung, [&](db::Koneksi& k) { kini = sidik_isi(k, {"backup_riwayat"}); });
        const bool jadi_baru = kini == baru_;
        if (jawab.size() == 2 && !jadi_baru)
            throw Gagal("pemulihan dijawab berhasil, tetapi datanya bukan isi backup; beda:" + beda_sidik(baru_, kini));
        if (!jadi_baru && kini != lama_)
            throw Gagal("setelah pemulihan terputus data bukan yang lama maupun yang baru; beda dari lama:" +
                        beda_sidik(lama_, kini) + "; dari baru:" + beda_sidik(baru_, kini));
        if (jadi_baru) ubah_data();
        if (jawab.size() == 2) return std::nullopt;
        return jadi_baru;
    }

private:
    fs::path backup_;
    std::int64_t sumber_ = 0;
    std::string kode_;
    Sidik baru_, lama_;
    int ubah_ = 0;
};

// A backup restored onto a data file with a damaged schema page, which the
// opening reads and refuses: every run starts from the same damaged folder.
class PulihRusak : public Skenario {
public:
    using Skenario::Skenario;
    std::string nama() const override { return "pulih_rusak"; }
    int kali_bawaan() const override { return 8; }
    // The opening refuses the damaged file, so there is no first answer to
    // wait for; it touches no file, so the kills may land in it too.
    bool dingin() const override { return true; }
    void siapkan() override {
        templat_ = kt_.dasar / "pulih-rusak-templat";
        backup_ = kt_.dasar / "pulih-rusak-backup" / "sumber.lumbira";
        auto sumber = siapkan_sekolah(kt_, templat_);
        panggil(kt_, templat_, {minta("simpan_transaksi", {{"data", belanja(sumber, "Belanja 1")}})});
        kode_ = buat_kode(kt_, templat_);
        panggil(kt_, templat_, {minta("buat_backup", {{"tujuan", backup_.string()}})});
        auto k = repo::backup::buka_file_backup(backup_, kode_, false);
        if (!k) throw Gagal("backup sumber tidak terbuka: " + k.error().pesan());
        baru_ = sidik_isi(*k, {"lumbira_backup", "backup_riwayat"});
        panggil(kt_, templat_, {minta("simpan_transaksi", {{"data", belanja(sumber, "Sesudah backup")}})});
        rusakkan_halaman_skema();
    }
    void sebelum(std::mt19937_64&) override {
        f_ = kt_.dasar / ("pulih-rusak-" + std::to_string(n_++));
        fs::copy(templat_, f_, fs::copy_options::recursive);
    }
    std::vector<json> rencana(std::mt19937_64&) override {
        return {minta("periksa_backup", {{"path", backup_.string()}, {"kode", kode_}}), minta("pulihkan_backup", {{"kode", kode_}})};
    }
    std::optional<bool> periksa(const std::vector<Jawab>& jawab) override {
        if (!jawab.empty() && !jawab[0].nilai["galat"].empty())
            throw Gagal("periksa_backup menemukan galat: " + jawab[0].nilai["galat"].dump());
        const bool di_tempat = baca(f_ / "lumbira.db") == rusak_;
        bool tersimpan = false;
        for (const auto& e : fs::directory_iterator(f_))
            if (e.path().filename().string().starts_with("lumbira.db.sebelum-pulih-") && baca(e.path()) == rusak_)
                tersimpan = true;
        bool jadi_baru = false;
        if (!di_tempat) {
            Sidik kini;
            buka_dan_periksa(f_, *kt_.pelindung, [&](db::Koneksi& k) { kini = sidik_isi(k, {"backup_riwayat"}); });
            if (kini != baru_) throw Gagal("file data rusak diganti, tetapi bukan dengan isi backup; beda:" + beda_sidik(baru_, kini));
            if (!tersimpan) throw Gagal("data dipulihkan, tetapi file yang rusak tidak disimpan sebagai pengaman");
            jadi_baru = true;
        }
        if (jawab.size() == 2 && !jadi_baru) throw Gagal("pemulihan dijawab berhasil, tetapi file rusak masih di tempatnya");
        fs::remove_all(f_);
        if (jawab.size() == 2) return std::nullopt;
        return jadi_baru;
    }

private:
    // The first page past the header page whose damage the opening reads
    // as damage: a page of the schema itself.
    void rusakkan_halaman_skema() {
        buka_dan_periksa(templat_, *kt_.pelindung, [](db::Koneksi& k) { (void)k.jalankan("PRAGMA wal_checkpoint(TRUNCATE);"); });
        for (auto n : {"lumbira.db-wal", "lumbira.db-shm"}) fs::remove(templat_ / n);
        const fs::path db = templat_ / "lumbira.db";
        const std::string utuh = baca(db);
        const fs::path coba = kt_.dasar / "pulih-rusak-coba";
        constexpr std::size_t HALAMAN = 4096;
        for (std::size_t h = 1; (h + 1) * HALAMAN <= utuh.size(); ++h) {
            std::string isi = utuh;
            std::fill_n(isi.begin() + static_cast<std::ptrdiff_t>(h * HALAMAN), HALAMAN, '\x5A');
            fs::remove_all(coba);
            fs::create_directories(coba);
            fs::copy_file(templat_ / "kunci.bin", coba / "kunci.bin");
            std::ofstream(coba / "lumbira.db", std::ios::binary) << isi;
            auto masalah = db::MasalahFileData::Tidak;
            auto k = db::buka_database(coba, *kt_.pelindung, platform::isi_acak, &masalah);
            if (k || masalah != db::MasalahFileData::Rusak) continue;
            std::ofstream(db, std::ios::binary | std::ios::trunc) << isi;
            rusak_ = std::move(isi);
            fs::remove_all(coba);
            return;
        }
        throw Gagal("tidak ada halaman skema yang bisa dirusak");
    }

    fs::path templat_, backup_;
    std::string kode_, rusak_;
    Sidik baru_;
    int n_ = 0;
};

// A sound data file with another installation's -wal beside it (left by a
// kill during that one's saves, copied along with a folder), opened: the
// kill may land while the log is judged on its copies or set aside. The
// data file is never changed, the log is never lost (in its place or kept
// aside), and the next opening holds every row of the data.
class LogAsing : public Skenario {
public:
    using Skenario::Skenario;
    std::string nama() const override { return "log_asing"; }
    bool dingin() const override { return true; }
    void siapkan() override {
        templat_ = kt_.dasar / "log-asing-templat";
        auto sumber = siapkan_sekolah(kt_, templat_);
        panggil(kt_, templat_, {minta("simpan_transaksi", {{"data", belanja(sumber, "Belanja milik sendiri")}})});
        buka_dan_periksa(templat_, *kt_.pelindung, [&](db::Koneksi& k) {
            if (!k.jalankan("PRAGMA wal_checkpoint(TRUNCATE);")) throw Gagal("checkpoint templat gagal");
            sidik_ = sidik_isi(k, {});
        });
        for (auto n : {"lumbira.db-wal", "lumbira.db-shm"}) fs::remove(templat_ / n);
        data_ = baca(templat_ / "lumbira.db");
        // The other installation's log, as a kill during its saves leaves it.
        const fs::path lain = kt_.dasar / "log-asing-lain";
        (void)siapkan_sekolah(kt_, lain);
        auto k = db::buka_database(lain, *kt_.pelindung, platform::isi_acak);
        if (!k) throw Gagal("instalasi lain tidak terbuka: " + k.error().pesan());
        if (!k->jalankan("PRAGMA wal_checkpoint(TRUNCATE); UPDATE sekolah SET nama = 'Milik instalasi lain';"))
            throw Gagal("tulisan instalasi lain gagal");
        log_ = baca(lain / "lumbira.db-wal");
        if (log_.empty()) throw Gagal("instalasi lain tidak meninggalkan -wal");
    }
    void sebelum(std::mt19937_64&) override {
        f_ = kt_.dasar / ("log-asing-" + std::to_string(n_++));
        fs::copy(templat_, f_, fs::copy_options::recursive);
        std::ofstream(f_ / "lumbira.db-wal", std::ios::binary) << log_;
    }
    std::vector<json> rencana(std::mt19937_64&) override { return {minta("info_database")}; }
    std::optional<bool> periksa(const std::vector<Jawab>&) override {
        if (baca(f_ / "lumbira.db") != data_) throw Gagal("file data berubah oleh -wal instalasi lain");
        bool log_ada = baca(f_ / "lumbira.db-wal") == log_;
        for (const auto& e : fs::directory_iterator(f_)) {
            const std::string n = e.path().filename().string();
            if (n.starts_with("lumbira.db.log-asing-") && n.ends_with(".bak-wal") && baca(e.path()) == log_) log_ada = true;
        }
        if (!log_ada) throw Gagal("-wal instalasi lain hilang: tidak di tempatnya, tidak pula disisihkan");
        Sidik kini;
        buka_dan_periksa(f_, *kt_.pelindung, [&](db::Koneksi& k) { kini = sidik_isi(k, {}); });
        if (kini != sidik_) throw Gagal("isi data berubah; beda:" + beda_sidik(sidik_, kini));
        fs::remove_all(f_);
        return std::nullopt;
    }

private:
    fs::path templat_;
    std::string data_, log_;
    Sidik sidik_;
    int n_ = 0;
};

// A folder an older build left, at one of several schema versions, opened
// by this build for the first time.
class Migrasi : public Skenario {
public:
    using Skenario::Skenario;
    std::string nama() const override { return "migrasi"; }
    bool dingin() const override { return true; }
    std::string kunci_kalibrasi() const override { return std::to_string(versi_); }
    void sebelum(std::mt19937_64& acak) override {
        static constexpr std::uint32_t VERSI[] = {1, 4, 8, 12, 16};
        versi_ = VERSI[std::uniform_int_distribution<std::size_t>(0, std::size(VERSI) - 1)(acak)];
        f_ = kt_.dasar / ("migrasi-" + std::to_string(n_++));
        auto k = uji::migrasi::buka_sampai_versi(f_, *kt_.pelindung, versi_);
        uji::migrasi::isi_data_versi(k, versi_);
    }
    std::vector<json> rencana(std::mt19937_64&) override { return {minta("info_database")}; }
    std::optional<bool> periksa(const std::vector<Jawab>&) override {
        std::map<std::string, std::int64_t> h;
        const auto v = versi_;
        buka_dan_periksa(f_, *kt_.pelindung, [&](db::Koneksi& k) {
            h = hitung_semua(k);
            auto harus = [&](const std::string& sql, const std::string& harap) {
                auto ada = teks(k, sql);
                if (ada != harap) throw Gagal("data versi " + std::to_string(v) + " hilang: " + sql + " -> " + ada);
            };
            harus("SELECT group_concat(nilai) FROM pengaturan WHERE kunci = 'kertas'", "A4");
            harus("SELECT group_concat(nama) FROM pegawai", "Siti Aminah");
            harus("SELECT group_concat(nama) FROM penyedia", "Toko Sinar");
            harus("SELECT count(*) FROM rekening", "288");
            if (v >= 3) harus("SELECT group_concat(saldo_awal_bank) FROM sumber_dana", "1000000");
            if (v >= 3 && v < 8) harus("SELECT nama FROM rekening WHERE kode = '5.1.02.01.01.0024'", "Nama Sekolah Sendiri");
            if (v >= 4) {
                harus("SELECT group_concat(uraian) FROM transaksi", "Beli kertas");
                harus("SELECT group_concat(jenis_pengadaan) FROM transaksi_spj", "barang");
                harus("SELECT group_concat(pola) FROM nomor_surat", "{urut}/K");
            }
        });
        auto acuan = acuan_.find(v);
        if (acuan == acuan_.end()) acuan_[v] = h;
        else if (acuan->second != h)
            throw Gagal("dari versi " + std::to_string(v) + " jumlah baris tidak sama dengan migrasi tanpa putus:" +
                        beda_hitungan(acuan->second, h));
        periksa_salinan();
        fs::remove_all(f_);
        return std::nullopt;
    }

    // Every safety copy left beside the data is a whole database of the
    // version its name says; the one of the first step is always there.
    void periksa_salinan() {
        auto kunci = db::muat_kunci_database(f_, true, *kt_.pelindung, platform::isi_acak);
        if (!kunci) throw Gagal("kunci tidak terbaca: " + kunci.error().pesan());
        static const std::regex nama(R"(lumbira\.db\.sebelum-v(\d+)\.bak)");
        bool pertama = false;
        for (const auto& e : fs::directory_iterator(f_)) {
            std::smatch m;
            const std::string n = e.path().filename().string();
            if (!std::regex_match(n, m, nama)) continue;
            const auto sebelum = static_cast<std::int64_t>(std::stoul(m[1].str())) - 1;
            pertama |= sebelum == versi_;
            auto k = db::buka_dengan_kunci(e.path(), *kunci);
            if (!k) throw Gagal("salinan " + n + " tidak terbuka: " + k.error().pesan());
            if (angka(*k, "PRAGMA user_version") != sebelum) throw Gagal("salinan " + n + " bukan versi " + std::to_string(sebelum));
            periksa_keutuhan(*k, n);
        }
        if (!pertama) throw Gagal("salinan sebelum migrasi dari versi " + std::to_string(versi_) + " tidak ada");
    }

private:
    int n_ = 0;
    std::uint32_t versi_ = 0;
    std::map<std::uint32_t, std::map<std::string, std::int64_t>> acuan_;
};

// ---- the driver ----

struct Statistik {
    int bunuh = 0, sebelum = 0, sebelum_tersimpan = 0, sesudah = 0, pada_berkas = 0;
    double detik = 0;
};

std::uint64_t campur(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

double mikro(Jam::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// What a calibration run saw: when each reply came and each file event
// happened, in microseconds from the start of the run.
struct Kalibrasi {
    std::vector<double> jawab;
    struct Peristiwa {
        std::string nama;  // "folder/file:event", each run of digits as '#'
        int ke = 0;        // its how-manieth occurrence in the run
    };
    std::vector<Peristiwa> peristiwa;
};

// File names carry time stamps and random parts; the same step of another
// run must get the same name.
std::string nama_peristiwa(const std::string& mentah) {
    static const std::regex acak(R"(kunci\.tmp-[A-Za-z0-9]{6})");
    static const std::regex angka(R"(\d+)");
    return std::regex_replace(std::regex_replace(mentah, acak, "kunci.tmp-*"), angka, "#");
}

// A kill moment. One third: anywhere in one request's share of the run
// (a request chosen evenly); one third: towards the end of that share,
// where the save commits and the answer is written; one third: just after
// one of the file events the calibration saw (a rename in place, a copy
// finished, a file created), when the run has any.
struct Rencana {
    double jeda_us = 0;  // from the start, when no event is chosen
    std::optional<Kalibrasi::Peristiwa> setelah;
    double jeda_peristiwa_us = 0;
};

Rencana pilih_jeda(const Kalibrasi& k, std::mt19937_64& acak) {
    Rencana r;
    const int cara = static_cast<int>(acak() % 3);
    if (cara == 2 && !k.peristiwa.empty()) {
        // Each kind of event as likely as any other, however often it came:
        // a rename in place counts as much as the hundreds of journal writes.
        std::map<std::string, int> kali;
        for (const auto& p : k.peristiwa) kali[p.nama] = std::max(kali[p.nama], p.ke);
        auto it = std::next(kali.begin(), static_cast<long>(std::uniform_int_distribution<std::size_t>(0, kali.size() - 1)(acak)));
        r.setelah = Kalibrasi::Peristiwa{it->first, std::uniform_int_distribution<int>(1, it->second)(acak)};
        r.jeda_peristiwa_us = std::uniform_real_distribution<double>(0, 1000)(acak);
        r.jeda_us = 2 * k.jawab.back() + 1e6;  // the event did not come
        return r;
    }
    const auto& w = k.jawab;
    std::size_t i = std::uniform_int_distribution<std::size_t>(0, w.size() - 1)(acak);
    double a = i ? w[i - 1] : 0, d = w[i] - a;
    if (i + 1 == w.size()) d *= 1.2;  // past the last answer too
    auto antara = [&](double x, double y) { return std::uniform_real_distribution<double>(a + x * d, a + y * d)(acak); };
    r.jeda_us = cara == 0 ? antara(0, 1) : antara(0.6, 1);
    return r;
}

Jam::time_point tambah_us(Jam::time_point t, double us) {
    return t + std::chrono::duration_cast<Jam::duration>(std::chrono::duration<double, std::micro>(us));
}

Statistik jalankan_skenario(Skenario& sk, Konteks& kt, int kali, bool rinci, std::mt19937_64& acak) {
    Statistik st;
    const auto mulai = Jam::now();
    sk.siapkan();
    std::map<std::string, Kalibrasi> kalibrasi_per;
    for (int putaran = 0; st.bunuh < kali; ++putaran) {
        sk.sebelum(acak);
        auto permintaan = sk.rencana(acak);
        const std::string kunci = sk.kunci_kalibrasi() + "/" + std::to_string(permintaan.size());
        const bool kalibrasi = !kalibrasi_per.contains(kunci);
        const Rencana rencana = kalibrasi ? Rencana{} : pilih_jeda(kalibrasi_per[kunci], acak);
        std::vector<Jawab> jawab;
        std::size_t n_baris = 0;
        std::string terjadi;  // the event the kill followed
        try {
            PengamatBerkas pengamat(sk.folder_diamati());
            const auto t_awal = Jam::now();
            Proses p(kt.alat, sk.folder(), kt.log);
            if (!sk.dingin()) {
                json pemanas = minta("status_aplikasi");
                p.tulis(pemanas.dump() + "\n");
                auto b = p.baca_baris(Jam::now() + std::chrono::seconds(60));
                if (!b) throw Gagal("tidak ada jawaban untuk status_aplikasi");
                baca_jawab(*b, pemanas);
                (void)pengamat.baca();  // the opening's own events
            }
            const auto t0 = sk.dingin() ? t_awal : Jam::now();
            p.tulis(teks_permintaan(permintaan));
            std::vector<std::string> baris;
            std::vector<double> tiba;
            Kalibrasi baru;
            std::map<std::string, int> hitung;
            // Replies and file events are read while waiting, so a run that
            // finished before its kill tells how long the requests take now.
            auto t_bunuh = kalibrasi ? Jam::now() + std::chrono::seconds(120) : tambah_us(t0, rencana.jeda_us);
            for (;;) {
                auto kini = Jam::now();
                // Once everything is answered there is nothing left to interrupt.
                if (kini >= t_bunuh || baris.size() == permintaan.size()) break;
                pollfd fd[2] = {{p.fd_keluar(), POLLIN, 0}, {pengamat.fd(), POLLIN, 0}};
                auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t_bunuh - kini).count() + 1;
                if (::poll(fd, 2, static_cast<int>(std::min<long long>(ms, 100))) < 0 && errno != EINTR)
                    throw Gagal("poll gagal");
                kini = Jam::now();
                if (fd[1].revents & POLLIN) {
                    for (const auto& e : pengamat.baca()) {
                        Kalibrasi::Peristiwa pr{nama_peristiwa(e), ++hitung[nama_peristiwa(e)]};
                        if (kalibrasi) baru.peristiwa.push_back(pr);
                        else if (rencana.setelah && terjadi.empty() && pr.nama == rencana.setelah->nama &&
                                 pr.ke == rencana.setelah->ke) {
                            terjadi = pr.nama + " #" + std::to_string(pr.ke);
                            t_bunuh = std::min(t_bunuh, tambah_us(kini, rencana.jeda_peristiwa_us));
                        }
                    }
                }
                if (fd[0].revents & (POLLIN | POLLHUP)) {
                    if (!p.isi() && baris.size() < permintaan.size() && kalibrasi)
                        throw Gagal("lumbira-perintah menutup keluarannya di putaran kalibrasi");
                    while (auto b = p.ambil_baris()) {
                        baris.push_back(std::move(*b));
                        tiba.push_back(mikro(kini - t0));
                    }
                }
            }
            if (tiba.size() == permintaan.size()) {
                auto& k = kalibrasi_per[kunci];
                if (kalibrasi) k = {tiba, baru.peristiwa};
                else
                    for (std::size_t i = 0; i < tiba.size(); ++i) k.jawab[i] = 0.7 * k.jawab[i] + 0.3 * tiba[i];
            }
            if (kalibrasi) {
                if (baris.size() < permintaan.size()) throw Gagal("tidak ada jawaban dalam putaran kalibrasi");
                p.selesai(Jam::now() + std::chrono::seconds(60));
            } else {
                for (auto& b : p.bunuh()) baris.push_back(std::move(b));
            }
            n_baris = baris.size();
            if (baris.size() > permintaan.size()) throw Gagal("lebih banyak jawaban daripada permintaan");
            for (std::size_t i = 0; i < baris.size(); ++i) jawab.push_back(baca_jawab(baris[i], permintaan[i]));
            auto tersimpan = sk.periksa(jawab);
            if (!kalibrasi) {
                ++st.bunuh;
                if (!terjadi.empty()) ++st.pada_berkas;
                if (jawab.size() < permintaan.size()) {
                    ++st.sebelum;
                    if (tersimpan.value_or(false)) ++st.sebelum_tersimpan;
                } else {
                    ++st.sesudah;
                }
            }
            if (rinci) {
                std::string saat = kalibrasi ? "kalibrasi (" + std::to_string(baru.peristiwa.size()) + " peristiwa berkas)"
                                   : !terjadi.empty() ? "bunuh " + std::to_string(st.bunuh) + " setelah " + terjadi
                                                      : "bunuh " + std::to_string(st.bunuh);
                std::printf("  %s %s, %.0f us: %zu/%zu dijawab%s\n", sk.nama().c_str(), saat.c_str(),
                            kalibrasi ? tiba.back() : mikro(std::min(t_bunuh, Jam::now()) - t0), jawab.size(), permintaan.size(),
                            tersimpan ? (*tersimpan ? ", yang berikutnya sudah tersimpan" : ", yang berikutnya belum") : "");
            }
        } catch (const Gagal& g) {
            std::ostringstream o;
            o << sk.nama() << ", putaran " << putaran
              << (kalibrasi ? " (kalibrasi, tanpa bunuh)" : ", bunuh ke-" + std::to_string(st.bunuh + 1));
            if (!terjadi.empty()) o << " setelah " << terjadi;
            o << ", jeda " << static_cast<long long>(rencana.setelah ? rencana.jeda_peristiwa_us : rencana.jeda_us)
              << " us, " << n_baris << "/" << permintaan.size() << " permintaan dijawab: " << g.what();
            throw Gagal(o.str());
        }
    }
    st.detik = std::chrono::duration<double>(Jam::now() - mulai).count();
    return st;
}

int pakai() {
    std::fprintf(stderr,
                 "Pemakaian: lumbira-uji-tabrakan [--benih N] [--kali N] [--operasi A,B,...] [--perintah PATH] "
                 "[--simpan] [--rinci]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t benih = std::random_device{}();
    benih = (benih << 32) ^ std::random_device{}();
    int kali = 0;  // 0: each operation's own default
    std::set<std::string> pilihan;
    bool simpan = false, rinci = false;
    Konteks kt;
    kt.alat = fs::path(LUMBIRA_BIN) / "lumbira-perintah";
    try {
        for (int i = 1; i < argc; ++i) {
            std::string a = argv[i];
            auto nilai = [&]() -> std::string {
                if (i + 1 >= argc) throw std::invalid_argument(a);
                return argv[++i];
            };
            if (a == "--benih") benih = std::stoull(nilai());
            else if (a == "--kali") kali = std::stoi(nilai());
            else if (a == "--perintah") kt.alat = nilai();
            else if (a == "--simpan") simpan = true;
            else if (a == "--rinci") rinci = true;
            else if (a == "--operasi") {
                std::stringstream ss(nilai());
                for (std::string o; std::getline(ss, o, ',');) pilihan.insert(o);
            } else return pakai();
        }
    } catch (const std::exception&) {
        return pakai();
    }
    if (kali < 0) return pakai();
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        std::fprintf(stderr, "lumbira-uji-tabrakan butuh keyring: jalankan lewat scripts/with-keyring\n");
        return 2;
    }
    ::signal(SIGPIPE, SIG_IGN);
    // The checks open many folders; only warnings and errors are worth showing.
    log::pasang_penampung([](log::Tingkat tingkat, std::string_view target, std::string_view teks) {
        if (tingkat == log::Tingkat::Info) return;
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(target.size()), target.data(),
                     static_cast<int>(teks.size()), teks.data());
    });

    std::string templat = (fs::temp_directory_path() / "lumbira-tabrakan-XXXXXX").string();
    if (!::mkdtemp(templat.data())) {
        std::perror("mkdtemp");
        return 2;
    }
    kt.dasar = templat;
    kt.log = kt.dasar / "lumbira-perintah.stderr";
    std::printf("uji tabrakan: benih %llu (ulang dengan --benih %llu)\n", static_cast<unsigned long long>(benih),
                static_cast<unsigned long long>(benih));
    std::fflush(stdout);

    std::vector<std::unique_ptr<Skenario>> semua;
    semua.push_back(std::make_unique<FolderBaru>(kt));
    semua.push_back(std::make_unique<DataInduk>(kt));
    semua.push_back(std::make_unique<Rkas>(kt));
    semua.push_back(std::make_unique<Transaksi>(kt));
    semua.push_back(std::make_unique<Impor>(kt));
    semua.push_back(std::make_unique<Spj>(kt));
    semua.push_back(std::make_unique<Backup>(kt));
    semua.push_back(std::make_unique<Pulih>(kt));
    semua.push_back(std::make_unique<PulihRusak>(kt));
    semua.push_back(std::make_unique<LogAsing>(kt));
    semua.push_back(std::make_unique<Migrasi>(kt));
    for (const auto& p : pilihan) {
        if (std::none_of(semua.begin(), semua.end(), [&](const auto& s) { return s->nama() == p; })) {
            std::fprintf(stderr, "operasi tidak dikenal: %s\n", p.c_str());
            return 2;
        }
    }

    std::vector<std::pair<std::string, Statistik>> hasil;
    int kode = 0;
    for (std::size_t i = 0; i < semua.size(); ++i) {
        auto& sk = *semua[i];
        if (!pilihan.empty() && !pilihan.contains(sk.nama())) continue;
        // Each operation has its own stream, so it replays alone.
        std::mt19937_64 acak(campur(benih ^ campur(i + 1)));
        try {
            hasil.emplace_back(sk.nama(), jalankan_skenario(sk, kt, kali ? kali : sk.kali_bawaan(), rinci, acak));
        } catch (const std::exception& e) {
            std::printf("GAGAL: %s\n  benih %llu; ulang: lumbira-uji-tabrakan --benih %llu --operasi %s\n"
                        "  folder disimpan: %s\n",
                        e.what(), static_cast<unsigned long long>(benih), static_cast<unsigned long long>(benih),
                        sk.nama().c_str(), kt.dasar.c_str());
            kode = 1;
            break;
        }
    }

    std::printf("%-12s %6s %16s %12s %16s %16s %8s\n", "operasi", "bunuh", "sebelum jawaban", "(tersimpan)",
                "sesudah jawaban", "(peristiwa berkas)", "detik");
    int total = 0;
    for (const auto& [nama, s] : hasil) {
        std::printf("%-12s %6d %16d %12d %16d %16d %8.1f\n", nama.c_str(), s.bunuh, s.sebelum, s.sebelum_tersimpan,
                    s.sesudah, s.pada_berkas, s.detik);
        total += s.bunuh;
    }
    std::printf("jumlah bunuh: %d%s\n", total, kode ? " (berhenti pada kegagalan)" : ", semua data utuh");
    if (kode == 0 && !simpan) {
        std::error_code ec;
        fs::remove_all(kt.dasar, ec);
    } else if (simpan) {
        std::printf("folder disimpan: %s\n", kt.dasar.c_str());
    }
    return kode;
}
