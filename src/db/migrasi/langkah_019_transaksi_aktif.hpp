// Step 19: the rows in force of a fund by date, without the cancelled ones.
// A month imported again and again leaves its cancelled rows behind; the
// import preview's check for rows already recorded from the month's first
// day on, and the opening balances, then walk only the rows that count.
#pragma once

#include <string_view>

namespace lumbira::db::skema {

inline constexpr std::string_view LANGKAH_019_TRANSAKSI_AKTIF = R"sql(
CREATE INDEX idx_transaksi_aktif ON transaksi (sumber_dana_id, tanggal) WHERE dibatalkan_pada IS NULL;
)sql";

}  // namespace lumbira::db::skema
