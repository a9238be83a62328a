#pragma once
#include <string>

namespace kelvara {

// Plays resources/sounds/<file> asynchronously when sounds are enabled and the
// file exists; otherwise nothing. Never blocks, never reports a failure.
void playCommandSound(const std::string& file);

}  // namespace kelvara
