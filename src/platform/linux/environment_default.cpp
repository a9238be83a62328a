#include "platform/linux/environment_default.h"

#include <cstdlib>

namespace platform {

EnvironmentDefault::EnvironmentDefault(const char* name, const char* value) : name_(name) {
    // Set but empty counts as the user's choice too.
    if (std::getenv(name) != nullptr) return;
    applied_ = ::setenv(name, value, 0) == 0;
}

EnvironmentDefault::~EnvironmentDefault() {
    if (applied_) ::unsetenv(name_.c_str());
}

}  // namespace platform
