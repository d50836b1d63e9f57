#include "platform/acak.hpp"

#include <sys/random.h>

#include <cerrno>

namespace lumbira::platform {

db::Hasil<void> isi_acak(std::span<std::uint8_t> tujuan) {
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

}  // namespace lumbira::platform
