// Commands of the PIN lock. The commands that must work while the
// application is locked take the connection without the lock test; every
// flag change happens after the connection is released. Now is read once
// per command from the clock of db/jam.
#include "commands/tabel.hpp"
#include "db/jam.hpp"
#include "repo/pin.hpp"

namespace lumbira::perintah {

namespace {

namespace pin = repo::pin;

// A lock row the engine reads as damaged is a damaged data file: the state
// turns into that failed opening, so the restore is open and nothing stays
// locked behind a row nobody can read.
template <typename T>
db::Hasil<T> atau_data_rusak(db::KeadaanDatabase& db, db::Hasil<T> h) {
    // The error is handed to tandai_jika_rusak first, and what that returns is what the caller
    // sees. A good value passes through untouched, so each repository call below can be wrapped
    // without changing its success path.
    if (!h) return std::unexpected(db.tandai_jika_rusak(std::move(h).error()));
    return h;
}

// The defaults are the answer for a database with no lock row: PIN inactive, no automatic lock
// minutes, no waiting time. Only terkunci comes from elsewhere, the in-memory flag.
struct StatusKunci {
    bool aktif = false;
    std::int64_t kunci_otomatis_menit = 0;
    std::int64_t tunggu_detik = 0;
    bool terkunci = false;
};

// Combines two sources: the stored lock row, read under the connection, and the flag in db. An
// empty row is not an error and leaves the defaults in place, while a failed read returns before
// the flag is looked at.
db::Hasil<StatusKunci> status_kunci(db::KeadaanDatabase& db) {
    std::int64_t kini = db::sekarang_detik();
    StatusKunci s;
    {
        LUMBIRA_AMBIL(k, db.ambil_koneksi_tanpa_kunci());
        LUMBIRA_AMBIL(baris, atau_data_rusak(db, pin::baca_kunci_aplikasi(*k)));
        if (baris) {
            s.aktif = true;
            s.kunci_otomatis_menit = baris->kunci_otomatis_menit;
            // The remaining wait is worked out against the same kini that was read at the top, so
            // waiting for the connection does not shift it.
            s.tunggu_detik = pin::sisa_tunggu(*baris, kini);
        }
    }
    // The inner block has ended, so the connection is already released. An active PIN with
    // terkunci false is the normal state of an application in use.
    s.terkunci = db.terkunci.load();
    return s;
}

// Closes the lock only when a PIN is active. Without one it succeeds and changes nothing, since a
// closed lock would then have no PIN to open it.
db::Hasil<void> kunci_sekarang(db::KeadaanDatabase& db) {
    // Carries the answer out of the inner block, because aktif and the connection both end at its
    // closing brace.
    bool ada = false;
    {
        LUMBIRA_AMBIL(k, db.ambil_koneksi_tanpa_kunci());
        LUMBIRA_AMBIL(aktif, atau_data_rusak(db, pin::pin_aktif(*k)));
        ada = aktif;
    }
    if (ada) db.terkunci.kunci();
    return {};
}

// The flag is cleared only after verifikasi_pin has succeeded; a failure leaves the function
// earlier and the lock stays as it was.
db::Hasil<void> buka_kunci(db::KeadaanDatabase& db, const std::string& masukan) {
    std::int64_t kini = db::sekarang_detik();
    {
        LUMBIRA_AMBIL(k, db.ambil_koneksi_tanpa_kunci());
        LUMBIRA_COBA(atau_data_rusak(db, pin::verifikasi_pin(*k, masukan, kini)));
    }
    db.terkunci.buka();
    return {};
}

// Passes the code and the new PIN to the repository, opens the lock on success and returns the
// text the repository gave back. The user is therefore not asked for the PIN just set.
db::Hasil<std::string> atur_ulang_pin(db::KeadaanDatabase& db, const std::string& kode, const std::string& baru) {
    std::int64_t kini = db::sekarang_detik();
    std::string kode_baru;
    {
        LUMBIRA_AMBIL(k, db.ambil_koneksi_tanpa_kunci());
        LUMBIRA_AMBIL(r, atau_data_rusak(db, pin::atur_ulang_pin(*k, kode, baru, kini)));
        // Moved into the outer variable because r does not outlive the block that holds the
        // connection.
        kode_baru = std::move(r);
    }
    db.terkunci.buka();
    return kode_baru;
}

// Nests the stored settings under pin and keeps the live flag beside them, for example
// {"pin":{"aktif":true,"kunciOtomatisMenit":5,"tungguDetik":0},"terkunci":false}.
ojson enkode_status_kunci(const StatusKunci& s) {
    ojson p = ojson::object();
    p["aktif"] = s.aktif;
    p["kunciOtomatisMenit"] = s.kunci_otomatis_menit;
    p["tungguDetik"] = s.tunggu_detik;
    ojson o = ojson::object();
    o["pin"] = std::move(p);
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

Jawaban h_buka_kunci(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(masukan, p.teks_rahasia("pin"));
    return jawab_kosong(buka_kunci(db, masukan));
}

Jawaban h_atur_ulang_pin(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(kode, p.teks_rahasia("kode"));
    LUMBIRA_ARG(baru, p.teks_rahasia("pinBaru"));
    return jawab_nilai(atur_ulang_pin(db, kode, baru));
}

Jawaban h_aktifkan_pin(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(masukan, p.teks_rahasia("pin"));
    auto k = db.ambil_koneksi();
    if (!k) return galat_ke_ipc(k.error());
    return jawab_nilai(pin::aktifkan_pin(**k, masukan, db::sekarang_detik()));
}

Jawaban h_ubah_pin(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(lama, p.teks_rahasia("pinLama"));
    LUMBIRA_ARG(baru, p.teks_rahasia("pinBaru"));
    auto k = db.ambil_koneksi();
    if (!k) return galat_ke_ipc(k.error());
    return jawab_kosong(pin::ubah_pin(**k, lama, baru, db::sekarang_detik()));
}

// No flag needs clearing here: ambil_koneksi refuses while the lock is closed, so this point is
// reached with the lock open.
Jawaban h_matikan_pin(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(masukan, p.teks_rahasia("pin"));
    auto k = db.ambil_koneksi();
    if (!k) return galat_ke_ipc(k.error());
    return jawab_kosong(pin::matikan_pin(**k, masukan, db::sekarang_detik()));
}

// Takes neither a PIN nor the time, just the number of minutes.
Jawaban h_atur_kunci_otomatis(Panggilan& p) {
    LUMBIRA_DB(db, p);
    LUMBIRA_ARG(menit, p.i64("menit"));
    auto k = db.ambil_koneksi();
    if (!k) return galat_ke_ipc(k.error());
    return jawab_kosong(pin::atur_kunci_otomatis(**k, menit));
}

// A handler becomes a command through its row here, and the text is the name it is called by.
constexpr EntriPerintah entri[] = {
    {"status_kunci", h_status_kunci},
    {"buka_kunci", h_buka_kunci},
    {"kunci_sekarang", h_kunci_sekarang},
    {"aktifkan_pin", h_aktifkan_pin},
    {"ubah_pin", h_ubah_pin},
    {"matikan_pin", h_matikan_pin},
    {"atur_ulang_pin", h_atur_ulang_pin},
    {"atur_kunci_otomatis", h_atur_kunci_otomatis},
};

}  // namespace

std::span<const EntriPerintah> perintah_pin() { return entri; }

}  // namespace lumbira::perintah
