// The front end's build output, embedded in the program: brotli-compressed
// files keyed by absolute path, found through a perfect hash built when the
// program is built, so a lookup touches one slot and no file system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumbira::app {

struct EntriAset {
    std::string_view jalur;          // "/index.html", "/assets/index-…js"
    const unsigned char* isi;        // brotli stream
    std::size_t panjang_terkompresi;
    std::size_t panjang_asli;
};

// Two-level perfect hash: the bucket of a path (hash with seed 0) gives a
// displacement, the path hashed with that displacement gives its slot.
struct TabelAset {
    std::span<const EntriAset> entri;
    std::span<const std::uint32_t> perpindahan;  // one per bucket
    std::span<const std::uint32_t> slot;         // index + 1; 0 = empty
    std::span<const std::string_view> hash_skrip;  // "'sha256-…'" per script asset
};

// FNV-1a over the path, mixed with the seed; the generator uses the same.
std::uint32_t hash_jalur(std::uint32_t benih, std::string_view jalur);

// Exact lookup; null when the path is not in the table.
const EntriAset* cari_aset(const TabelAset& t, std::string_view jalur);
// Lookup with the entry page as the last resort: the path, the path with
// ".html", the path followed by "/index.html", then "/index.html".
const EntriAset* cari_aset_atau_halaman(const TabelAset& t, std::string_view jalur);

// The file's content; nullopt when the stream is damaged or its length is
// not the one recorded at build time.
std::optional<std::string> bongkar_aset(const EntriAset& e);

// Content type by extension.
std::string_view jenis_konten(std::string_view jalur);
bool adalah_html(std::string_view jalur);

// Builds the two levels of the perfect hash for these paths (distinct).
struct HashSempurna {
    std::vector<std::uint32_t> perpindahan;
    std::vector<std::uint32_t> slot;  // index into the given list + 1
};
HashSempurna bangun_hash_sempurna(std::span<const std::string> jalur);

// One answer of the app's scheme. HTML pages carry the page policy with a
// fresh nonce, which is also written into each of their script tags.
struct BerkasTerlayani {
    int status = 200;
    std::string jenis;
    std::string isi;
    std::string kebijakan;  // Content-Security-Policy; empty for non-HTML files
};
BerkasTerlayani layani_aset(const TabelAset& t, std::string_view jalur, std::string_view host_pembaruan,
                            std::string_view nonce);
std::string sisipkan_nonce(std::string html, std::string_view nonce);
// 16 random bytes in base64.
std::string buat_nonce();

// The table built into the program (generated source, only in the app).
const TabelAset& aset_tertanam();

}  // namespace lumbira::app
