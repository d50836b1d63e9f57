// Lock-state commands the frame needs from the PIN lock: the status and
// closing the lock. They answer while the application is locked.
#include <chrono>

#include "commands/tabel.hpp"
#include "repo/pin.hpp"

namespace lumbira::perintah {

namespace {

struct StatusKunci {
    bool aktif = false;
    std::int64_t kunci_otomatis_menit = 0;
    std::int64_t tunggu_detik = 0;
    bool terkunci = false;
};

std::int64_t sekarang_detik() {
    auto s = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    return s.count() < 0 ? 0 : s.count();
}

db::Hasil<StatusKunci> status_kunci(db::KeadaanDatabase& db) {
    std::int64_t kini = sekarang_detik();
    StatusKunci s;
    {
        LUMBIRA_AMBIL(k, db.ambil_koneksi_tanpa_kunci());
        LUMBIRA_AMBIL(baris, repo::pin::baca_kunci_aplikasi(*k));
        if (baris) {
            s.aktif = true;
            s.kunci_otomatis_menit = baris->kunci_otomatis_menit;
            std::int64_t sisa = baris->tunggu_sampai - kini;
            s.tunggu_detik = sisa >= 1 ? sisa : 0;
        }
    }
    s.terkunci = db.terkunci.load();
    return s;
}

db::Hasil<void> kunci_sekarang(db::KeadaanDatabase& db) {
    bool ada = false;
    {
        LUMBIRA_AMBIL(k, db.ambil_koneksi_tanpa_kunci());
        LUMBIRA_AMBIL(aktif, repo::pin::pin_aktif(*k));
        ada = aktif;
    }
    // The flag changes only after the connection is released.
    if (ada) db.terkunci.store(true);
    return {};
}

ojson enkode_status_kunci(const StatusKunci& s) {
    ojson pin = ojson::object();
    pin["aktif"] = s.aktif;
    pin["kunciOtomatisMenit"] = s.kunci_otomatis_menit;
    pin["tungguDetik"] = s.tunggu_detik;
    ojson o = ojson::object();
    o["pin"] = std::move(pin);
    o["terkunci"] = s.terkunci;
    return o;
}

Jawaban h_status_kunci(Panggilan& p) {
    LUMBIRA_DB(db, p);
    return jawab(status_kunci(db), enkode_status_kunci);
}

Jawaban h_kunci_sekarang(Panggilan& p) {
    LUMBIRA_DB(db, p);
    return jawab_kosong(kunci_sekarang(db));
}

constexpr EntriPerintah entri[] = {
    {"kunci_sekarang", h_kunci_sekarang},
    {"status_kunci", h_status_kunci},
};

}  // namespace

std::span<const EntriPerintah> perintah_backup() { return entri; }

}  // namespace lumbira::perintah
