/*
 * Converts one column value between int, float and text, whichever of the three it holds. Query
 * results arrive as text, so the numeric getters parse on demand and yield 0 where no number
 * starts the text.
 */
#include "data/RowMap.h"

#include <charconv>
#include <cstdlib>

#include <fmt/core.h>

#include "data/Saturating.h"

namespace zeko {
namespace {

/// Unlike strtof, this does not depend on the locale's decimal point.
float leadingFloat(const std::string& text) {
    const size_t start = text.find_first_not_of(" \t\r\n+");
    float number = 0;
    // from_chars accepts neither leading blanks nor a plus sign, so both are skipped first. When
    // it fails it leaves `number` at 0.
    if (start != std::string::npos) std::from_chars(text.data() + start, text.data() + text.size(), number);
    return number;
}

}  // namespace

int SqlValue::asInt() const {
    if (const auto* number = std::get_if<int>(&value_)) return *number;
    if (const auto* number = std::get_if<float>(&value_)) return saturatingInt(*number);
    // strtoll clamps to the range of long long and saturatingInt then to that of int, so
    // "99999999999" reads as 2147483647.
    return saturatingInt(static_cast<double>(std::strtoll(std::get<std::string>(value_).c_str(), nullptr, 10)));
}

float SqlValue::asFloat() const {
    if (const auto* number = std::get_if<int>(&value_)) return static_cast<float>(*number);
    if (const auto* number = std::get_if<float>(&value_)) return *number;
    return leadingFloat(std::get<std::string>(value_));
}

std::string SqlValue::asString() const {
    if (const auto* number = std::get_if<int>(&value_)) return std::to_string(*number);
    if (const auto* number = std::get_if<float>(&value_)) return fmt::format("{:.7f}", *number);
    return std::get<std::string>(value_);
}

std::string SqlValue::toSql() const {
    const auto* text = std::get_if<std::string>(&value_);
    if (!text) return asString();
    std::string literal = "'";
    for (const char character : *text) {
        // SQL writes a quote inside a literal as two; a single one would end the literal early.
        if (character == '\'') literal += '\'';
        literal += character;
    }
    return literal + '\'';
}

}  // namespace zeko
