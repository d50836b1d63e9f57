// Start-up, in this order:
//   1. the shell: a GtkApplication whose unique id is the application id
//      (single instance: a second start activates the first and ends), then
//      the dialog, opener, updater and process parts;
//   2. the setup hook `siapkan_aplikasi`, run at the first activation right
//      after the window `main` exists: it starts opening the database on a
//      thread of its own. The page of `main` has been loading since before
//      the application registered (buat_web_utama);
//   3. the dispatcher as the receiver of every page message (messages that
//      arrive before the database is open wait for it; backup, check and
//      restore on threads of their own, answered through the main loop);
//   4. the application context, built on a thread of its own (8 MiB stack)
//      that the main thread waits for;
//   5. the event loop on the main thread until the application ends.
#include "app/jalankan_aplikasi.hpp"

#include <pthread.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "app/aset.hpp"
#include "app/ipc.hpp"
#include "app/konfigurasi.hpp"
#include "app/latar.hpp"
#include "app/pembukaan_db.hpp"
#include "app/perintah_shell.hpp"
#include "app/waktu_mulai.hpp"
#include "commands/saluran.hpp"
#include "dasar/log.hpp"
#include "db/keadaan.hpp"
#include "platform/acak.hpp"
#include "platform/cetak_web.hpp"
#include "platform/folder.hpp"
#include "platform/jendela.hpp"
#include "platform/perlindungan_data.hpp"
#include "platform/proses.hpp"

#ifndef LUMBIRA_UJI_LOG_IPC
#define LUMBIRA_UJI_LOG_IPC 0
#endif
#ifndef LUMBIRA_ALAT_PENGEMBANG
#define LUMBIRA_ALAT_PENGEMBANG 0
#endif

namespace lumbira::app {

namespace {

constexpr const char* TARGET_LOG = "lumbira_lib::shell";
constexpr std::size_t TUMPUKAN_KONTEKS = 8u * 1024u * 1024u;

struct Aplikasi {
    GtkApplication* gtk = nullptr;
    KonteksAplikasi konteks;
    std::unique_ptr<platform::PelindungData> pelindung;
    PembukaanDatabase db;  // the managed state `db`, once open
    bool perintah_pertama = true;
    bool pesan_pertama = true;  // for the start-up timing only
    PekerjaanLatar latar;  // backup, check and restore in progress
    platform::Jendela* web_awal = nullptr;  // the view of `main` until its window exists
};

Aplikasi& aplikasi() {
    static Aplikasi a;
    return a;
}

// ---- the dispatcher as the window's message receiver ----

// With LUMBIRA_WAKTU_MULAI set (the window benchmark), the first page
// message's arrival and answer are logged; the answer is otherwise untouched.
void catat_waktu_pesan_pertama(platform::Balas& balas) {
    Aplikasi& a = aplikasi();
    if (!a.pesan_pertama) return;
    a.pesan_pertama = false;
    auto tiba = baris_waktu_mulai("perintah pertama tiba");
    if (!tiba) return;
    log::info(TARGET_LOG, *tiba);
    balas = [asli = std::move(balas)](std::string teks) {
        asli(std::move(teks));
        if (auto b = baris_waktu_mulai("perintah pertama dijawab")) log::info(TARGET_LOG, *b);
    };
}

void jawab(db::KeadaanDatabase* db, const std::string& teks, platform::Balas balas) {
    Aplikasi& a = aplikasi();
    // The window benchmark compares the start-up with the time the commands
    // of the first screen take in process: each answer's time is logged.
    const bool ukur = waktu_mulai_ns().has_value();
    const auto t0 = std::chrono::steady_clock::now();
    std::string nama;
    auto amati = [&a, &nama, ukur](const PesanIpc& p) {
        if (ukur) nama = p.perintah;
        if (!a.perintah_pertama) return;
        a.perintah_pertama = false;
        log::info(TARGET_LOG, "Perintah pertama dari halaman: " + p.perintah);
    };
    auto shell = [&](PesanIpc& p) -> std::optional<std::string> {
        if (rute_perintah(p.perintah) == Rute::Ditolak) {
            log::tulis(log::Tingkat::Peringatan, TARGET_LOG, "Perintah di luar izin: " + p.perintah);
            return jawaban_galat_teks(teks_tidak_diizinkan(p.perintah));
        }
        jalankan_perintah_shell(a.gtk, p, std::move(balas));
        return std::nullopt;
    };
    // Backup, check and restore take seconds to minutes: off the main thread,
    // answered through the main loop.
    auto alihkan = [&](PesanIpc& p) {
        if (!perintah_latar(p.perintah)) return false;
        a.latar.jalankan(perintah_pulih(p.perintah),
                         [db, m = std::move(p), balas = std::move(balas)]() mutable {
                             jawab_dari_utas(std::move(balas), perintah::jawaban(perintah::jalankan_pesan(db, m)));
                         });
        return true;
    };
    if (auto j = perintah::jawab_pesan(db, teks, shell, amati, alihkan)) {
        if (ukur) {
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            char d[32];
            std::snprintf(d, sizeof d, "%.3f", ms);
            if (auto b = baris_waktu_mulai("perintah " + nama + " diproses " + d + " ms, selesai"))
                log::info(TARGET_LOG, *b);
        }
        balas(std::move(*j));
    }
}

// Every message, the shell's too, waits for the database while it opens, so
// the page's messages keep their order.
void terima_pesan(std::string teks, platform::Balas balas) {
#if LUMBIRA_UJI_LOG_IPC
    log::info(TARGET_LOG, "UJI IPC " + teks);
#endif
    catat_waktu_pesan_pertama(balas);
    aplikasi().db.saat_siap([teks = std::move(teks), balas = std::move(balas)](db::KeadaanDatabase* db) mutable {
        jawab(db, teks, std::move(balas));
    });
}

// Closing while a restore replaces the data file would leave the swap half
// done; the treasurer is told to wait instead.
gboolean saat_minta_tutup(GtkWidget* w, GdkEvent*, gpointer) {
    if (!aplikasi().latar.pulih_berjalan()) return FALSE;
    GtkWidget* d = gtk_message_dialog_new(GTK_WINDOW(w), GTK_DIALOG_MODAL, GTK_MESSAGE_INFO, GTK_BUTTONS_OK,
                                          "Pemulihan data sedang berjalan. Tunggu sampai selesai sebelum menutup "
                                          "Lumbira.");
    g_signal_connect(d, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
    gtk_widget_show(d);
    return TRUE;
}

platform::JawabanSkema layani(std::string_view jalur) {
    Aplikasi& a = aplikasi();
#if LUMBIRA_UJI_LOG_IPC
    // The probe build alone: the window test's document, written by the test, for the
    // probe page to hand to the print command.
    if (const char* d = std::getenv("LUMBIRA_UJI_DOKUMEN"); d && jalur == "/uji-dokumen.html") {
        platform::JawabanSkema j;
        std::ifstream f(d, std::ios::binary);
        std::ostringstream isi;
        isi << f.rdbuf();
        const std::string t = isi.str();
        j.status = f ? 200 : 404;
        j.jenis = "text/plain; charset=utf-8";
        j.isi = t;
        j.header.emplace_back("Cache-Control", "no-store");
        return j;
    }
#endif
    auto b = layani_aset(*a.konteks.aset, jalur, a.konteks.pembaruan.host, buat_nonce());
    platform::JawabanSkema j;
    j.status = b.status;
    j.jenis = std::move(b.jenis);
    j.isi = std::move(b.isi);
    if (!b.kebijakan.empty()) j.header.emplace_back("Content-Security-Policy", std::move(b.kebijakan));
    j.header.emplace_back("X-Content-Type-Options", "nosniff");
    j.header.emplace_back("Cache-Control", "no-store");
    return j;
}

// ---- window routines ----

void sesuaikan_jendela_utama() {
    if (auto* j = platform::Jendela::utama()) j->sesuaikan_dengan_layar();
}

void tampilkan_jendela_utama() {
    log::info(TARGET_LOG, "Start kedua: jendela utama dibawa ke depan");
    if (auto* j = platform::Jendela::utama()) j->tampilkan_ke_depan();
}

// ---- the setup hook ----

void siapkan_aplikasi() {
    Aplikasi& a = aplikasi();
    a.pelindung = platform::buat_pelindung_keyring();
    // The keyring, and on a first start the key and the schema, take long
    // enough to hold up the first screen: the page loads meanwhile.
    a.db.mulai(
        [folder = platform::folder_data(), pelindung = a.pelindung.get()] {
            // Never fails: an opening failure is kept in the state and logged there.
            return db::buka_keadaan_database(folder, *pelindung, platform::isi_acak);
        },
        ke_utas_utama);
    sesuaikan_jendela_utama();
}

// The web view of `main`, loading its page, before the application has
// registered: the registration's round trip on the session bus then runs
// while the web process starts and the page loads. Nothing shows until the
// first activation puts the view in its window; a second start, which hands
// over to the first instance, never does and frees the view unshown.
platform::Jendela* buat_web_utama() {
    Aplikasi& a = aplikasi();
    const auto& c = a.konteks.jendela;
    platform::SetelanJendelaWeb s;
    s.label = std::string(c.label);
    s.judul = std::string(c.judul);
    s.lebar = c.lebar;
    s.tinggi = c.tinggi;
    s.lebar_min = c.lebar_min;
    s.tinggi_min = c.tinggi_min;
    s.skema = std::string(SKEMA);
    s.asal = std::string(ASAL_APLIKASI);
    s.halaman = std::string(c.halaman);
#if LUMBIRA_UJI_LOG_IPC
    if (const char* h = std::getenv("LUMBIRA_UJI_HALAMAN")) s.halaman = h;
#endif
    s.folder_web = platform::folder_data() / "webview";
    s.alat_pengembang = LUMBIRA_ALAT_PENGEMBANG != 0;
    s.ikon_png = a.konteks.ikon_png;
    auto* j = platform::Jendela::buat_web(std::move(s), layani, terima_pesan);
#if LUMBIRA_UJI_LOG_IPC
    platform::SetelanUjiCetak uji;
    if (const char* p = std::getenv("LUMBIRA_UJI_CETAK_PDF")) uji.berkas_pdf = p;
    if (const char* c = std::getenv("LUMBIRA_UJI_CHROMIUM")) uji.chromium = c;
    platform::atur_uji_cetak(std::move(uji));
#endif
    g_signal_connect(j->web(), "load-changed", G_CALLBACK(+[](WebKitWebView* w, WebKitLoadEvent e, gpointer) {
                         if (e == WEBKIT_LOAD_FINISHED)
                             log::info(TARGET_LOG, std::string("Halaman dimuat: ") +
                                                       (webkit_web_view_get_uri(w) ? webkit_web_view_get_uri(w) : ""));
                     }),
                     nullptr);
    j->muat_halaman();
    return j;
}

void saat_aktif(GtkApplication* app, gpointer) {
    Aplikasi& a = aplikasi();
    // A later activation is a second start handing over to us.
    if (platform::Jendela::utama()) return tampilkan_jendela_utama();
    a.web_awal->pasang_jendela(app);
    g_signal_connect(a.web_awal->gtk(), "delete-event", G_CALLBACK(saat_minta_tutup), nullptr);
    a.web_awal = nullptr;
    siapkan_aplikasi();
}

// ---- the context thread ----

struct TugasKonteks {
    std::expected<KonteksAplikasi, std::string> hasil = std::unexpected(std::string("belum dibangun"));
};

void* bangun_konteks(void* p) {
    auto* t = static_cast<TugasKonteks*>(p);
    t->hasil = konteks_aplikasi(aset_tertanam());
    return nullptr;
}

}  // namespace

int jalankan_aplikasi(int argc, char** argv) {
    Aplikasi& a = aplikasi();

    // 1. The shell and its parts, in order. Single instance comes with the
    // application's unique id; the dialog and opener parts need nothing; the
    // updater takes its settings from the context; the process part notes
    // the program file now, before an update can replace it.
    a.gtk = gtk_application_new(std::string(ID_APLIKASI).c_str(), G_APPLICATION_DEFAULT_FLAGS);
    g_set_application_name(std::string(NAMA_PRODUK).c_str());
    platform::catat_program(argc, argv);

    // 2 and 3. The setup hook and the dispatcher run from the first activation.
    g_signal_connect(a.gtk, "activate", G_CALLBACK(saat_aktif), nullptr);

    // 4. The context on its own thread.
    TugasKonteks tugas;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, TUMPUKAN_KONTEKS);
    pthread_t utas;
    if (pthread_create(&utas, &attr, bangun_konteks, &tugas) != 0) {
        std::fputs("unable to create thread with 8MiB stack\n", stderr);
        std::abort();
    }
    pthread_attr_destroy(&attr);
    pthread_setname_np(utas, "konteks");
    pthread_join(utas, nullptr);
    if (!tugas.hasil) {
        std::fprintf(stderr, "lumbira: gagal membangun konteks aplikasi: %s\n", tugas.hasil.error().c_str());
        std::exit(101);
    }
    a.konteks = std::move(*tugas.hasil);

    // 5. The event loop. The arguments of a start are not used, so GLib sees
    // only the program name.
    log::info(TARGET_LOG, "Lumbira " + std::string(VERSI) + " mulai");
    char* av[] = {argv[0], nullptr};
    gtk_init(nullptr, nullptr);
    a.web_awal = buat_web_utama();
    int kode = g_application_run(G_APPLICATION(a.gtk), 1, av);
    // A second start: the first instance was activated, this view never shown.
    if (a.web_awal) std::exchange(a.web_awal, nullptr)->buang();
    // A backup or check still running finishes before the state goes away,
    // and so does an opening the window did not wait for.
    a.db.selesai();
    a.latar.tunggu_semua();
    g_object_unref(a.gtk);
    return kode;
}

}  // namespace lumbira::app
