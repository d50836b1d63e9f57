// Loading or creating kunci.bin. Only "no such file" counts as a missing
// key file: any other failure to look at it is a file error, so a database
// is never paired with a fresh key by accident. A new key file is written
// under a name of its own (kunci.tmp-XXXXXX), flushed, linked into place
// (never over an existing kunci.bin) and the folder flushed too, so a crash
// cannot leave a database without the key that encrypts it, and an opener
// that loses a race to another one takes the winner's key instead of
// replacing it. Openers also hold kunci_folder() across "no key file ->
// new key -> new database" (see buka.cpp).
#include "db/kunci.hpp"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <vector>

namespace lumbira::db {

namespace {

GalatAplikasi galat_errno() { return GalatAplikasi(GalatIo::dari_errno(errno)); }

Hasil<void> tulis_semua(int fd, std::span<const std::uint8_t> data) {
    std::size_t ditulis = 0;
    while (ditulis < data.size()) {
        ssize_t n = ::write(fd, data.data() + ditulis, data.size() - ditulis);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(galat_errno());
        }
        if (n == 0) {
            GalatIo g = GalatIo::dari_errno(EIO);
            g.pesan = "failed to write whole buffer";
            return std::unexpected(GalatAplikasi(g));
        }
        ditulis += static_cast<std::size_t>(n);
    }
    return {};
}

Hasil<void> fsync_folder(const std::filesystem::path& folder) {
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return std::unexpected(galat_errno());
    int rc = ::fsync(dfd);
    int e = errno;
    ::close(dfd);
    if (rc != 0) return std::unexpected(GalatAplikasi(GalatIo::dari_errno(e)));
    return {};
}

// true: the blob is now kunci.bin; false: another opener put its key there
// first (nothing of ours is left behind).
Hasil<bool> tulis_file_kunci(const std::filesystem::path& tujuan, std::span<const std::uint8_t> blob) {
    std::string tmp = (tujuan.parent_path() / "kunci.tmp-XXXXXX").string();
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return std::unexpected(galat_errno());
    auto r = tulis_semua(fd, blob);
    if (r && ::fsync(fd) != 0) r = std::unexpected(galat_errno());
    if (::close(fd) != 0 && r) r = std::unexpected(galat_errno());
    if (!r) {
        ::unlink(tmp.c_str());
        return std::unexpected(std::move(r).error());
    }
    bool dipasang = ::link(tmp.c_str(), tujuan.c_str()) == 0;
    int e = errno;
    ::unlink(tmp.c_str());
    if (!dipasang && e != EEXIST) return std::unexpected(GalatAplikasi(GalatIo::dari_errno(e)));
    LUMBIRA_COBA(fsync_folder(tujuan.parent_path()));
    return dipasang;
}

}  // namespace

KunciDatabase::~KunciDatabase() { OPENSSL_cleanse(byte.data(), byte.size()); }
TeksRahasia::~TeksRahasia() {
    if (!s_.empty()) OPENSSL_cleanse(s_.data(), s_.size());
}

Hasil<KunciDatabase> muat_kunci_database(const std::filesystem::path& folder, bool file_data_ada,
                                         platform::PelindungData& pelindung, const platform::SumberAcak& acak,
                                         const SebelumKunciDipasang& sebelum_dipasang) {
    auto path = folder / "kunci.bin";
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) return std::unexpected(galat_errno());
        if (file_data_ada) return std::unexpected(GalatAplikasi::kunci_hilang());
        KunciDatabase k;
        LUMBIRA_COBA(acak(k.byte));
        LUMBIRA_AMBIL(blob, pelindung.lindungi(k.byte));
        if (sebelum_dipasang) LUMBIRA_COBA(sebelum_dipasang(blob));
        LUMBIRA_AMBIL(dipasang, tulis_file_kunci(path, blob));
        if (dipasang) return k;
        // Another opener won: its key is the one the database will use.
    }
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::unexpected(galat_errno());
    std::vector<std::uint8_t> blob((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) return std::unexpected(GalatAplikasi(GalatIo::dari_errno(EIO)));
    // KunciSalah only when the blob itself does not open; a keyring that is
    // locked or out of reach says so.
    auto isi = pelindung.buka(blob);
    if (!isi) return std::unexpected(std::move(isi).error());
    if (isi->size() != 32) {
        OPENSSL_cleanse(isi->data(), isi->size());
        return std::unexpected(GalatAplikasi::kunci_salah());
    }
    KunciDatabase k;
    std::copy(isi->begin(), isi->end(), k.byte.begin());
    OPENSSL_cleanse(isi->data(), isi->size());
    return k;
}

Hasil<KunciFolder> kunci_folder(const std::filesystem::path& folder) {
    int fd = ::open((folder / "lumbira.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected(galat_errno());
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        int e = errno;
        ::close(fd);
        return std::unexpected(GalatAplikasi(GalatIo::dari_errno(e)));
    }
    // A key file left half-made by a build that wrote to this fixed name:
    // nobody writes it any more, and no opener is working beside us.
    ::unlink((folder / "kunci.tmp").c_str());
    return KunciFolder(fd);
}

KunciFolder::~KunciFolder() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

void tambah_hex_byte(std::span<const std::uint8_t> byte, std::string& teks) {
    static constexpr char digit[] = "0123456789ABCDEF";
    for (auto b : byte) {
        teks += digit[b >> 4];
        teks += digit[b & 15];
    }
}

TeksRahasia hex_kunci(const KunciDatabase& k) {
    TeksRahasia t;
    t.teks().reserve(64);
    tambah_hex_byte(k.byte, t.teks());
    return t;
}

}  // namespace lumbira::db
