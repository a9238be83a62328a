#pragma once
#include <string>

namespace platform {

// A default for one environment variable while toolkit start-up reads it. A
// value the user set is left alone; one set here is removed again when the
// scope ends, so programs the widget starts later get the user's environment.
class EnvironmentDefault {
  public:
    EnvironmentDefault(const char* name, const char* value);
    ~EnvironmentDefault();
    EnvironmentDefault(const EnvironmentDefault&) = delete;
    EnvironmentDefault& operator=(const EnvironmentDefault&) = delete;

    // True when the user's environment had no value and this one applies.
    bool applied() const { return applied_; }

  private:
    std::string name_;
    bool applied_ = false;
};

}  // namespace platform
