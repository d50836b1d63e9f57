// Step 17: the school picture shown behind the lock screen and frame.
#pragma once

#include <string_view>

namespace lumbira::db::skema {

inline constexpr std::string_view LANGKAH_017_GAMBAR_SEKOLAH = R"sql(
-- The one table that is not STRICT; a decoration, so it is not audited.
CREATE TABLE gambar_sekolah (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    data TEXT NOT NULL CHECK (length(data) <= 1500000),
    diubah_pada TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%SZ', 'now'))
);
)sql";

}  // namespace lumbira::db::skema
