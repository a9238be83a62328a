#pragma once
#include <string>

namespace kelvara::testing {

inline const char* const kSection = "Software\\Kelvara";

// Writes keys <prefix>0 ... <prefix>count-1, each with the value "<key>-value",
// and rewrites the shared key "shared" between them. False when a write failed.
bool writeSeries(const std::string& file, char prefix, int count);

}  // namespace kelvara::testing
