/*
 * Rounds by printing |value| with 15 significant digits, reading the digits and exponent back, and
 * rounding the kept digits as a decimal integer before scaling down. Yuvarla2 and Yuvarla3 only
 * fix the number of decimals.
 */
#include "protocol/yuvarla.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int SignificantDigits = 15;

} // namespace

double OndalikYuvarla(double value, int decimals)
{
    if (value == 0.0)
        return 0.0;
    if (!std::isfinite(value) || decimals < 0 || decimals > 6)
        return value;

    // d.dddddddddddddde±x: the 15 significant digits a double holds reliably.
    char text[64];
    // For 0.125 the text is 1.25000000000000e-01, giving the digits 125000000000000 and an
    // exponent of -1.
    const auto written = std::to_chars(text, text + sizeof text, std::fabs(value),
                                       std::chars_format::scientific, SignificantDigits - 1);
    *written.ptr = '\0';
    char digits[SignificantDigits];
    int count = 0;
    const char *p = text;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits[count++] = *p;
    const int exponent = std::atoi(p + 1);

    // Digit k has the place value 10^(exponent - k); keep those down to 10^-decimals.
    const int kept = exponent + decimals + 1;
    // For 0.125 at 2 decimals, kept is 2 and units is 12, and the next digit '5' lifts it to 13,
    // giving 0.13. At 15 or more every digit is already kept, so value is returned as it is.
    if (kept >= SignificantDigits)
        return value;
    // The value lies below the last kept place, as 0.0004 does at 2 decimals (kept is -1), so it
    // rounds to 0.
    if (kept < 0)
        return 0.0;
    // kept is at most 14 here, so units fits in int64 and digits[kept] stays inside the array.
    // With a kept of 0, as 0.006 at 2 decimals, only the first digit decides, and the result is
    // 0.01.
    std::int64_t units = 0;
    for (int k = 0; k < kept; ++k)
        units = units * 10 + (digits[k] - '0');
    if (digits[kept] >= '5')
        ++units;
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0;
    const double rounded = double(units) / scale;
    // The check on units keeps a value such as -0.004 from coming back as -0.0.
    return value < 0 && units != 0 ? -rounded : rounded;
}

double Yuvarla2(double value)
{
    return OndalikYuvarla(value, 2);
}

double Yuvarla3(double value)
{
    return OndalikYuvarla(value, 3);
}
