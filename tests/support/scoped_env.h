#pragma once
#include <cstdlib>
#include <optional>
#include <string>

namespace kelvara::testing {

// One environment variable set for a test's lifetime and then put back as it was
// (on Windows SYSTEMROOT and USERPROFILE are the system's own).
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        set(value.c_str());
    }
    ~ScopedEnv() { set(old_ ? old_->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void set(const char* value) {
#ifdef _WIN32
        ::_putenv_s(name_.c_str(), value ? value : "");  // "" removes it
#else
        if (value) {
            ::setenv(name_.c_str(), value, 1);
        } else {
            ::unsetenv(name_.c_str());
        }
#endif
    }

    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace kelvara::testing
