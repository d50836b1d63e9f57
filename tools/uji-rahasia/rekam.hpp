// Test-only recording for the secret scan of `make test`: when the
// environment variable LUMBIRA_UJI_REKAM names a folder that holds the
// marker file ".rekaman-uji" (made by the Makefile under the build folder),
// the bridge and the command-line tool write into it, per process:
//   <id>.rekam   every message ("> name {arguments, secrets masked}") and
//                every reply ("< reply") exactly as sent back
//   <id>.stderr  a copy of everything the process writes to standard error
//   <id>.jarum   the needles: the database key the process opened with, the
//                PINs and codes its messages carried, the codes its replies
//                delivered, and those replies themselves as the only lines
//                allowed to show a secret ("izin")
// and the bridge copies its data folder to <id>.data when it stops. Without
// the variable and the marker nothing is recorded and nothing changes.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "commands/konteks.hpp"
#include "commands/saluran.hpp"
#include "db/kunci.hpp"

namespace lumbira::uji::rekam {

inline constexpr char VARIABEL[] = "LUMBIRA_UJI_REKAM";
inline constexpr char PENANDA[] = ".rekaman-uji";

class Perekam {
public:
    // nullptr unless recording is switched on; `program` names the files.
    static std::unique_ptr<Perekam> dari_lingkungan(std::string_view program);
    ~Perekam();
    Perekam(const Perekam&) = delete;
    Perekam& operator=(const Perekam&) = delete;

    // Standard error goes to its old place and to <id>.stderr until the
    // recorder ends.
    void salurkan_stderr();
    // The key of the data folder, when it opens with the keyring at hand.
    void catat_kunci_folder(const std::filesystem::path& folder, platform::PelindungData& pelindung);
    // A message as the reader split it into name and arguments.
    void catat_perintah(std::string_view nama, const perintah::json& argumen);
    // A message text the reader refused.
    void catat_pesan_tak_terbaca(std::string_view teks);
    // The reply to the last message.
    void catat_jawaban(std::string_view jawaban);
    // Copies the data folder beside the recording (the caller has closed
    // the database).
    void salin_folder_data(const std::filesystem::path& folder);

private:
    Perekam(std::filesystem::path folder, std::string id);
    void tulis(int fd, std::string_view baris);
    void jarum(std::string_view jenis, std::string_view nilai);
    void selesai_stderr();

    std::filesystem::path folder_;
    std::string id_;
    int fd_rekam_ = -1;
    int fd_jarum_ = -1;
    std::mutex mutex_;
    std::string perintah_terakhir_;
    // The tee of standard error.
    int fd_stderr_asli_ = -1;
    int fd_pipa_tulis_ = -1;
    std::thread penyalur_;
};

// The reply to a message text (jawab_pesan), with message and reply
// recorded when `rekam` is not null. The shell hook must answer at once.
std::string jawab_terekam(Perekam* rekam, db::KeadaanDatabase* db, std::string_view teks,
                          const perintah::PenjawabShell& shell = {});

}  // namespace lumbira::uji::rekam
