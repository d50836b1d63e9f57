// Long work (the updater's network traffic and installing) runs on worker
// threads; every answer and every channel message goes back to the main
// thread through the GLib main loop, in the order it was queued, so a
// call's channel messages always reach the page before its answer.
#include "app/perintah_shell.hpp"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <variant>

#include "app/konfigurasi.hpp"
#include "commands/argumen.hpp"
#include "dasar/log.hpp"
#include "platform/cetak_web.hpp"
#include "platform/dialog.hpp"
#include "platform/pembaruan.hpp"
#include "platform/pembuka.hpp"
#include "platform/proses.hpp"
#include "platform/utas_utama.hpp"

#ifndef LUMBIRA_UJI_LOG_IPC
#define LUMBIRA_UJI_LOG_IPC 0
#endif

namespace lumbira::app {

// Start-up also hands this function to PembukaanDatabase::mulai, so the database hand-over and the
// shell's answers reach the main thread by the same way.
void ke_utas_utama(std::function<void()> f) { platform::di_utas_utama(std::move(f)); }

namespace {

using nlohmann::json;
namespace pb = platform::pembaruan;
constexpr const char* TARGET_LOG = "lumbira_lib::shell";

// With the replace handler a string that is not valid UTF-8, such as a file path with stray bytes,
// gets replacement characters; the default handler would throw and the call would end without an
// answer.
std::string hasil(const json& v) { return jawaban_hasil(v.dump(-1, ' ', false, json::error_handler_t::replace)); }

// ---- resources held by the page (release handles, downloaded bytes) ----

using SumberDaya = std::variant<pb::Rilis, std::shared_ptr<const std::vector<std::uint8_t>>>;

// The mutex is needed because workers store releases and downloads here while the main thread
// looks them up and closes them. An entry stays until the page closes its id; reading it does not
// remove it.
struct Gudang {
    std::mutex m;
    std::map<std::uint32_t, SumberDaya> isi;
    // Ids start at 1 because baca_rid refuses 0.
    std::uint32_t berikut = 1;

    std::uint32_t simpan(SumberDaya s) {
        std::lock_guard g(m);
        std::uint32_t rid = berikut++;
        isi.emplace(rid, std::move(s));
        return rid;
    }
    // Hands out a copy, so a worker keeps its release or bytes even if the page closes the id
    // meanwhile. For downloaded bytes the copy is just a shared pointer. An id of the other kind
    // counts as missing: asking for a release under the id of a download gives nullopt.
    template <class T>
    std::optional<T> ambil(std::uint32_t rid) {
        std::lock_guard g(m);
        auto it = isi.find(rid);
        if (it == isi.end() || !std::holds_alternative<T>(it->second)) return std::nullopt;
        return std::get<T>(it->second);
    }
    // False for an id that was never given out or is already closed, which the page gets back as
    // an error.
    bool tutup(std::uint32_t rid) {
        std::lock_guard g(m);
        return isi.erase(rid) > 0;
    }
};

Gudang& gudang() {
    static Gudang g;
    return g;
}

// Set once an update has replaced the program file in this run.
std::atomic<bool> pembaruan_terpasang{false};

// Built afresh inside each updater job, on its worker thread, so jobs share no settings object.
pb::Setelan setelan_updater() {
    auto s = setelan_pembaruan();
    pb::Setelan p;
    p.endpoint = s.endpoint;
    p.kunci_publik = s.kunci_publik;
    p.berkas_ca = s.berkas_ca;
    p.versi_sekarang = std::string(VERSI);
    p.target = std::string(TARGET);
    p.arch = std::string(arsitektur());
#if LUMBIRA_UJI_LOG_IPC
    // The probe build alone lets the window test point the updater at its
    // loopback server, key and certificate.
    if (const char* e = std::getenv("LUMBIRA_UJI_ENDPOINT")) p.endpoint = e;
    if (const char* k = std::getenv("LUMBIRA_UJI_PUBKEY")) p.kunci_publik = k;
    if (const char* c = std::getenv("LUMBIRA_UJI_CA")) p.berkas_ca = c;
#endif
    return p;
}

// ---- argument readers ----

std::optional<std::uint32_t> baca_rid(const json& a, const char* kunci) {
    // Accepts whole numbers from 1 to 4294967295. 4294967296 fails the upper bound, 3.0 and "3"
    // are not integers, and an unsigned value too large for int64 turns negative and fails the
    // lower bound.
    auto it = a.find(kunci);
    if (it == a.end() || !it->is_number_integer()) return std::nullopt;
    auto v = it->get<std::int64_t>();
    if (v <= 0 || v > UINT32_MAX) return std::nullopt;
    return static_cast<std::uint32_t>(v);
}

// The channel may come as a plain number or as an object with an id, so 7 and {"id": 7} both give
// 7. "saluran" is tried first; if its value has neither form, "onEvent" still gets its turn.
// Nullopt is no error: the download then runs without progress messages.
std::optional<std::uint64_t> baca_saluran(const json& a) {
    for (const char* k : {"saluran", "onEvent"}) {
        auto it = a.find(k);
        if (it == a.end()) continue;
        if (it->is_number_unsigned() || it->is_number_integer()) return it->get<std::uint64_t>();
        if (it->is_object() && it->contains("id") && (*it)["id"].is_number_integer())
            return (*it)["id"].get<std::uint64_t>();
    }
    return std::nullopt;
}

// Lenient by design of the loop: a missing or non-object "headers" gives an empty set, and a value
// that is not a string is left out without failing the call.
pb::Header baca_header(const json& a) {
    pb::Header h;
    auto it = a.find("headers");
    if (it == a.end() || !it->is_object()) return h;
    for (auto& [k, v] : it->items())
        if (v.is_string()) h[k] = v.get<std::string>();
    return h;
}

// {"html": the document, "kertas": "A4"|"F4"}.
std::optional<platform::PermintaanCetak> baca_permintaan_cetak(const json& a) {
    const auto h = a.find("html");
    const auto k = a.find("kertas");
    // The type test must come before get_ref, which throws on a value that is not a string. The
    // reference avoids copying the whole document just to see whether it is empty.
    if (h == a.end() || !h->is_string() || h->get_ref<const std::string&>().empty()) return std::nullopt;
    if (k == a.end() || !k->is_string() || (*k != "A4" && *k != "F4")) return std::nullopt;
    // The test above left just two paper names, so whatever is not F4 here is A4.
    return platform::PermintaanCetak{h->get<std::string>(), *k == "F4" ? platform::KertasCetak::F4 : platform::KertasCetak::A4};
}

// Dialog options, as {"options": {...}} or the keys themselves.
platform::SetelanDialog baca_setelan_dialog(const json& a) {
    // Both branches are references into the arguments, so nothing is copied. An "options" that is
    // not an object is ignored and the keys are looked for at the top level.
    const json& o = a.contains("options") && a["options"].is_object() ? a["options"] : a;
    platform::SetelanDialog s;
    // Here and below, contains() has to come first because operator[] on a const object must not
    // be used with a missing key. An option of the wrong type is treated as absent, leaving the
    // default of SetelanDialog.
    if (o.contains("title") && o["title"].is_string()) s.judul = o["title"];
    if (o.contains("defaultPath") && o["defaultPath"].is_string()) s.jalur_awal = o["defaultPath"].get<std::string>();
    if (o.contains("multiple") && o["multiple"].is_boolean()) s.banyak = o["multiple"];
    if (o.contains("directory") && o["directory"].is_boolean()) s.folder = o["directory"];
    if (o.contains("filters") && o["filters"].is_array())
        for (auto& f : o["filters"]) {
            if (!f.is_object()) continue;
            platform::SaringanBerkas sb;
            if (f.contains("name") && f["name"].is_string()) sb.nama = f["name"];
            if (f.contains("extensions") && f["extensions"].is_array())
                for (auto& e : f["extensions"])
                    if (e.is_string()) sb.ekstensi.push_back(e);
            // A filter object without a name or extensions is still added, with those fields at
            // their defaults; entries that are not objects were skipped above.
            s.saringan.push_back(std::move(sb));
        }
    return s;
}

// Looked up at the time of the call, and null while there is no main window.
GtkWindow* induk() {
    auto* j = platform::Jendela::utama();
    return j ? j->gtk() : nullptr;
}

// The page sends this rid back to download or install the release. A missing date or note is
// written as null, so the keys are present in every answer.
json metadata_rilis(std::uint32_t rid, const pb::Rilis& r) {
    json j = json::object();
    j["rid"] = rid;
    j["available"] = true;
    j["currentVersion"] = r.versi_sekarang;
    j["version"] = r.versi;
    j["date"] = r.tanggal ? json(*r.tanggal) : json(nullptr);
    j["body"] = r.catatan ? json(*r.catatan) : json(nullptr);
    j["rawJson"] = r.mentah;
    return j;
}

// Progress of one download on the page's channel, marshalled in order.
pb::Pelapor pelapor_saluran(std::optional<std::uint64_t> saluran) {
    // Captures the channel id by value, since the three callbacks below hold copies of this lambda
    // and run on the download's worker after the page call has returned.
    auto kirim = [saluran](json pesan) {
        if (!saluran) return;
        // The message becomes text on the worker, but the window is looked up and used on the main
        // thread. If the window is gone by then, the message is dropped.
        ke_utas_utama([id = *saluran, t = pesan.dump()] {
            if (auto* j = platform::Jendela::utama()) j->kirim_saluran(id, t);
        });
    };
    pb::Pelapor p;
    // The length is null when it is not known, so the page must not count on a total.
    p.mulai = [kirim](std::optional<std::uint64_t> n) {
        kirim({{"event", "Started"}, {"data", {{"contentLength", n ? json(*n) : json(nullptr)}}}});
    };
    p.kemajuan = [kirim](std::size_t k) { kirim({{"event", "Progress"}, {"data", {{"chunkLength", k}}}}); };
    p.selesai = [kirim] { kirim({{"event", "Finished"}}); };
    return p;
}


// Writes the log entry and builds the page's error from the same detail, so the two can be
// matched.
std::string gagal_pembaruan(std::string_view detail) {
    log::galat(TARGET_LOG, "Pembaruan gagal: " + std::string(detail));
    return jawaban_galat_teks("Pembaruan gagal: " + std::string(detail));
}

// Drops our single-instance name on the session bus before exec, so the new
// image can take it at once; takes it back when exec fails.
void lepas_nama_bus(GtkApplication* app, bool lepas) {
    GDBusConnection* c = g_application_get_dbus_connection(G_APPLICATION(app));
    // GLib gives no connection when the application is not on a session bus; then there is no name
    // to release or take.
    if (!c) return;
    // Blocks the main thread for at most 2000 ms. The call takes over the floating argument
    // variant, so the reply is the one thing to unref, and it is null when the call fails; a
    // failure is passed over.
    GVariant* v = g_dbus_connection_call_sync(
        c, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        lepas ? "ReleaseName" : "RequestName",
        lepas ? g_variant_new("(s)", std::string(ID_APLIKASI).c_str())
              : g_variant_new("(su)", std::string(ID_APLIKASI).c_str(), 4u /* DO_NOT_QUEUE */),
        nullptr, G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
    if (v) g_variant_unref(v);
    // Exec discards whatever the process still holds in its buffers, so outgoing messages are
    // pushed out before it.
    g_dbus_connection_flush_sync(c, nullptr, nullptr);
}

// The end of both install paths (download-and-install, and install of a
// kept download), run on their worker thread.
void pasang_lalu_jawab(const platform::Balas& balas, const pb::Setelan& s, const pb::Rilis& r,
                       std::span<const std::uint8_t> isi) {
    auto ok = pb::pasang(s, r, isi, platform::jalur_program());
    if (!ok) return jawab_dari_utas(balas, gagal_pembaruan(ok.error()));
    // Set before the answer is queued: the page may ask for a restart as soon as it hears of
    // success, and the restart branch reads this flag to choose its error text.
    pembaruan_terpasang = true;
    log::info(TARGET_LOG, "Pembaruan " + r.versi + " terpasang");
    jawab_dari_utas(balas, hasil(nullptr));
}

}  // namespace

// For code off the main thread, including the backup, check and restore jobs. Work already on the
// main thread calls balas directly.
void jawab_dari_utas(platform::Balas balas, std::string teks) {
    ke_utas_utama([balas = std::move(balas), teks = std::move(teks)] { balas(teks); });
}

// Runs on the main thread, after the caller has checked the grant. Each branch either answers
// before returning or passes balas to one callback or worker that answers later. The message is a
// reference valid for this call, so workers get copies of what they need and never the message
// itself.
void jalankan_perintah_shell(GtkApplication* app, const PesanIpc& pesan, platform::Balas balas) {
    const std::string& n = pesan.perintah;
    const json& a = pesan.argumen;

    if (n == "plugin:app|version") return balas(hasil(std::string(VERSI)));

    if (n == "plugin:resources|close") {
        auto rid = baca_rid(a, "rid");
        // Closing the same id twice answers null the first time and this error the second.
        if (!rid || !gudang().tutup(*rid)) return balas(jawaban_galat_teks("Sumber daya tidak ditemukan."));
        return balas(hasil(nullptr));
    }

    // Answered once the dialog is closed: {"dicetak": true} only when the job
    // was handed to the printer, so the page logs a print that happened.
    if (n == "plugin:cetak|dokumen") {
        auto p = baca_permintaan_cetak(a);
        if (!p) return balas(jawaban_galat_teks("Dokumen cetak atau ukuran kertasnya tidak dikenal."));
        platform::cetak_dokumen(induk(), std::move(*p), [balas](platform::HasilCetak h) {
            // Only a failure becomes an error. A dialog that ends without printing is a normal
            // answer with "dicetak" false.
            if (h.jenis == platform::HasilCetak::Jenis::Gagal) return balas(jawaban_galat_teks(h.pesan));
            balas(hasil({{"dicetak", h.jenis == platform::HasilCetak::Jenis::Dicetak}}));
        });
        return;
    }

    if (n == "plugin:dialog|open" || n == "plugin:dialog|save") {
        auto s = baca_setelan_dialog(a);
        const bool simpan = n == "plugin:dialog|save";
        // "multiple" has no meaning for saving, so a save answers with one path even when the page
        // sets it.
        const bool banyak = !simpan && s.banyak;
        // The shape of the answer follows the request, not the number of files: nothing chosen
        // gives null, one file gives "/a/x.pdf" for a single choice but ["/a/x.pdf"] when several
        // were allowed.
        auto selesai = [balas, banyak](std::vector<std::string> jalur) {
            if (jalur.empty()) return balas(hasil(nullptr));
            if (banyak) return balas(hasil(json(jalur)));
            balas(hasil(jalur.front()));
        };
        if (simpan)
            platform::dialog_simpan(induk(), s, selesai);
        else
            platform::dialog_buka(induk(), s, selesai);
        return;
    }

    if (n == "plugin:opener|reveal_item_in_dir") {
        std::vector<std::string> jalur;
        // "path" is put in before "paths", so it is the one shown when the page sends both.
        if (a.contains("path") && a["path"].is_string()) jalur.push_back(a["path"]);
        if (a.contains("paths") && a["paths"].is_array())
            for (auto& p : a["paths"])
                if (p.is_string()) jalur.push_back(p);
        if (jalur.empty()) return balas(jawaban_galat_teks("Jalur berkas tidak diberikan."));
        // Checking the first path is enough because the others are not used further on.
        if (perintah::jalur_berkarakter_kendali(jalur.front()))
            return balas(jawaban_galat_teks(std::string(perintah::PESAN_JALUR_TIDAK_SAH)));
        // The file manager selects the first; several files share its folder in practice.
        platform::tampilkan_di_folder(jalur.front(), [balas](std::string galat) {
            // An empty text from the callback means success.
            balas(galat.empty() ? hasil(nullptr) : jawaban_galat_teks(galat));
        });
        return;
    }

    if (n == "plugin:process|restart") {
        lepas_nama_bus(app, true);
        // On success the process image is replaced and this call does not return, so everything
        // below is the failure path. The bus name must be taken back there, or a second start
        // would no longer find this instance.
        std::string sebab = platform::mulai_ulang();
        lepas_nama_bus(app, false);
        log::galat(TARGET_LOG, "Mulai ulang gagal: " + sebab);
        // With an update already in place the page is told that the installation succeeded and the
        // restart did not; the cause goes to the log alone.
        if (pembaruan_terpasang) return balas(jawaban_galat_teks(PESAN_TERPASANG_BELUM_MULAI_ULANG));
        return balas(jawaban_galat_teks("Lumbira tidak bisa dimulai ulang: " + sebab));
    }

    if (n == "plugin:updater|check") {
        std::chrono::milliseconds batas{0};
        // The value is in milliseconds and loses its fraction: 1500.9 becomes 1500. Without a
        // number the limit stays zero.
        if (a.contains("timeout") && a["timeout"].is_number())
            batas = std::chrono::milliseconds(static_cast<long long>(a["timeout"].get<double>()));
        std::thread([balas, batas, h = baca_header(a)] {
            auto r = pb::periksa(setelan_updater(), batas, h);
            std::string teks;
            // Two layers to tell apart: the outer one holds an error if the check failed, the
            // inner one is empty if there is no release to offer.
            if (!r) {
                teks = jawaban_galat_teks("Pemeriksaan pembaruan gagal: " + r.error());
            } else if (!*r) {
                teks = hasil(nullptr);
            } else {
                auto rilis = std::move(**r);
                // Stores a copy because the metadata below still needs the release. Each
                // successful check adds a new entry and id; earlier ones stay until the page
                // closes them.
                auto rid = gudang().simpan(rilis);
                teks = hasil(metadata_rilis(rid, rilis));
            }
            jawab_dari_utas(balas, std::move(teks));
        }).detach();
        return;
    }

    if (n == "plugin:updater|download" || n == "plugin:updater|download_and_install") {
        auto rid = baca_rid(a, "rid");
        auto rilis = rid ? gudang().ambil<pb::Rilis>(*rid) : std::nullopt;
        if (!rilis) return balas(jawaban_galat_teks("Data pembaruan tidak ditemukan. Periksa pembaruan lagi."));
        const bool pasang = n == "plugin:updater|download_and_install";
        // The channel and headers are read in the capture list, so on the main thread while the
        // arguments still exist.
        std::thread([balas, r = std::move(*rilis), pasang, lapor = pelapor_saluran(baca_saluran(a)),
                     h = baca_header(a)] {
            auto s = setelan_updater();
            auto isi = pb::unduh(s, r, lapor, h);
            if (!isi) return jawab_dari_utas(balas, gagal_pembaruan(isi.error()));
            if (!pasang) {
                auto bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(*isi));
                // The answer is just the id; the bytes stay in memory until the page closes it,
                // ready for a later install.
                return jawab_dari_utas(balas, hasil(gudang().simpan(bytes)));
            }
            pasang_lalu_jawab(balas, s, r, *isi);
        }).detach();
        return;
    }

    if (n == "plugin:updater|install") {
        auto u = baca_rid(a, "updateRid");
        auto b = baca_rid(a, "bytesRid");
        auto rilis = u ? gudang().ambil<pb::Rilis>(*u) : std::nullopt;
        // The two ids are not interchangeable. If the check gave 1 and the download 2, updateRid 1
        // with bytesRid 2 works, while the swapped pair finds entries of the wrong kind and ends
        // in the error below.
        auto bytes = b ? gudang().ambil<std::shared_ptr<const std::vector<std::uint8_t>>>(*b) : std::nullopt;
        if (!rilis || !bytes) return balas(jawaban_galat_teks("Paket pembaruan belum diunduh."));
        // The shared pointer moves into the thread and keeps the package alive until the
        // installation ends, even if the page closes bytesRid.
        std::thread([balas, r = std::move(*rilis), isi = std::move(*bytes)] {
            pasang_lalu_jawab(balas, setelan_updater(), r, *isi);
        }).detach();
        return;
    }

    // Granted but not served here: never leave a call unanswered.
    balas(jawaban_galat_teks(teks_tidak_diizinkan(n)));
}

}  // namespace lumbira::app
