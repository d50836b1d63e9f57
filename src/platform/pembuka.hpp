// Showing a file in its folder: the file manager's FileManager1 D-Bus call
// ShowItems (which selects the file), else opening the containing folder.
// The file itself is never opened or run.
#pragma once

#include <functional>
#include <string>

namespace lumbira::platform {

// Calls `selesai` on the main thread with an empty text on success or the
// failure's text.
void tampilkan_di_folder(const std::string& jalur, std::function<void(std::string galat)> selesai);

}  // namespace lumbira::platform
