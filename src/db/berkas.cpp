// File copies with the system's own error number for every failure.
#include "db/berkas.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace lumbira::db {

namespace {

std::unexpected<GalatAplikasi> galat_sistem(int e) { return std::unexpected(GalatAplikasi(GalatIo::dari_errno(e))); }

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    // The close of a written file may be where a deferred write fails.
    int tutup() {
        int rc = ::close(fd);
        fd = -1;
        return rc;
    }
};

}  // namespace

Hasil<void> salin_berkas(const std::filesystem::path& asal, const std::filesystem::path& tujuan, bool timpa,
                         const TulisBerkas* tulis) {
    Fd masuk{::open(asal.c_str(), O_RDONLY | O_CLOEXEC)};
    if (masuk.fd < 0) return galat_sistem(errno);
    struct stat st {};
    if (::fstat(masuk.fd, &st) != 0) return galat_sistem(errno);
    if (!S_ISREG(st.st_mode)) return galat_sistem(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    Fd keluar{::open(tujuan.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (timpa ? O_TRUNC : O_EXCL),
                     st.st_mode & 0777)};
    if (keluar.fd < 0) return galat_sistem(errno);
    // From here the name holds our (partial) copy; a failure takes it away.
    auto batal = [&](int e) {
        keluar.tutup();
        ::unlink(tujuan.c_str());
        return galat_sistem(e);
    };
    std::vector<char> buf(1 << 20);
    for (;;) {
        ssize_t n = ::read(masuk.fd, buf.data(), buf.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return batal(errno);
        }
        if (n == 0) break;
        const char* p = buf.data();
        auto sisa = static_cast<std::size_t>(n);
        while (sisa > 0) {
            ssize_t w = tulis && *tulis ? (*tulis)(keluar.fd, p, sisa) : ::write(keluar.fd, p, sisa);
            if (w < 0) {
                if (errno == EINTR) continue;
                return batal(errno);
            }
            // A short write is the disk running out; the next write would
            // say ENOSPC, a write of nothing says it this way.
            if (w == 0) return batal(ENOSPC);
            p += w;
            sisa -= static_cast<std::size_t>(w);
        }
    }
    if (keluar.tutup() != 0) {
        int e = errno;
        ::unlink(tujuan.c_str());
        return galat_sistem(e);
    }
    return {};
}

}  // namespace lumbira::db
