#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ui/tooltip_text.h"

namespace kelvara {
namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2) {
        out.push_back(text.substr(start, at - start));
    }
    out.push_back(text.substr(start));
    return out;
}

TEST(FormatTooltipText, WrapsOnSpacesAndDropsThem) {
    // 120 characters of words.
    const std::string words =
        "The General Panel contains the most important user-configurable items required for "
        "the program to operate correctly now.";
    ASSERT_EQ(words.size(), 120u);
    std::string text = words;
    int wrap = 50;
    FormatTooltipText(text, wrap);
    std::string rejoined;
    for (const std::string& line : lines(text)) {
        EXPECT_LE(line.size(), 50u) << line;
        EXPECT_NE(line.front(), ' ') << line;
        EXPECT_NE(line.back(), ' ') << line;
        rejoined += (rejoined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(rejoined, words);
    EXPECT_EQ(lines(text)[0], "The General Panel contains the most important");
}

TEST(FormatTooltipText, Cases) {
    const std::string hard(130, 'x');
    const std::string fifty(50, 'y');
    const std::string longLine = std::string(30, 'a') + " " + std::string(30, 'b');
    const struct {
        const char* name;
        std::string in;
        int wrap;
        std::string out;
        int wrapAfter;
    } cases[] = {
        {"no spaces: cut hard 50/50/30", hard, 50,
         std::string(50, 'x') + "\r\n" + std::string(50, 'x') + "\r\n" + std::string(30, 'x'), 50},
        {"exactly the wrap length", fifty, 50, fifty, 50},
        {"zero leaves it alone", hard, 0, hard, 0},
        {"below 40 is raised to 40", std::string(45, 'z'), 10,
         std::string(40, 'z') + "\r\n" + std::string(5, 'z'), 40},
        {"negative is raised to 40", std::string(41, 'z'), -3, std::string(40, 'z') + "\r\nz", 40},
        {"own breaks kept, only long lines wrapped", "short\r\n" + longLine + "\r\nend", 50,
         "short\r\n" + std::string(30, 'a') + "\r\n" + std::string(30, 'b') + "\r\nend", 50},
        {"space exactly after the limit is a break", std::string(50, 'c') + " d e", 50,
         std::string(50, 'c') + "\r\nd e", 50},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        int wrap = c.wrap;
        FormatTooltipText(text, wrap);
        EXPECT_EQ(text, c.out) << c.name;
        EXPECT_EQ(wrap, c.wrapAfter) << c.name;
    }
}

TEST(FormatTooltipText, CountsCharactersNotBytes) {
    // 60 two-byte characters: one cut after 50 characters, none inside a character.
    std::string text;
    for (int i = 0; i < 60; ++i) text += "\xC3\xA9";
    int wrap = 50;
    FormatTooltipText(text, wrap);
    const auto parts = lines(text);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].size(), 100u);
    EXPECT_EQ(parts[1].size(), 20u);
}

}  // namespace
}  // namespace kelvara
