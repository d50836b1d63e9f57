// The include arrows between the back end's layers run one way: dasar below
// everything, db and platform beside each other without knowing each other,
// repo and commands above db. A file that includes against the arrow fails
// here, naming the file and the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Larangan {
    std::string_view lapisan;               // folder under src/
    std::vector<std::string_view> dilarang; // folders of ours it must not include
};

// dasar may include only itself, so every other folder of ours is named.
const std::vector<Larangan> LARANGAN = {
    {"dasar", {"app", "commands", "db", "platform", "repo"}},
    {"db", {"app", "commands", "platform", "repo"}},
    {"platform", {"app", "commands", "db", "repo"}},
};

// The folder a quoted include names ("db/kunci.hpp" -> "db"), or empty for
// any other line.
std::string folder_include(const std::string& baris) {
    static const std::regex pola(R"re(^\s*#\s*include\s*"([^"/]+)/)re");
    std::smatch m;
    return std::regex_search(baris, m, pola) ? m[1].str() : std::string();
}

bool melanggar(const Larangan& l, const std::string& baris) {
    const std::string folder = folder_include(baris);
    for (auto d : l.dilarang)
        if (folder == d) return true;
    return false;
}

const Larangan& larangan(std::string_view lapisan) {
    for (const auto& l : LARANGAN)
        if (l.lapisan == lapisan) return l;
    throw std::logic_error("lapisan tidak dikenal");
}

}  // namespace

TEST(Lapisan, AturanMengenaliIncludeYangMelawanArah) {
    struct Kasus {
        std::string_view lapisan;
        std::string baris;
        bool salah;
    };
    const Kasus kasus[] = {
        {"db", "#include \"platform/acak.hpp\"", true},
        {"db", "#  include \"repo/pin.hpp\"  // comment", true},
        {"db", "#include \"commands/tabel.hpp\"", true},
        {"db", "#include \"dasar/galat.hpp\"", false},
        {"db", "#include \"db/kunci.hpp\"", false},
        {"db", "#include <sqlite3.h>", false},
        {"db", "// #include \"platform/acak.hpp\" was here", false},
        {"platform", "#include \"db/galat.hpp\"", true},
        {"platform", "#include \"dasar/log.hpp\"", false},
        {"dasar", "#include \"db/sqlite.hpp\"", true},
        {"dasar", "#include \"platform/acak.hpp\"", true},
        {"dasar", "#include \"dasar/galat.hpp\"", false},
    };
    for (const auto& k : kasus) EXPECT_EQ(melanggar(larangan(k.lapisan), k.baris), k.salah) << k.lapisan << ": " << k.baris;
}

TEST(Lapisan, IncludeSumberMengikutiArah) {
    for (const auto& l : LARANGAN) {
        const fs::path akar = fs::path(LUMBIRA_SUMBER) / "src" / l.lapisan;
        ASSERT_TRUE(fs::is_directory(akar)) << akar;
        for (const auto& e : fs::recursive_directory_iterator(akar)) {
            if (!e.is_regular_file()) continue;
            std::ifstream f(e.path());
            std::string baris;
            while (std::getline(f, baris)) EXPECT_FALSE(melanggar(l, baris)) << e.path() << ": " << baris;
        }
    }
}
