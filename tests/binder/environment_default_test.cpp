#include "platform/linux/environment_default.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr const char* kName = "KELVARA_ENV_DEFAULT_TEST";

std::optional<std::string> value() {
    const char* v = std::getenv(kName);
    return v ? std::optional<std::string>(v) : std::nullopt;
}

// (user's value before, value inside the scope, value after)
struct Case {
    std::optional<std::string> user;
    std::string inside;
    std::optional<std::string> after;
};

TEST(EnvironmentDefaultTest, TheUsersValueWinsAndOursLeavesNoTrace) {
    const Case cases[] = {
        {std::nullopt, "disable", std::nullopt},
        {"always", "always", "always"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        ::unsetenv(kName);
        if (c.user) ::setenv(kName, c.user->c_str(), 1);
        {
            platform::EnvironmentDefault scoped(kName, "disable");
            EXPECT_EQ(value(), c.inside) << "user value " << c.user.value_or("(unset)");
            EXPECT_EQ(scoped.applied(), !c.user.has_value());
        }
        EXPECT_EQ(value(), c.after) << "user value " << c.user.value_or("(unset)");
    }
    ::unsetenv(kName);
}

}  // namespace
