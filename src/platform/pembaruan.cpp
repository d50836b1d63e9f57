// The shell's updater: the release description and the package fetched over checked HTTPS,
// installed only after its minisign signature verifies against the built-in key.
#include "platform/pembaruan.hpp"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <mutex>

#include "platform/minisign.hpp"

namespace lumbira::platform::pembaruan {

namespace {

using json = nlohmann::json;

// A parsed version: the three numbers in order of weight, then the pre-release identifiers. An
// empty `pra` means a plain release; build metadata is not kept.
struct Semver {
    std::uint64_t angka[3]{};
    std::vector<std::string> pra;
};

std::optional<Semver> baca_semver(std::string_view v) {
    if (!v.empty() && (v[0] == 'v' || v[0] == 'V')) v.remove_prefix(1);
    // Cut before the search for '-', since build metadata may hold a hyphen itself: "1.0.0+a-b"
    // has no pre-release part.
    if (auto p = v.find('+'); p != std::string_view::npos) v = v.substr(0, p);
    Semver s;
    std::string_view inti = v;
    if (auto p = v.find('-'); p != std::string_view::npos) {
        inti = v.substr(0, p);
        std::string_view pra = v.substr(p + 1);
        if (pra.empty()) return std::nullopt;
        while (true) {
            auto q = pra.find('.');
            auto bagian = pra.substr(0, q);
            if (bagian.empty()) return std::nullopt;
            s.pra.emplace_back(bagian);
            if (q == std::string_view::npos) break;
            pra.remove_prefix(q + 1);
        }
    }
    for (int i = 0; i < 3; ++i) {
        auto q = inti.find('.');
        auto bagian = inti.substr(0, q);
        // A lone "0" passes, while "01" is refused.
        if (bagian.empty() || (bagian.size() > 1 && bagian[0] == '0')) return std::nullopt;
        auto [p, ec] = std::from_chars(bagian.data(), bagian.data() + bagian.size(), s.angka[i]);
        // from_chars stops quietly at the first character that is not a digit, so the end pointer
        // is what refuses "3x"; a number too large for 64 bits shows in `ec`.
        if (ec != std::errc{} || p != bagian.data() + bagian.size()) return std::nullopt;
        if (i < 2) {
            if (q == std::string_view::npos) return std::nullopt;
            inti.remove_prefix(q + 1);
        } else if (q != std::string_view::npos) {
            return std::nullopt;
        }
    }
    return s;
}

bool semua_angka(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

std::once_flag curl_siap;

// Runs from each Curl constructor, possibly on several worker threads at once; call_once keeps the
// global setup to a single run that the others wait for.
void siapkan_curl() {
    std::call_once(curl_siap, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Owns what one request needs. libcurl keeps plain pointers to the header list and the error
// buffer, so this object must outlive the transfer, and a copy would free the same handle twice.
// `h` stays null when libcurl gives no handle, which callers check before any option is set.
struct Curl {
    CURL* h = nullptr;
    curl_slist* header = nullptr;
    char galat[CURL_ERROR_SIZE]{};
    Curl() {
        siapkan_curl();
        h = curl_easy_init();
    }
    ~Curl() {
        if (header) curl_slist_free_all(header);
        if (h) curl_easy_cleanup(h);
    }
    Curl(const Curl&) = delete;
    Curl& operator=(const Curl&) = delete;
};

// One policy for every request: HTTPS only, certificates checked, a bounded
// number of redirects that must stay on HTTPS.
void atur_dasar(Curl& c, const std::string& url, const Setelan& s, const Header& tambahan) {
    curl_easy_setopt(c.h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c.h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c.h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c.h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c.h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c.h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c.h, CURLOPT_SSL_VERIFYHOST, 2L);
    // An empty path leaves libcurl's default CA store in force.
    if (!s.berkas_ca.empty()) curl_easy_setopt(c.h, CURLOPT_CAINFO, s.berkas_ca.c_str());
    // Keeps libcurl from using signals for its timeouts, which do not suit worker threads.
    curl_easy_setopt(c.h, CURLOPT_NOSIGNAL, 1L);
    // Bounds the connection phase only; limits on the transfer itself are added by `periksa` and
    // `unduh`.
    curl_easy_setopt(c.h, CURLOPT_CONNECTTIMEOUT_MS, 30000L);
    curl_easy_setopt(c.h, CURLOPT_ERRORBUFFER, c.galat);
    std::string ua = "Lumbira/" + s.versi_sekarang;
    // libcurl copies string options, so the local `ua` may go out of scope. The header list below
    // is not copied, which is why it lives in `c`.
    curl_easy_setopt(c.h, CURLOPT_USERAGENT, ua.c_str());
    for (auto& [k, v] : tambahan) c.header = curl_slist_append(c.header, (k + ": " + v).c_str());
    if (c.header) curl_easy_setopt(c.h, CURLOPT_HTTPHEADER, c.header);
}

// The buffer starts zeroed, so an empty one means libcurl had no detail to add to its general
// text.
std::string teks_curl(const Curl& c, CURLcode r) {
    std::string t = curl_easy_strerror(r);
    if (c.galat[0]) t += std::string(": ") + c.galat;
    return t;
}

// State for a body collected in memory. `kebanyakan` lets the caller tell its own size limit from
// a network failure.
struct Tampung {
    std::string* isi;
    std::size_t batas;
    bool kebanyakan = false;
};

// Returning less than was delivered makes libcurl abort the transfer with a write error. The size
// is tested before the append, so `isi` never grows past `batas`.
std::size_t tulis_tampung(char* p, std::size_t ukuran, std::size_t n, void* u) {
    auto* t = static_cast<Tampung*>(u);
    std::size_t k = ukuran * n;
    if (t->isi->size() + k > t->batas) {
        t->kebanyakan = true;
        return 0;
    }
    t->isi->append(p, k);
    return k;
}

std::string ganti(std::string s, std::string_view dari, std::string_view ke) {
    // The search resumes after the inserted text, so a value that contains the pattern cannot
    // loop. `dari` must not be empty, as that would match at every position.
    for (auto i = s.find(dari); i != std::string::npos; i = s.find(dari, i + ke.size())) s.replace(i, dari.size(), ke);
    return s;
}

}  // namespace

std::string isi_endpoint(const Setelan& s) {
    std::string e = s.endpoint;
    for (auto [nama, nilai] : {std::pair<std::string_view, std::string_view>{"target", s.target},
                               {"arch", s.arch},
                               {"current_version", s.versi_sekarang}}) {
        e = ganti(e, "{{" + std::string(nama) + "}}", nilai);
        // The hex digits of an encoded brace may come in either case, and the opening and closing
        // pairs may differ, hence four combinations for each name.
        for (auto b : {"%7B%7B", "%7b%7b"})
            for (auto t : {"%7D%7D", "%7d%7d"}) e = ganti(e, b + std::string(nama) + t, nilai);
    }
    return e;
}

namespace {

// Absent, null and non-text values all come back as nullopt, so a numeric `version` is reported as
// a missing one.
std::optional<std::string> teks_opsional(const json& j, const char* kunci) {
    auto it = j.find(kunci);
    if (it == j.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

std::optional<int> banding_versi(std::string_view a, std::string_view b) {
    auto x = baca_semver(a), y = baca_semver(b);
    if (!x || !y) return std::nullopt;
    // Compared as numbers from the left, so 1.10.0 ranks above 1.9.0.
    for (int i = 0; i < 3; ++i)
        if (x->angka[i] != y->angka[i]) return x->angka[i] < y->angka[i] ? -1 : 1;
    // A pre-release ranks below its release.
    if (x->pra.empty() != y->pra.empty()) return x->pra.empty() ? 1 : -1;
    for (std::size_t i = 0; i < std::min(x->pra.size(), y->pra.size()); ++i) {
        const auto &p = x->pra[i], &q = y->pra[i];
        bool pa = semua_angka(p), qa = semua_angka(q);
        if (pa && qa) {
            // Comparing by length first and then by text avoids converting to an integer, so long
            // identifiers cannot overflow. "rc.2" ranks below "rc.10" because "2" is shorter.
            if (p.size() != q.size()) return p.size() < q.size() ? -1 : 1;
            if (p != q) return p < q ? -1 : 1;
        } else if (pa != qa) {
            // A numeric identifier ranks below one with other characters: 1.0.0-1 comes before
            // 1.0.0-alpha.
            return pa ? -1 : 1;
        } else if (p != q) {
            return p < q ? -1 : 1;
        }
    }
    // With all shared identifiers equal, the longer list wins: alpha comes before alpha.1.
    if (x->pra.size() != y->pra.size()) return x->pra.size() < y->pra.size() ? -1 : 1;
    return 0;
}

std::expected<std::optional<Rilis>, std::string> baca_manifest(std::string_view teks, const Setelan& s) {
    // With exceptions off, bad JSON gives a discarded value, tested on the next line.
    json j = json::parse(teks, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::unexpected("deskripsi rilis bukan objek JSON");
    auto versi = teks_opsional(j, "version");
    if (!versi) return std::unexpected("deskripsi rilis tanpa `version`");
    auto banding = banding_versi(*versi, s.versi_sekarang);
    if (!banding) return std::unexpected("versi rilis tidak terbaca: " + *versi);
    // Decided before the package is looked at, so a release that is not newer is no error even if
    // it has nothing for this platform.
    if (*banding <= 0) return std::optional<Rilis>{};

    Rilis r;
    r.versi = versi->starts_with('v') ? versi->substr(1) : *versi;
    r.versi_sekarang = s.versi_sekarang;
    r.tanggal = teks_opsional(j, "pub_date");
    r.catatan = teks_opsional(j, "notes");
    // Points into `j`, either at the top level or at the platform entry. Once `platforms` exists,
    // the top-level url and signature are not used.
    const json* paket = &j;
    if (auto p = j.find("platforms"); p != j.end()) {
        if (!p->is_object()) return std::unexpected("`platforms` bukan objek");
        auto q = p->find(s.target + "-" + s.arch);
        if (q == p->end() || !q->is_object())
            return std::unexpected("rilis tidak memuat paket untuk " + s.target + "-" + s.arch);
        paket = &*q;
    }
    auto url = teks_opsional(*paket, "url");
    auto tanda = teks_opsional(*paket, "signature");
    if (!url || !tanda) return std::unexpected("paket rilis tanpa `url` atau `signature`");
    if (!url->starts_with("https://")) return std::unexpected("alamat paket bukan https");
    r.url = *url;
    r.tanda = *tanda;
    // Moved last, because `paket` points into `j` until the address and signature have been
    // copied.
    r.mentah = std::move(j);
    return std::optional<Rilis>(std::move(r));
}

std::expected<std::optional<Rilis>, std::string> periksa(const Setelan& s, std::chrono::milliseconds batas,
                                                         const Header& header) {
    Curl c;
    if (!c.h) return std::unexpected("libcurl tidak siap");
    Header h = header;
    // Keeps an Accept header the caller already set.
    h.try_emplace("Accept", "application/json");
    atur_dasar(c, isi_endpoint(s), s, h);
    // Zero or a negative value sets no overall limit.
    if (batas.count() > 0) curl_easy_setopt(c.h, CURLOPT_TIMEOUT_MS, static_cast<long>(batas.count()));
    std::string isi;
    // At most 1 MiB of description is held.
    Tampung t{&isi, 1u << 20};
    curl_easy_setopt(c.h, CURLOPT_WRITEFUNCTION, tulis_tampung);
    curl_easy_setopt(c.h, CURLOPT_WRITEDATA, &t);
    CURLcode r = curl_easy_perform(c.h);
    // Tested before `r`, since going over the limit also ends as a libcurl write error with a less
    // helpful text.
    if (t.kebanyakan) return std::unexpected("deskripsi rilis terlalu besar");
    if (r != CURLE_OK) return std::unexpected(teks_curl(c, r));
    long status = 0;
    curl_easy_getinfo(c.h, CURLINFO_RESPONSE_CODE, &status);
    if (status == 204) return std::optional<Rilis>{};
    if (status != 200) return std::unexpected("server pembaruan menjawab HTTP " + std::to_string(status));
    return baca_manifest(isi, s);
}

namespace {

// State for one download, valid only while `unduh` runs: it borrows the buffer, the reporter and
// the handle.
struct Unduhan {
    std::vector<std::uint8_t>* isi;
    const Pelapor* lapor;
    CURL* h;
    bool mulai = false;
    bool kebanyakan = false;
};

std::size_t tulis_unduhan(char* p, std::size_t ukuran, std::size_t n, void* u) {
    auto* d = static_cast<Unduhan*>(u);
    std::size_t k = ukuran * n;
    // The first block of the body arrives after the headers, so the length can be asked for here.
    // It stays -1, reported as nullopt, when the server sent none.
    if (!d->mulai) {
        d->mulai = true;
        curl_off_t panjang = -1;
        curl_easy_getinfo(d->h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &panjang);
        if (d->lapor->mulai)
            d->lapor->mulai(panjang >= 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(panjang))
                                         : std::nullopt);
    }
    if (d->isi->size() + k > BATAS_PAKET) {
        d->kebanyakan = true;
        return 0;
    }
    d->isi->insert(d->isi->end(), p, p + k);
    // Reports the size of this block, not the running total.
    if (d->lapor->kemajuan) d->lapor->kemajuan(k);
    return k;
}

}  // namespace

std::expected<std::vector<std::uint8_t>, std::string> unduh(const Setelan& s, const Rilis& r, const Pelapor& lapor,
                                                            const Header& header) {
    Curl c;
    if (!c.h) return std::unexpected("libcurl tidak siap");
    atur_dasar(c, r.url, s, header);
    // A stalled download fails instead of hanging for ever.
    curl_easy_setopt(c.h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Less than one byte per second for 60 seconds ends the transfer; a slow download that keeps
    // moving has no overall limit.
    curl_easy_setopt(c.h, CURLOPT_LOW_SPEED_TIME, 60L);
    // Turns HTTP statuses of 400 and above into failures, so an error page is not returned as the
    // package.
    curl_easy_setopt(c.h, CURLOPT_FAILONERROR, 1L);
    std::vector<std::uint8_t> isi;
    Unduhan d{&isi, &lapor, c.h};
    curl_easy_setopt(c.h, CURLOPT_WRITEFUNCTION, tulis_unduhan);
    curl_easy_setopt(c.h, CURLOPT_WRITEDATA, &d);
    CURLcode hasil = curl_easy_perform(c.h);
    if (d.kebanyakan) return std::unexpected("paket pembaruan terlalu besar");
    if (hasil != CURLE_OK) return std::unexpected(teks_curl(c, hasil));
    // An empty body never reaches the write callback, so the start is reported here, ahead of
    // `selesai`.
    if (!d.mulai && lapor.mulai) lapor.mulai(0);
    if (lapor.selesai) lapor.selesai();
    return isi;
}

namespace {

std::string teks_errno(std::string_view apa, int e) { return std::string(apa) + ": " + std::strerror(e); }

}  // namespace

// Works in a fixed order: verify, check the file type, write a sibling file, flush it, rename it.
// Until the rename, `program` is untouched.
std::expected<void, std::string> pasang(const Setelan& s, const Rilis& r, std::span<const std::uint8_t> paket,
                                        const std::filesystem::path& program) {
    auto kunci = minisign::baca_kunci_publik(s.kunci_publik);
    if (!kunci) return std::unexpected("kunci publik pembaruan tidak sah: " + kunci.error());
    auto cek = minisign::periksa(paket, r.tanda, *kunci);
    if (!cek) return std::unexpected("tanda tangan paket ditolak: " + cek.error());
    // The package for this platform is the program file itself.
    static constexpr std::uint8_t ELF[] = {0x7f, 'E', 'L', 'F'};
    if (paket.size() < 4 || std::memcmp(paket.data(), ELF, 4) != 0)
        return std::unexpected("paket bukan program untuk sistem ini");

    std::filesystem::path folder = program.parent_path();
    // For a program named `app` the pattern is `.app.baru-XXXXXX`. It sits in the same folder
    // because a rename is atomic only within one filesystem. mkostemp writes the chosen name back
    // into `pola`, which the later unlink and rename rely on.
    std::string pola = (folder / std::string(".").append(program.filename().string()).append(".baru-XXXXXX")).string();
    int fd = ::mkostemp(pola.data(), O_CLOEXEC);
    if (fd < 0) return std::unexpected(teks_errno("tidak bisa membuat berkas sementara", errno));
    // Callers build the text, errno included, before the call, so close and unlink cannot change
    // the reported cause.
    auto gagal = [&](std::string t) -> std::expected<void, std::string> {
        ::close(fd);
        ::unlink(pola.c_str());
        return std::unexpected(std::move(t));
    };
    std::size_t tertulis = 0;
    while (tertulis < paket.size()) {
        // A write may take only part of the data; the loop goes on from `tertulis`.
        ssize_t n = ::write(fd, paket.data() + tertulis, paket.size() - tertulis);
        if (n < 0) {
            if (errno == EINTR) continue;
            return gagal(teks_errno("gagal menulis paket", errno));
        }
        tertulis += static_cast<std::size_t>(n);
    }
    // mkostemp creates the file readable and writable by its owner only, so it could not be run
    // without this.
    if (::fchmod(fd, 0755) != 0) return gagal(teks_errno("gagal mengatur izin program", errno));
    // Flushed before the rename, or a crash could leave the program's name on a file with missing
    // content.
    if (::fsync(fd) != 0) return gagal(teks_errno("gagal menyimpan paket ke disk", errno));
    // `gagal` is not used from here on, as it would close the descriptor a second time.
    if (::close(fd) != 0) {
        ::unlink(pola.c_str());
        return std::unexpected(teks_errno("gagal menutup paket", errno));
    }
    // Only the name moves to the new file; a running copy of the program keeps its old one.
    if (::rename(pola.c_str(), program.c_str()) != 0) {
        int e = errno;
        ::unlink(pola.c_str());
        return std::unexpected(teks_errno("gagal mengganti program", e));
    }
    // Makes the rename itself last through a crash. A failure here is ignored, because the program
    // has already been replaced.
    if (int d = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); d >= 0) {
        ::fsync(d);
        ::close(d);
    }
    return {};
}

}  // namespace lumbira::platform::pembaruan
