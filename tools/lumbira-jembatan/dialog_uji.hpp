// Scripted answers of the desktop file dialogs, for browser tests only. The
// test says what the next "plugin:dialog|save" or "plugin:dialog|open" is to
// answer (a path, or null for a cancelled dialog) through
//   POST /uji/dialog          {"perintah": "plugin:dialog|save", "jawaban": "/tmp/a.lumbira"}
// and reads the options each dialog was opened with through
//   POST /uji/dialog/panggilan  → {"plugin:dialog|save": [{…options…}, …], …}
// Both need the run's token, like /invoke. Each scripted answer is used once;
// a dialog without one answers as before ("not on the desktop").
#pragma once

#include <httplib.h>

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lumbira::jembatan {

class DialogUji {
public:
    // The reply text for a dialog command that has a scripted answer;
    // nullopt for any other command or when nothing is scripted.
    std::optional<std::string> jawab(std::string_view perintah, const nlohmann::json& argumen);

    // Registers the two endpoints; `token` and `asal` are the run's own.
    void pasang(httplib::Server& svr, const std::string& token, const std::string& asal);

private:
    std::mutex kunci_;
    std::map<std::string, std::deque<nlohmann::json>, std::less<>> jawaban_;
    nlohmann::json panggilan_ = nlohmann::json::object();
};

}  // namespace lumbira::jembatan
