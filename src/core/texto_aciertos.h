#pragma once
// The text form of a set of accepted hit counts: the counts whose flag is 1,
// ascending, joined by "," without spaces ("0,2,3"); empty when none is set.
// The filter windows, the settings report and the Base document share it.

#include <QString>
#include <array>
#include <cstdint>

namespace vx {

// Counts `primera`..6 of the seven flags (0..6); counts below `primera` are
// never listed (HOMOLOGOS shows 1..6 only).
QString TextoAciertos(const std::array<uint8_t, 7>& banderas, int primera = 0);

}  // namespace vx
