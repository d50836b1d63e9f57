// Step 6: the print log.
#pragma once

#include <string_view>

namespace lumbira::db::skema {

// Creates a print log whose rows outlive the fund they name: deleting a sumber_dana row nulls the
// reference. The default stamp is UTC in ISO form, so text order in the index is time order.
inline constexpr std::string_view LANGKAH_006_RIWAYAT_CETAK = R"sql(
-- Never changed or deleted, so no audit triggers.
CREATE TABLE riwayat_cetak (
    id INTEGER PRIMARY KEY,
    template_id TEXT NOT NULL CHECK (trim(template_id) <> ''),
    judul TEXT NOT NULL CHECK (trim(judul) <> ''),
    periode TEXT NOT NULL,
    sumber_dana_id INTEGER REFERENCES sumber_dana (id) ON DELETE SET NULL,
    dicetak_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))
) STRICT;

CREATE INDEX idx_riwayat_cetak_waktu ON riwayat_cetak (dicetak_pada);
)sql";

}  // namespace lumbira::db::skema
