#include "prefs/prefs_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace kelvara {
namespace {

std::string keyOf(const tk::LayoutRow& row) {
    std::string key(row.name);
    if (row.index >= 0) key += "(" + std::to_string(row.index) + ")";
    return key;
}

bool overlap(const tk::LayoutRow& a, const tk::LayoutRow& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Controls that share a place on purpose: one of each pair shows at a time,
// or one covers the other.
bool meantToShare(const std::string& a, const std::string& b) {
    const auto pair = [&](const std::string& x, const std::string& y) {
        return (a == x && b == y) || (a == y && b == x);
    };
    if (a.rfind("img", 0) == 0 && (b == a + "Clicked" || a == b + "Clicked")) return true;
    const std::set<std::string> panels = {"fraGeneral",  "fraConfig",      "fraFonts",  "fraSounds",
                                          "fraPosition", "fraDevelopment", "fraWindow", "fraAbout"};
    if (panels.count(a) && panels.count(b)) return true;
    return pair("lblAsterix", "chkEnableResizing") || pair("txtAboutText", "fraScrollbarCover");
}

TEST(PrefsLayout, NoControlOverlapsAnotherOrLeavesItsContainer) {
    std::map<std::string, const tk::LayoutRow*> byKey;
    std::map<std::string, std::vector<const tk::LayoutRow*>> children;
    for (const tk::LayoutRow& row : prefs::prefsLayout()) {
        EXPECT_TRUE(byKey.emplace(keyOf(row), &row).second) << "twice: " << keyOf(row);
        children[std::string(row.container)].push_back(&row);
        EXPECT_GT(row.width, 0) << keyOf(row);
        EXPECT_GT(row.height, 0) << keyOf(row);
    }
    for (const auto& [container, rows] : children) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const tk::LayoutRow& a = *rows[i];
            for (size_t j = i + 1; j < rows.size(); ++j) {
                const tk::LayoutRow& b = *rows[j];
                if (meantToShare(keyOf(a), keyOf(b))) continue;
                EXPECT_FALSE(overlap(a, b)) << keyOf(a) << " overlaps " << keyOf(b);
            }
            float width = prefs::kLayoutWidth, height = prefs::kLayoutHeight;
            if (!container.empty()) {
                ASSERT_TRUE(byKey.count(container)) << container;
                width = byKey[container]->width;
                height = byKey[container]->height;
            }
            // The tab row starts one pixel above the window, as laid out.
            const float top = container.empty() && a.top == -15 ? 0 : a.top;
            EXPECT_TRUE(a.left >= 0 && top >= 0 && a.left + a.width <= width &&
                        top + a.height <= height)
                << keyOf(a) << " leaves " << (container.empty() ? "the window" : container);
        }
    }
}

}  // namespace
}  // namespace kelvara
