// Scripted answers of the desktop file dialogs for the browser tests, set through the
// bridge's /uji/dialog behind the same gate as /invoke.
#include "dialog_uji.hpp"

#include <sodium.h>

#include "app/ipc.hpp"

namespace lumbira::jembatan {

namespace {

// Test requests queue scripted answers per dialog command, and the command dispatcher takes them
// from the front through jawab, which also logs what each dialog was asked. HTTP handlers and
// jawab share both maps, so each access holds kunci_. An answer must be queued before its dialog
// opens, because jawab never waits for one.
bool adalah_dialog(std::string_view n) { return n == "plugin:dialog|save" || n == "plugin:dialog|open"; }

// The same gate as /invoke: the run's token, and no page of another origin.
bool sah(const httplib::Request& q, httplib::Response& r, const std::string& token, const std::string& asal) {
    const std::string diberi = q.get_header_value("X-Lumbira-Token");
    // The size test comes first because sodium_memcmp reads token.size() bytes from both buffers;
    // a missing header yields an empty string and fails here.
    const bool token_benar = diberi.size() == token.size() && sodium_memcmp(diberi.data(), token.data(), token.size()) == 0;
    if ((q.has_header("Origin") && q.get_header_value("Origin") != asal) || !token_benar) {
        r.status = 403;
        r.set_content(app::jawaban_galat_teks("Permintaan uji ditolak."), "application/json");
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> DialogUji::jawab(std::string_view perintah, const nlohmann::json& argumen) {
    if (!adalah_dialog(perintah)) return std::nullopt;
    std::lock_guard g(kunci_);
    const std::string nama(perintah);
    // Logged before the lookup, so a dialog with no scripted answer is still recorded.
    panggilan_[nama].push_back(argumen.contains("options") ? argumen["options"] : argumen);
    auto i = jawaban_.find(perintah);
    // A used-up queue stays in the map as an empty deque, hence both tests.
    if (i == jawaban_.end() || i->second.empty()) return std::nullopt;
    nlohmann::json j = std::move(i->second.front());
    i->second.pop_front();
    return app::jawaban_hasil(j.dump());
}

void DialogUji::pasang(httplib::Server& svr, const std::string& token, const std::string& asal) {
    // asal is captured by reference because main fills it only after the port is bound; both
    // strings must outlive the server's handlers.
    svr.Post("/uji/dialog", [this, &token, &asal](const httplib::Request& q, httplib::Response& r) {
        if (!sah(q, r, token, asal)) return;
        // With exceptions off, malformed JSON gives a discarded value, which fails is_object()
        // below and ends in a 400.
        auto isi = nlohmann::json::parse(q.body, nullptr, false);
        const bool bentuk_benar = isi.is_object() && isi.contains("perintah") && isi["perintah"].is_string() &&
                                  adalah_dialog(isi["perintah"].get<std::string>()) && isi.contains("jawaban") &&
                                  (isi["jawaban"].is_string() || isi["jawaban"].is_null() || isi["jawaban"].is_array());
        if (!bentuk_benar) {
            r.status = 400;
            r.set_content(app::jawaban_galat_teks("Jawaban dialog uji tidak sah."), "application/json");
            return;
        }
        std::lock_guard g(kunci_);
        jawaban_[isi["perintah"].get<std::string>()].push_back(isi["jawaban"]);
        r.set_content(app::jawaban_hasil("null"), "application/json");
    });
    svr.Post("/uji/dialog/panggilan", [this, &token, &asal](const httplib::Request& q, httplib::Response& r) {
        if (!sah(q, r, token, asal)) return;
        std::lock_guard g(kunci_);
        // Reading does not clear the log, so calls accumulate for the whole run.
        r.set_content(app::jawaban_hasil(panggilan_.dump()), "application/json");
    });
}

}  // namespace lumbira::jembatan
