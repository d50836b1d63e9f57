// Step 12: intentionally empty; applying it only raises the stored version.
#pragma once

#include <string_view>

namespace lumbira::db::skema {

inline constexpr std::string_view LANGKAH_012_KOSONG = R"sql(
-- Nothing to do.
)sql";

}  // namespace lumbira::db::skema
