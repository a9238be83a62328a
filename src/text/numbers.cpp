#include "text/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "text/vb_error.h"

namespace text {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// 800 significant digits are more than a correctly rounded double ever needs; further
// digits only move the decimal point, so a megabyte of digits costs one scan.
constexpr std::size_t kMaxDigits = 800;
// Beyond these powers of ten every mantissa overflows or underflows.
constexpr long kMaxExponentDigitsValue = 100000;
constexpr long kOverflowMagnitude = 310;
constexpr long kUnderflowMagnitude = -330;

// A decimal number as significant digits (no leading zeros) and a power of ten:
// value = <digits> * 10^exponent.
struct DecimalDigits {
    std::string digits;
    long exponent = 0;
    bool any = false;  // at least one digit was seen, zeros included
};

void appendDigit(DecimalDigits& d, char c, bool fraction) {
    d.any = true;
    if (d.digits.empty() && c == '0') {
        if (fraction) --d.exponent;
        return;
    }
    if (d.digits.size() < kMaxDigits) {
        d.digits += c;
        if (fraction) --d.exponent;
    } else if (!fraction) {
        ++d.exponent;
    }
}

// Reads "e-12" / "D+3" at i; returns the signed exponent and moves i past it. A marker
// without digits is not an exponent ("1e" is 1), as the classic reader has it.
long readExponent(std::string_view s, std::size_t& i) {
    if (i >= s.size()) return 0;
    char c = s[i];
    if (c != 'e' && c != 'E' && c != 'd' && c != 'D') return 0;
    std::size_t j = i + 1;
    bool negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) negative = s[j++] == '-';
    if (j >= s.size() || !isDigit(s[j])) return 0;
    long value = 0;
    for (; j < s.size() && isDigit(s[j]); ++j) {
        value = std::min(value * 10 + (s[j] - '0'), kMaxExponentDigitsValue);
    }
    i = j;
    return negative ? -value : value;
}

double toDouble(const DecimalDigits& d, bool negative) {
    if (d.digits.empty()) return 0.0;
    const long magnitude = d.exponent + static_cast<long>(d.digits.size());
    const double sign = negative ? -1.0 : 1.0;
    if (magnitude > kOverflowMagnitude) return sign * std::numeric_limits<double>::infinity();
    if (magnitude < kUnderflowMagnitude) return 0.0;
    std::string text = d.digits + "e" + std::to_string(d.exponent);
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        return magnitude > 0 ? sign * std::numeric_limits<double>::infinity() : 0.0;
    }
    return sign * value;
}

// The classic number text: `precision` significant digits, trailing zeros dropped,
// plain form for 1E-5 <= |rounded value| < 10^precision, otherwise "d.dddE+XX" with
// at least two exponent digits. strForm is the Str shape (a blank before values
// >= 0, no zero before the point); otherwise the CStr shape. Uses to_chars, so the
// user's locale never turns the point into a comma.
std::string classicText(double value, int precision, bool strForm) {
    const char* positive = strForm ? " " : "";
    if (std::isnan(value)) return std::string(positive) + "1.#QNAN";
    if (std::isinf(value)) return (value < 0 ? "-" : positive) + std::string("1.#INF");
    if (value == 0.0) return std::string(positive) + "0";  // also for -0

    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                             precision - 1);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t ePos = sci.find('e');
    std::string mantissa;
    for (char c : sci.substr(0, ePos)) {
        if (c != '.') mantissa += c;
    }
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    int exponent = 0;
    std::string_view expText = sci.substr(ePos + 1);
    if (expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    std::string out = value < 0 ? "-" : positive;
    const int digitCount = static_cast<int>(mantissa.size());
    if (exponent >= -5 && exponent < precision) {
        if (exponent >= 0) {
            const int intDigits = exponent + 1;
            if (digitCount <= intDigits) {
                out += mantissa;
                out.append(static_cast<std::size_t>(intDigits - digitCount), '0');
            } else {
                out += mantissa.substr(0, static_cast<std::size_t>(intDigits));
                out += '.';
                out += mantissa.substr(static_cast<std::size_t>(intDigits));
            }
        } else {
            out += strForm ? "." : "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += mantissa;
        }
        return out;
    }
    out += mantissa[0];
    if (digitCount > 1) {
        out += '.';
        out += mantissa.substr(1);
    }
    out += exponent < 0 ? "E-" : "E+";
    const int absExp = std::abs(exponent);
    if (absExp < 10) out += '0';
    out += std::to_string(absExp);
    return out;
}

// Banker's rounding independent of the floating-point rounding mode.
double roundHalfEven(double value) {
    const double lower = std::floor(value);
    const double fraction = value - lower;  // exact for every finite double
    if (fraction > 0.5) return lower + 1.0;
    if (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0) return lower + 1.0;
    return lower;
}

}  // namespace

namespace {

// The leading-number grammar; `end` is where the number stopped (0 when none).
double parseNumber(std::string_view s, std::size_t& end) {
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    DecimalDigits d;
    for (; i < s.size() && isDigit(s[i]); ++i) appendDigit(d, s[i], false);
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i) appendDigit(d, s[i], true);
    }
    end = 0;
    if (!d.any) return 0.0;
    const long exponent = readExponent(s, i);
    d.exponent += exponent;
    end = i;
    return toDouble(d, negative);
}

}  // namespace

double leadingNumber(std::string_view s) {
    std::size_t end = 0;
    return parseNumber(s, end);
}

float singleFromText(std::string_view s) {
    std::size_t end = 0;
    const double value = parseNumber(s, end);
    if (end == 0) throw typeMismatch();
    while (end < s.size() && isBlank(s[end])) ++end;
    if (end != s.size()) throw typeMismatch();
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) throw overflowError();
    return static_cast<float>(value);
}

std::string singleText(float value) {
    return classicText(value, 7, true);
}

std::string singleTextNoBlank(float value) {
    return classicText(value, 7, false);
}

std::string doubleText(double value) {
    return classicText(value, 15, false);
}

int16_t roundToInt16(double value) {
    const double r = roundHalfEven(value);
    if (!(r >= -32768.0 && r <= 32767.0)) throw overflowError();  // NaN fails too
    return static_cast<int16_t>(r);
}

int32_t roundToInt32(double value) {
    const double r = roundHalfEven(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw overflowError();
    return static_cast<int32_t>(r);
}

int32_t multiplyInt32(int32_t a, int32_t b) {
    int32_t result = 0;
    if (__builtin_mul_overflow(a, b, &result)) throw overflowError();
    return result;
}

}  // namespace text
