// Fuzzes the number rules: no input may crash them, texts read back as the values
// they were made from, and rounding stays within its contract.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/numbers.h"
#include "text/vb_error.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

void checkSingle(float f) {
    const std::string s = text::singleText(f);
    check(!s.empty() && (s[0] == ' ' || s[0] == '-'));
    check(s.find(',') == std::string::npos && s.size() <= 16);
    if (!std::isfinite(f)) return;
    check(s.substr(1) == "0" || s[1] != '0');  // " .5", never " 0.5"
    const double back = text::leadingNumber(s);
    check(std::fabs(back - f) <= 6e-7 * std::fabs(f));
}

void checkDouble(double d) {
    const std::string s = text::doubleText(d);
    check(!s.empty() && s[0] != ' ' && s.size() <= 24);
    if (!std::isfinite(d)) return;
    const double back = text::leadingNumber(s);
    if (std::isinf(back)) {  // the largest doubles round up past the largest double
        check(std::fabs(d) > 1.797693134862315e308);
        return;
    }
    check(std::fabs(back - d) <= 6e-15 * std::fabs(d) + 5e-324);
}

template <typename Round>
void checkRound(double x, double low, double high, Round round) {
    try {
        const double r = round(x);
        check(std::fabs(r - x) <= 0.5);
        if (std::fabs(r - x) == 0.5) check(std::fmod(r, 2.0) == 0.0);
    } catch (const text::VbError& e) {
        check(e.number() == 6);
        check(!(x > low - 0.5 && x < high + 0.5));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Raw bit patterns, so NaNs, infinities and subnormals come up as often as not.
    const float f = std::bit_cast<float>(in.ConsumeIntegral<uint32_t>());
    const double d = std::bit_cast<double>(in.ConsumeIntegral<uint64_t>());
    const int32_t a = in.ConsumeIntegral<int32_t>();
    const int32_t b = in.ConsumeIntegral<int32_t>();
    const std::string textInput = in.ConsumeRemainingBytesAsString();

    const double parsed = text::leadingNumber(textInput);
    check(!std::isnan(parsed));
    checkSingle(f);
    checkSingle(static_cast<float>(parsed));
    checkDouble(d);
    checkDouble(parsed);
    checkRound(d, -32768, 32767, [](double x) { return double(text::roundToInt16(x)); });
    checkRound(parsed, -32768, 32767, [](double x) { return double(text::roundToInt16(x)); });
    checkRound(d, -2147483648.0, 2147483647,
               [](double x) { return double(text::roundToInt32(x)); });
    const int64_t product = int64_t{a} * b;
    try {
        check(text::multiplyInt32(a, b) == product);
    } catch (const text::VbError&) {
        check(product < INT32_MIN || product > INT32_MAX);
    }
    return 0;
}
