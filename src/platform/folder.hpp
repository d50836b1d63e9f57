// Where the application keeps its data and where backups go by default.
#pragma once

#include <filesystem>

namespace lumbira::platform {

// $XDG_DATA_HOME (else ~/.local/share) joined with the application id.
std::filesystem::path folder_data();
// The user's Documents folder (XDG), else ~/Documents.
std::filesystem::path folder_dokumen();

}  // namespace lumbira::platform
