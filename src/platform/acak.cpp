// The system's random source, replaceable by tests; a short or failed read is an error,
// so a key or code is never used half filled.
#include "platform/acak.hpp"

#include <sys/random.h>

#include <cerrno>
#include <mutex>

namespace lumbira::platform {

namespace {

std::mutex mutex_sumber;
SumberAcak& pengganti() {
    static SumberAcak s;
    return s;
}

db::Hasil<void> isi_dari_sistem(std::span<std::uint8_t> tujuan) {
    std::size_t terisi = 0;
    while (terisi < tujuan.size()) {
        ssize_t n = getrandom(tujuan.data() + terisi, tujuan.size() - terisi, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(db::GalatAplikasi(db::GalatIo::dari_errno(errno)));
        }
        if (n == 0) return std::unexpected(db::GalatAplikasi(db::GalatIo::dari_errno(EIO)));
        terisi += static_cast<std::size_t>(n);
    }
    return {};
}

}  // namespace

db::Hasil<void> isi_acak(std::span<std::uint8_t> tujuan) {
    SumberAcak s;
    {
        std::lock_guard g(mutex_sumber);
        s = pengganti();
    }
    if (s) return s(tujuan);
    return isi_dari_sistem(tujuan);
}

SumberAcak pasang_sumber_acak(SumberAcak s) {
    std::lock_guard g(mutex_sumber);
    std::swap(pengganti(), s);
    return s;
}

}  // namespace lumbira::platform
