#pragma once
#include <string>

namespace platform {

// The system's own text for a Windows error code, without its line break.
std::string errorText(unsigned long code);

}  // namespace platform
