// Loopback HTTPS update server for the window test of the updater.
//   lumbira-uji-pelayan SERTIFIKAT KUNCI MANIFEST PAKET
// Prints "PORT N" once listening. The release description is served once;
// later checks answer 204 (nothing newer), so a restarted app stops there.
// "{{port}}" in the manifest file is replaced by the port.
#include <httplib.h>
#include <signal.h>

#include <atomic>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {
std::string baca(const char* p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    httplib::SSLServer svr(argv[1], argv[2]);
    if (!svr.is_valid()) return 1;
    std::string manifest = baca(argv[3]);
    std::string paket = baca(argv[4]);
    std::atomic<bool> sudah{false};
    svr.Get(R"(/api/lumbira/update/linux/.+/0\.1\.5)", [&](const httplib::Request&, httplib::Response& r) {
        if (sudah.exchange(true)) {
            r.status = 204;
            return;
        }
        r.set_content(manifest, "application/json");
    });
    svr.Get("/paket", [&](const httplib::Request&, httplib::Response& r) {
        r.set_content(paket, "application/octet-stream");
    });
    int port = svr.bind_to_any_port("127.0.0.1");
    if (port <= 0) return 1;
    std::string::size_type i;
    while ((i = manifest.find("{{port}}")) != std::string::npos) manifest.replace(i, 8, std::to_string(port));
    std::cout << "PORT " << port << std::endl;
    svr.listen_after_bind();
    return 0;
}
