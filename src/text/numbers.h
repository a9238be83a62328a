#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The program's one home for number <-> text rules. Nobody re-implements these.
namespace text {

// The number a text begins with: leading blanks skipped, optional sign, digits,
// "." as decimal point, optional exponent; 0 when the text does not begin with a
// number ("abc" -> 0, " 12px" -> 12, "-4.5" -> -4.5, "" -> 0). The exponent marker
// may be e, E, d or D ("1e3" -> 1000). Words such as "inf" or "nan" are not numbers.
// Never throws; a number too large for a double gives +/- infinity, which the
// rounding functions below report as an overflow.
double leadingNumber(std::string_view s);

// A whole text as a single-precision number, as the classic conversion takes a
// string: blanks around it allowed, anything else makes it "Type mismatch" (error
// 13; "" and "12px" too), a value beyond single range an "Overflow" (error 6).
float singleFromText(std::string_view s);

// Classic single-precision number text: a leading space for values >= 0, "-" for
// negative ones, at most 7 significant digits, "." as decimal point, no trailing
// zeros, no leading zero before the point (812 -> " 812", -4.5 -> "-4.5",
// 0 -> " 0", 0.5 -> " .5", 1e20 -> " 1E+20"). The exponent form ("d.ddddddE+XX", at
// least two exponent digits) is used when the value rounded to 7 digits is below
// 1E-5 or at least 1E+7 (12345678 -> " 1.234568E+07", 1.5e-8 -> " 1.5E-08").
std::string singleText(float value);

// The same single-precision number as the classic CStr writes it: no leading
// blank, a leading zero before the point (812 -> "812", -4.5 -> "-4.5",
// 0 -> "0", 0.5 -> "0.5", 12345678 -> "1.234568E+07"). Window positions and
// control values that are stored without a blank use this.
std::string singleTextNoBlank(float value);

// Double to text with at most 15 significant digits, no leading space, leading
// zero kept (0.12 * 100 -> "12", 0.16 * 100 -> "16", -2.5 -> "-2.5", 0.5 -> "0.5").
// Plain form for 1E-5 <= |value rounded to 15 digits| < 1E+15, else "1E+15", "1.5E-07".
std::string doubleText(double value);

// Round halves to even into a signed 16-bit value; throws overflowError()
// (error 6) outside -32768 ... 32767.
int16_t roundToInt16(double value);

// Same rule for 32-bit values.
int32_t roundToInt32(double value);

// 32-bit multiplication that throws overflowError() instead of wrapping.
int32_t multiplyInt32(int32_t a, int32_t b);

}  // namespace text
