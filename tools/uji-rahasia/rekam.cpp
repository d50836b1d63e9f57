// Test-only: recording each process's messages, replies, standard error and secrets for the
// secret scan, when the test run asks for it.
#include "rekam.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <regex>

#include "pindai.hpp"
#include "platform/acak.hpp"

namespace lumbira::uji::rekam {

namespace fs = std::filesystem;

namespace {

// Messages are recorded for context only; the 100 MB lines of the hostile
// tests need not be kept whole. Replies are kept whole up to this bound.
constexpr std::size_t BATAS_PESAN = 64 * 1024;
constexpr std::size_t BATAS_JAWABAN = 8 * 1024 * 1024;
constexpr std::string_view DISAMARKAN = "«disamarkan»";

// The pattern in catat_pesan_tak_terbaca spells out the same three names, so a new PIN argument
// has to be added in both places.
const std::array<std::string_view, 3> ARGUMEN_PIN = {"pin", "pinLama", "pinBaru"};

bool perintah_kode(std::string_view n) {
    return n == "atur_ulang_pin" || n == "periksa_backup" || n == "pulihkan_backup";
}
// The replies whose job is to deliver a new or stored code to the user.
bool perintah_penyampai_kode(std::string_view n) {
    return n == "aktifkan_pin" || n == "atur_ulang_pin" || n == "buat_kode_pemulihan" ||
           n == "ambil_kode_pemulihan";
}

// Length and ASCII digits are both checked: "012345" passes, "12345" and "12345a" do not.
bool pin_enam_digit(std::string_view s) {
    if (s.size() != 6) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}
// Applied to what rahasia::simbol_kode returns, not to the text as it was typed.
bool panjang_kode(std::size_t n) { return n == 12 || n == 24; }

// The random part keeps a process that gets a reused pid from appending to an older recording.
std::string id_acak(std::string_view program) {
    std::array<std::uint8_t, 4> b{};
    (void)platform::isi_acak(b);
    return std::string(program) + "-" + std::to_string(::getpid()) + "-" +
           rahasia::hex_kecil(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

// Mode 0600 because the files hold real secrets, and close-on-exec so that programs started later
// do not inherit them. A failed open returns -1.
int buka_tambah(const fs::path& p) { return ::open(p.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600); }

// Continues after partial or interrupted writes. On another error the rest is dropped silently, so
// a failing recording does not stop the process.
void tulis_fd(int fd, std::string_view t) {
    while (!t.empty()) {
        ssize_t n = ::write(fd, t.data(), t.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        t.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Keeps a record to one line by turning line breaks into spaces. The cut comes before the copy, so
// a huge message is not duplicated: 70000 bytes with a limit of 65536 end in a note of 4464 bytes
// left.
std::string satu_baris(std::string_view t, std::size_t batas) {
    std::string s(t.substr(0, batas));
    for (auto& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    if (t.size() > batas) s += " …(" + std::to_string(t.size() - batas) + " byte lagi)";
    return s;
}

}  // namespace

std::unique_ptr<Perekam> Perekam::dari_lingkungan(std::string_view program) {
    const char* v = std::getenv(VARIABEL);
    if (!v || !*v) return nullptr;
    fs::path folder(v);
    std::error_code ec;
    // The variable alone is not enough: without the marker file nothing is created in the folder.
    if (!fs::is_regular_file(folder / PENANDA, ec)) return nullptr;
    std::unique_ptr<Perekam> p(new Perekam(folder, id_acak(program)));
    // The constructor reports no error and leaves -1 behind, so the check is made here; the
    // destructor closes whichever file did open.
    if (p->fd_rekam_ < 0 || p->fd_jarum_ < 0) return nullptr;
    return p;
}

Perekam::Perekam(fs::path folder, std::string id) : folder_(std::move(folder)), id_(std::move(id)) {
    fd_rekam_ = buka_tambah(folder_ / (id_ + ".rekam"));
    fd_jarum_ = buka_tambah(folder_ / (id_ + ".jarum"));
    tulis(fd_jarum_,
          "# HANYA UJI: rahasia yang dipakai proses ini, untuk pemindai rahasia make test. Berkas ini hanya boleh "
          "ada di folder build.");
}

Perekam::~Perekam() {
    // Must come first: it joins the copier thread, and destroying a std::thread that is still
    // joinable ends the process.
    selesai_stderr();
    if (fd_rekam_ >= 0) ::close(fd_rekam_);
    if (fd_jarum_ >= 0) ::close(fd_jarum_);
}

void Perekam::tulis(int fd, std::string_view baris) {
    // One write per line, so a process killed at any moment leaves whole
    // lines behind.
    std::string t(baris);
    t += '\n';
    tulis_fd(fd, t);
}

// Writes the kind, one space and the value. It takes no lock itself; the callers already hold
// mutex_.
void Perekam::jarum(std::string_view jenis, std::string_view nilai) {
    tulis(fd_jarum_, std::string(jenis) + " " + std::string(nilai));
}

void Perekam::salurkan_stderr() {
    int pipa[2];
    // A second call returns here, since the saved descriptor shows that the redirection is already
    // in place.
    if (fd_stderr_asli_ >= 0 || ::pipe2(pipa, O_CLOEXEC) != 0) return;
    int salinan = buka_tambah(folder_ / (id_ + ".stderr"));
    // The lowest number allowed is 3, so the saved copy cannot land on a standard descriptor that
    // happens to be closed.
    fd_stderr_asli_ = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
    // dup2 stands last, so on any failure here descriptor 2 is still the old one and only the new
    // descriptors need closing.
    if (salinan < 0 || fd_stderr_asli_ < 0 || ::dup2(pipa[1], 2) < 0) {
        ::close(pipa[0]);
        ::close(pipa[1]);
        if (salinan >= 0) ::close(salinan);
        if (fd_stderr_asli_ >= 0) ::close(fd_stderr_asli_);
        fd_stderr_asli_ = -1;
        return;
    }
    fd_pipa_tulis_ = pipa[1];
    // The thread owns the read end and the copy file and closes both. The old stderr is only
    // borrowed; selesai_stderr closes it. Nothing of the object is captured, so no lock is needed.
    penyalur_ = std::thread([baca = pipa[0], salinan, asli = fd_stderr_asli_] {
        char buf[8192];
        for (;;) {
            ssize_t n = ::read(baca, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            // Zero means that every write end is closed and the pipe is empty.
            if (n <= 0) break;
            tulis_fd(asli, std::string_view(buf, static_cast<std::size_t>(n)));
            tulis_fd(salinan, std::string_view(buf, static_cast<std::size_t>(n)));
        }
        ::close(baca);
        ::close(salinan);
    });
}

void Perekam::selesai_stderr() {
    if (fd_stderr_asli_ < 0) return;
    // Back to the old stderr; closing the last write end lets the copier
    // drain what is still in the pipe and stop.
    ::dup2(fd_stderr_asli_, 2);
    ::close(fd_pipa_tulis_);
    // While draining, the thread still writes to the old stderr, so that descriptor may be closed
    // only after the join.
    if (penyalur_.joinable()) penyalur_.join();
    ::close(fd_stderr_asli_);
    fd_stderr_asli_ = fd_pipa_tulis_ = -1;
}

void Perekam::catat_kunci_folder(const fs::path& folder, platform::PelindungData& pelindung) {
    std::error_code ec;
    if (!fs::exists(folder / "lumbira.db", ec)) return;
    auto k = db::muat_kunci_database(folder, true, pelindung, platform::isi_acak);
    if (!k) return;
    // Locked only once the key is loaded; the mutex guards the writing, not the loading.
    std::lock_guard g(mutex_);
    jarum("kunci", db::hex_kunci(*k).teks());
}

void Perekam::catat_pesan_tak_terbaca(std::string_view teks) {
    std::lock_guard g(mutex_);
    // Forgets the previous command, so the reply to this message is not taken for one that
    // delivers a code.
    perintah_terakhir_.clear();
    // A message that does not parse may still carry a PIN that its refusal
    // could echo: take what looks like one as a needle, record only the size.
    if (teks.size() <= BATAS_PESAN) {
        // The closing quote must follow the sixth digit, so "pin": "123456" yields the needle
        // 123456 while a seven-digit value yields none.
        static const std::regex pola(R"re("(pin|pinLama|pinBaru)"\s*:\s*"([0-9]{6})")re");
        std::string s(teks);
        for (std::sregex_iterator it(s.begin(), s.end(), pola), akhir; it != akhir; ++it) jarum("pin", (*it)[2].str());
    }
    tulis(fd_rekam_, "> (pesan tidak terbaca, " + std::to_string(teks.size()) + " byte)");
}

void Perekam::catat_perintah(std::string_view nama, const perintah::json& argumen) {
    std::lock_guard g(mutex_);
    perintah_terakhir_ = nama;
    // Masking works on a copy; the caller's arguments stay as they are for running the command.
    perintah::json tersamar = argumen;
    if (tersamar.is_object()) {
        for (auto k : ARGUMEN_PIN) {
            auto it = tersamar.find(std::string(k));
            if (it == tersamar.end() || !it->is_string()) continue;
            // The needle is taken before the value is overwritten. A string of another shape gives
            // no needle but is masked all the same.
            if (pin_enam_digit(it->get_ref<const std::string&>())) jarum("pin", it->get_ref<const std::string&>());
            *it = std::string(DISAMARKAN);
        }
        auto it = tersamar.find("kode");
        if (perintah_kode(nama) && it != tersamar.end() && it->is_string()) {
            // The needle is the form returned by simbol_kode, the same form catat_jawaban stores
            // for delivered codes.
            auto s = rahasia::simbol_kode(it->get_ref<const std::string&>());
            if (panjang_kode(s.size())) jarum("kode", s);
            *it = std::string(DISAMARKAN);
        }
    }
    // With the replace handler, invalid UTF-8 in an argument becomes a replacement character; the
    // default handler would throw.
    tulis(fd_rekam_, "> " + std::string(nama) + " " +
                         satu_baris(tersamar.dump(-1, ' ', false, perintah::json::error_handler_t::replace),
                                    BATAS_PESAN));
}

void Perekam::catat_jawaban(std::string_view jawaban) {
    std::lock_guard g(mutex_);
    if (perintah_penyampai_kode(perintah_terakhir_)) {
        // Parsing without exceptions: a malformed reply gives a discarded value, which fails the
        // is_object test below.
        auto j = perintah::json::parse(jawaban, nullptr, false);
        if (j.is_object() && j.contains("hasil") && j["hasil"].is_string()) {
            auto s = rahasia::simbol_kode(j["hasil"].get_ref<const std::string&>());
            if (panjang_kode(s.size())) {
                jarum("kode", s);
                // The whole reply is listed as permitted, because this command is meant to show
                // the code.
                jarum("izin", jawaban);
                // The tool's one-command form prints the value alone.
                jarum("izin", j["hasil"].dump());
            }
        }
    }
    // One command covers one reply; a further reply without a new message is not treated as
    // delivering a code.
    perintah_terakhir_.clear();
    tulis(fd_rekam_, "< " + satu_baris(jawaban, BATAS_JAWABAN));
}

void Perekam::salin_folder_data(const fs::path& folder) {
    std::error_code ec;
    // Errors end up in ec and are ignored, so a failed copy does not disturb shutdown.
    fs::copy(folder, folder_ / (id_ + ".data"), fs::copy_options::recursive | fs::copy_options::skip_symlinks, ec);
}

std::string jawab_terekam(Perekam* rekam, db::KeadaanDatabase* db, std::string_view teks,
                          const perintah::PenjawabShell& shell) {
    if (!rekam) return *perintah::jawab_pesan(db, teks, shell);
    bool terbaca = false;
    // The observer is what tells the two cases apart: if it has not run by the time jawab_pesan
    // returns, the text counts as unreadable. It also records the command before the reply is
    // recorded, which catat_jawaban relies on.
    auto amati = [&](const perintah::PesanIpc& p) {
        terbaca = true;
        rekam->catat_perintah(p.perintah, p.argumen);
    };
    std::string jawab = *perintah::jawab_pesan(db, teks, shell, amati);
    if (!terbaca) rekam->catat_pesan_tak_terbaca(teks);
    rekam->catat_jawaban(jawab);
    return jawab;
}

}  // namespace lumbira::uji::rekam
