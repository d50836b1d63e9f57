// The embedded front end: the perfect-hash lookup of a page file, its brotli unpacking
// and the nonce that marks our own script tags for the page policy.
#include "app/aset.hpp"

#include <algorithm>

#include <brotli/decode.h>
#include <sodium.h>

#include "app/konfigurasi.hpp"

namespace lumbira::app {

// Table building and lookup both depend on this exact function: a change to a constant or a step
// makes tables built earlier useless until they are generated again.
std::uint32_t hash_jalur(std::uint32_t benih, std::string_view jalur) {
    // Seed 0 leaves the FNV start value as it is. The products wrap modulo 2^32, which is well
    // defined for unsigned integers.
    std::uint32_t h = 2166136261u ^ (benih * 0x9E3779B9u);
    // Reading bytes as unsigned keeps values above 127 from being sign-extended, so the hash does
    // not depend on whether the platform's char is signed.
    for (unsigned char c : jalur) {
        h ^= c;
        h *= 16777619u;
    }
    // Final avalanche so nearby seeds give unrelated slots.
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

const EntriAset* cari_aset(const TabelAset& t, std::string_view jalur) {
    // Both sizes are divisors below, so an empty table has to leave here.
    if (t.slot.empty() || t.perpindahan.empty()) return nullptr;
    std::uint32_t ember = hash_jalur(0, jalur) % t.perpindahan.size();
    std::uint32_t s = hash_jalur(t.perpindahan[ember], jalur) % t.slot.size();
    std::uint32_t i = t.slot[s];
    // Slots hold index + 1; the upper test keeps a slot value that does not fit the entry list
    // from reading past it.
    if (i == 0 || i > t.entri.size()) return nullptr;
    const EntriAset& e = t.entri[i - 1];
    // A path that is not in the table still hashes to some slot, possibly a taken one, so only
    // this comparison proves a hit.
    return e.jalur == jalur ? &e : nullptr;
}

// For "/a/" the attempts are "/a/", "/a/.html", "/a/index.html" and "/index.html". Null therefore
// means that the entry page itself is absent from the table.
const EntriAset* cari_aset_atau_halaman(const TabelAset& t, std::string_view jalur) {
    if (auto* e = cari_aset(t, jalur)) return e;
    std::string j(jalur);
    if (auto* e = cari_aset(t, j + ".html")) return e;
    // Without this "/a/" would be looked up as "/a//index.html".
    if (!j.empty() && j.back() == '/') j.pop_back();
    if (auto* e = cari_aset(t, j + "/index.html")) return e;
    return cari_aset(t, "/index.html");
}

std::optional<std::string> bongkar_aset(const EntriAset& e) {
    std::string keluar(e.panjang_asli, '\0');
    // Goes in as the room available and comes back as the bytes written. A stream that is too long
    // fails in the decoder; one that is too short is caught by comparing n afterwards.
    std::size_t n = keluar.size();
    auto r = BrotliDecoderDecompress(e.panjang_terkompresi, e.isi, &n,
                                     reinterpret_cast<std::uint8_t*>(keluar.data()));
    if (r != BROTLI_DECODER_RESULT_SUCCESS || n != e.panjang_asli) return std::nullopt;
    return keluar;
}

// The paths must be distinct: two equal ones share every slot under every displacement, and the
// search below has no upper limit.
HashSempurna bangun_hash_sempurna(std::span<const std::string> jalur) {
    HashSempurna h;
    const std::size_t n = jalur.size();
    std::size_t m = 1;
    while (m < 2 * n) m <<= 1;
    // About two paths per bucket, and at least twice as many slots as paths. Five paths give 3
    // buckets and 16 slots; none give one bucket and one empty slot, so each lookup misses.
    const std::size_t b = std::max<std::size_t>(1, (n + 1) / 2);
    h.perpindahan.assign(b, 0);
    h.slot.assign(std::max<std::size_t>(m, 1), 0);

    std::vector<std::vector<std::uint32_t>> ember(b);
    for (std::uint32_t i = 0; i < n; ++i) ember[hash_jalur(0, jalur[i]) % b].push_back(i);
    std::vector<std::uint32_t> urut(b);
    for (std::uint32_t i = 0; i < b; ++i) urut[i] = i;
    // Fullest buckets first, while the most slots are still free.
    std::ranges::stable_sort(urut, [&](auto x, auto y) { return ember[x].size() > ember[y].size(); });

    for (auto e : urut) {
        // Keeps displacement 0; an unknown path that falls in this bucket is turned away by the
        // lookup's own checks.
        if (ember[e].empty()) continue;
        // Tries displacements from 1 upwards until the whole bucket lands on free slots.
        for (std::uint32_t d = 1;; ++d) {
            std::vector<std::uint32_t> dipakai;
            bool cocok = true;
            for (auto i : ember[e]) {
                std::uint32_t s = hash_jalur(d, jalur[i]) % h.slot.size();
                // Slots are written only once the whole bucket fits, so clashes between its own
                // paths have to be found through `dipakai`.
                if (h.slot[s] != 0 || std::ranges::find(dipakai, s) != dipakai.end()) {
                    cocok = false;
                    break;
                }
                dipakai.push_back(s);
            }
            if (!cocok) continue;
            // Both lists are in the same order, so the k-th slot belongs to the k-th path.
            for (std::size_t k = 0; k < dipakai.size(); ++k) h.slot[dipakai[k]] = ember[e][k] + 1;
            h.perpindahan[e] = d;
            break;
        }
    }
    return h;
}

namespace {
bool berakhir(std::string_view s, std::string_view akhir) { return s.ends_with(akhir); }
}  // namespace

bool adalah_html(std::string_view jalur) { return berakhir(jalur, ".html"); }

// Suffixes are tested with their dot and in lower case: ".json" does not match ".js", and ".mjs"
// needs its own test.
std::string_view jenis_konten(std::string_view j) {
    if (berakhir(j, ".html")) return "text/html; charset=utf-8";
    if (berakhir(j, ".js") || berakhir(j, ".mjs")) return "text/javascript; charset=utf-8";
    if (berakhir(j, ".css")) return "text/css; charset=utf-8";
    if (berakhir(j, ".json")) return "application/json";
    if (berakhir(j, ".svg")) return "image/svg+xml";
    if (berakhir(j, ".png")) return "image/png";
    if (berakhir(j, ".webp")) return "image/webp";
    if (berakhir(j, ".jpg") || berakhir(j, ".jpeg")) return "image/jpeg";
    if (berakhir(j, ".ico")) return "image/x-icon";
    if (berakhir(j, ".woff2")) return "font/woff2";
    if (berakhir(j, ".woff")) return "font/woff";
    if (berakhir(j, ".wasm")) return "application/wasm";
    if (berakhir(j, ".txt")) return "text/plain; charset=utf-8";
    if (berakhir(j, ".bcmap") || berakhir(j, ".pfb")) return "application/octet-stream";
    return "application/octet-stream";
}

std::string sisipkan_nonce(std::string html, std::string_view nonce) {
    // Only script tags that load a file get the nonce: those are ours from
    // the build. An inline script must stay blocked by the policy.
    const std::string sisip = " nonce=\"" + std::string(nonce) + "\"";
    for (std::size_t i = html.find("<script"); i != std::string::npos; i = html.find("<script", i + 1)) {
        std::size_t k = i + 7;
        // The name has to end here, so a longer tag name that merely begins with "script" is
        // passed over.
        if (k >= html.size() || (html[k] != '>' && html[k] != ' ' && html[k] != '\n' && html[k] != '\t')) continue;
        std::size_t tutup = html.find('>', k);
        if (tutup == std::string::npos) break;
        std::string_view tag(html.data() + k, tutup - k);
        // The whitespace before src keeps an attribute such as data-src from counting as one.
        if (tag.find(" src=") == std::string_view::npos && tag.find("\nsrc=") == std::string_view::npos &&
            tag.find("\tsrc=") == std::string_view::npos)
            continue;
        html.insert(k, sisip);
        // Continues behind the inserted text. `tag` must not be used any more, as the insertion
        // may have moved the buffer.
        i = k + sisip.size();
    }
    return html;
}

std::string buat_nonce() {
    // Repeated calls are fine, since sodium_init returns 1 once the library is set up; an empty
    // result means it could not start.
    if (sodium_init() < 0) return {};
    unsigned char b[16];
    randombytes_buf(b, sizeof b);
    // 16 bytes become 24 characters with padding, plus the terminating zero.
    char s[sodium_base64_ENCODED_LEN(16, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(s, sizeof s, b, sizeof b, sodium_base64_VARIANT_ORIGINAL);
    return s;
}

BerkasTerlayani layani_aset(const TabelAset& t, std::string_view jalur, std::string_view host_pembaruan,
                            std::string_view nonce) {
    BerkasTerlayani b;
    const EntriAset* e = cari_aset_atau_halaman(t, jalur);
    std::optional<std::string> isi = e ? bongkar_aset(*e) : std::nullopt;
    if (!isi) {
        // An entry that was found but could not be unpacked gives 500; 404 is left for a table
        // without even the entry page.
        b.status = e ? 500 : 404;
        b.jenis = "text/plain; charset=utf-8";
        b.isi = e ? "Berkas aplikasi rusak." : "Berkas tidak ditemukan.";
        return b;
    }
    // Taken from the entry found, not from the request: "/a" answered by "/a.html" has to be sent
    // as HTML.
    b.jenis = std::string(jenis_konten(e->jalur));
    if (adalah_html(e->jalur)) {
        b.isi = sisipkan_nonce(std::move(*isi), nonce);
        // Gets the same nonce as the tags above; with two different values they would not match.
        b.kebijakan = kebijakan_halaman(host_pembaruan, nonce, t.hash_skrip);
    } else {
        b.isi = std::move(*isi);
    }
    return b;
}

}  // namespace lumbira::app
