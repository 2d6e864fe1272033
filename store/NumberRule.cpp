// SPDX-FileCopyrightText: 2026 The Rollamo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NumberRule.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace {

// Turns the text of a setting into a 32-bit integer. LeadingNumber cuts the decimal number off the
// start, ParseDecimal hands only that piece to strtod_l, and SettingNumber rounds it down and
// saturates it. The scan alone decides what counts as a number, so the hexadecimal, infinity and
// nan forms that strtod also accepts never reach it.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSign(char c) {
    return c == '+' || c == '-';
}
bool IsLeadingBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

// The decimal number at the start of text, blanks skipped; empty when there is none.
std::string_view LeadingNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsLeadingBlank(text[start]))
        ++start;
    std::size_t at = start;
    if (at < text.size() && IsSign(text[at])) ++at;
    const std::size_t integerStart = at;
    at = SkipDigits(text, at);
    bool hasDigits = at > integerStart;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionStart = at + 1;
        const std::size_t fractionEnd = SkipDigits(text, fractionStart);
        // A point needs a digit on at least one side: "5." and ".5" are numbers, a lone "." is
        // not.
        if (hasDigits || fractionEnd > fractionStart) {
            hasDigits = true;
            at = fractionEnd;
        }
    }
    if (!hasDigits) return {};
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && IsSign(text[exponent])) ++exponent;
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        // An e without digits after it is left out, so "2e+" reads as 2.
        if (exponentEnd > exponent) at = exponentEnd;
    }
    return text.substr(start, at - start);
}

// strtod in the "C" locale: the user's locale may want a decimal comma.
double ParseDecimal(const std::string& number) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(number.c_str(), nullptr, cLocale);
}

} // namespace

std::int32_t SettingNumber(std::string_view text) {
    const std::string_view number = LeadingNumber(text);
    if (number.empty()) return 0;
    // Floor goes towards minus infinity, where a cast would drop the fraction: -2.5 gives -3.
    const double value = std::floor(ParseDecimal(std::string(number)));
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    // Clamped before the cast, which is undefined for a double out of range; 1e99 gives
    // 2147483647.
    if (value <= lowest) return lowest;
    if (value >= highest) return highest;
    return static_cast<std::int32_t>(value);
}
