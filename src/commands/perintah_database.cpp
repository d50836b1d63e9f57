// The info_database command: where the live database is, its schema and engine versions,
// how its key is protected and its size.
#include "commands/tabel.hpp"
#include "db/info.hpp"

namespace lumbira::perintah {

namespace {

ojson enkode_info_database(const db::InfoDatabase& i) {
    ojson o = ojson::object();
    o["lokasi"] = i.lokasi;
    o["versiSkema"] = i.versi_skema;
    o["versiSkemaAplikasi"] = i.versi_skema_aplikasi;
    o["versiSqlcipher"] = i.versi_sqlcipher;
    o["modeKunci"] = i.mode_kunci;
    o["ukuranByte"] = i.ukuran_byte;
    return o;
}

Jawaban h_info_database(Panggilan& p) {
    LUMBIRA_DB(db, p);
    return jawab(db::info_database(db), enkode_info_database);
}

constexpr EntriPerintah entri[] = {
    {"info_database", h_info_database},
};

}  // namespace

std::span<const EntriPerintah> perintah_database() { return entri; }

}  // namespace lumbira::perintah
