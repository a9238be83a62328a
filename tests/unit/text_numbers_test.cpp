#include "text/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "text/vb_error.h"

namespace {

struct ParseCase {
    std::string text;
    double expected;
};

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
    const std::vector<ParseCase> cases = {
        {"", 0},       {"abc", 0},     {"812", 812},     {" 812", 812},    {"\t\r\n 7", 7},
        {" 12px", 12}, {"-4.5", -4.5}, {"+3", 3},        {".5", 0.5},      {"-.25", -0.25},
        {"5.", 5},     {".", 0},       {"-", 0},         {"- 5", 0},       {"1.2.3", 1.2},
        {"1e3", 1000}, {"1E3", 1000},  {"2.5d2", 250},   {"2.5D-1", 0.25}, {"1e+2x", 100},
        {"1e", 1},     {"1e+", 1},     {"1ex", 1},       {"007", 7},       {"0.000123", 0.000123},
        {"inf", 0},    {"nan", 0},     {"-infinity", 0}, {"0x10", 0},      {"x12", 0},
        {"1,5", 1},    {"1e-400", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        EXPECT_EQ(text::leadingNumber(c.text), c.expected);
    }
}

TEST(LeadingNumber, NegativeZeroReadsAsPlainZero) {
    EXPECT_FALSE(std::signbit(text::leadingNumber("-0")));
    EXPECT_EQ(text::doubleText(text::leadingNumber("-0.0")), "0");
}

TEST(LeadingNumber, HugeDigitStringsStayExactAndCheap) {
    // A million digits: the value must still be right, and the parse must not walk
    // the string more than once (a quadratic reader would take minutes here).
    std::string big = "1" + std::string(1'000'000, '0');
    EXPECT_TRUE(std::isinf(text::leadingNumber(big)));
    std::string tiny = "0." + std::string(1'000'000, '0') + "1";
    EXPECT_EQ(text::leadingNumber(tiny), 0.0);
    std::string longFraction = "0.5" + std::string(1'000'000, '9');
    EXPECT_EQ(text::leadingNumber(longFraction), 0.6);
    std::string scaled = "1" + std::string(5000, '0') + "e-5000";
    EXPECT_EQ(text::leadingNumber(scaled), 1.0);
    EXPECT_EQ(text::leadingNumber("1e99999999999999999999"),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(text::leadingNumber("-1e400"), -std::numeric_limits<double>::infinity());
}

TEST(LeadingNumber, ReadsBackWhatTheTextFunctionsWrite) {
    for (double v : {0.1, -2.5, 1234.5678, 1e-7, 6.02e23, 123456789012345.0}) {
        EXPECT_DOUBLE_EQ(text::leadingNumber(text::doubleText(v)), v) << v;
    }
    for (float v : {812.0f, -4.5f, 0.5f, 12345678.0f, 1.5e-8f}) {
        EXPECT_FLOAT_EQ(static_cast<float>(text::leadingNumber(text::singleText(v))), v) << v;
    }
}

struct SingleCase {
    float value;
    std::string expected;
};

TEST(SingleText, FormatsLikeTheClassicStrOfASingle) {
    const std::vector<SingleCase> cases = {
        {812.0f, " 812"},
        {-4.5f, "-4.5"},
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {1770.0f, " 1770"},
        {0.5f, " .5"},
        {-0.25f, "-.25"},
        {0.1f, " .1"},
        {1.0f / 3.0f, " .3333333"},
        {2.0f / 3.0f, " .6666667"},
        {123.456f, " 123.456"},
        {9999999.0f, " 9999999"},
        {10000000.0f, " 1E+07"},
        {12345678.0f, " 1.234568E+07"},
        {-12345678.0f, "-1.234568E+07"},
        {1e20f, " 1E+20"},
        {3.4028235e38f, " 3.402823E+38"},
        {0.0001f, " .0001"},
        {1e-5f, " .00001"},
        {-1e-5f, "-.00001"},
        {1.5e-8f, " 1.5E-08"},
        {1.234568e-8f, " 1.234568E-08"},
        {1e-6f, " 1E-06"},
        {1e-45f, " 1.401298E-45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(text::singleText(c.value), c.expected);
    }
}

TEST(SingleTextNoBlank, WritesTheSameDigitsWithoutTheBlank) {
    const std::vector<SingleCase> cases = {
        {812.0f, "812"},
        {-4.5f, "-4.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {0.5f, "0.5"},
        {-0.25f, "-0.25"},
        {7035.0f, "7035"},
        {-15.0f, "-15"},
        {12345678.0f, "1.234568E+07"},
        {1.5e-8f, "1.5E-08"},
        {3.1415926f, "3.141593"},
    };
    for (const SingleCase& c : cases) {
        EXPECT_EQ(text::singleTextNoBlank(c.value), c.expected) << c.value;
        // Read back, it is the same position.
        EXPECT_FLOAT_EQ(static_cast<float>(text::leadingNumber(text::singleTextNoBlank(c.value))),
                        c.value);
    }
}

TEST(SingleText, RoundingCanCrossIntoTheExponentForm) {
    // 9999999.5 rounds to 1.000000E+07 at 7 digits: the rounded value decides the form.
    EXPECT_EQ(text::singleText(9999999.5f), " 1E+07");
    EXPECT_EQ(text::singleText(0.99999999f), " 1");
}

TEST(SingleText, NonFiniteValuesDoNotCrash) {
    EXPECT_EQ(text::singleText(std::numeric_limits<float>::infinity()), " 1.#INF");
    EXPECT_EQ(text::singleText(-std::numeric_limits<float>::infinity()), "-1.#INF");
    EXPECT_EQ(text::singleText(std::numeric_limits<float>::quiet_NaN()), " 1.#QNAN");
}

struct DoubleCase {
    double value;
    std::string expected;
};

TEST(DoubleText, FormatsWithFifteenSignificantDigits) {
    const double zoomStep = 0.1 - (-3) * 0.02;  // 0.16000000000000003
    const std::vector<DoubleCase> cases = {
        {zoomStep * 100, "16"},
        {0.12 * 100, "12"},
        {1.2 * 100, "120"},
        {0.05 * 100, "5"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {-2.5, "-2.5"},
        {-0.25, "-0.25"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {999999999999999.4, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {1.5e-7, "1.5E-07"},
        {1e-5, "0.00001"},
        {1.25e-5, "0.0000125"},
        {9.5e-6, "9.5E-06"},
        {-1.5e300, "-1.5E+300"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(text::doubleText(c.value), c.expected);
    }
}

TEST(DoubleText, IgnoresTheUserLocale) {
    // GTK programs call setlocale(LC_ALL, ""); a decimal comma must never appear.
    // The locale is generated by scripts/deps.sh (./test.sh).
#ifdef _WIN32
    // The C runtime's own name; MinGW's std::locale knows only "C".
    const char* german = "German_Germany.1252";
#else
    const char* german = "de_DE.UTF-8";
#endif
    ASSERT_NE(std::setlocale(LC_ALL, german), nullptr)
        << "the " << german << " locale is missing: run scripts/deps.sh";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
#ifndef _WIN32
    const std::locale before = std::locale::global(std::locale(german));
#endif
    EXPECT_EQ(text::doubleText(2.5), "2.5");
    EXPECT_EQ(text::doubleText(1234567.25), "1234567.25");
    EXPECT_EQ(text::singleText(2.5f), " 2.5");
    EXPECT_EQ(text::singleText(-4.5f), "-4.5");
    EXPECT_EQ(text::leadingNumber("2.5"), 2.5);
    EXPECT_EQ(text::leadingNumber("2,5"), 2);
#ifndef _WIN32
    std::locale::global(before);
#endif
    std::setlocale(LC_ALL, "C");
}

struct RoundCase {
    double value;
    int expected;
};

TEST(RoundToInt, RoundsHalvesToEven) {
    const std::vector<RoundCase> cases = {
        {2.5, 2},           {3.5, 4},           {-2.5, -2},
        {-3.5, -4},         {0.5, 0},           {1.5, 2},
        {-0.5, 0},          {2.4999, 2},        {2.5001, 3},
        {-2.6, -3},         {32767.0, 32767},   {32767.4, 32767},
        {-32768.0, -32768}, {-32768.5, -32768}, {0.49999999999999994, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(text::roundToInt16(c.value), c.expected);
        EXPECT_EQ(text::roundToInt32(c.value), c.expected);
    }
    EXPECT_EQ(text::roundToInt32(2147483647.4), 2147483647);
    EXPECT_EQ(text::roundToInt32(-2147483648.5), -2147483647 - 1);
}

void expectOverflow(auto&& call) {
    try {
        call();
        ADD_FAILURE() << "no overflow";
    } catch (const text::VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

TEST(RoundToInt, ThrowsOverflowOutsideTheRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {32767.5, 32768.0, -32768.6, -32769.0, 1e300, nan, inf, -inf}) {
        SCOPED_TRACE(v);
        expectOverflow([&] { text::roundToInt16(v); });
    }
    for (double v : {2147483647.5, 2147483648.0, -2147483648.6, 1e300, nan, inf}) {
        SCOPED_TRACE(v);
        expectOverflow([&] { text::roundToInt32(v); });
    }
}

TEST(MultiplyInt32, ThrowsInsteadOfWrapping) {
    EXPECT_EQ(text::multiplyInt32(46340, 46340), 2147395600);
    EXPECT_EQ(text::multiplyInt32(-65536, 32768), -2147483647 - 1);
    EXPECT_EQ(text::multiplyInt32(-7, 6), -42);
    expectOverflow([] { text::multiplyInt32(46341, 46341); });
    expectOverflow([] { text::multiplyInt32(-2147483647 - 1, -1); });
    expectOverflow([] { text::multiplyInt32(65536, 32768); });
}

}  // namespace
