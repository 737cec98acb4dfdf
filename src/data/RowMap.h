#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace zeko {

/// The value of one column. Text is only ever written into SQL as a quoted literal.
class SqlValue {
public:
    SqlValue(int value = 0) : value_(value) {}
    SqlValue(float value) : value_(value) {}
    SqlValue(double value) : value_(static_cast<float>(value)) {}
    SqlValue(std::string value) : value_(std::move(value)) {}
    SqlValue(const char* value) : value_(std::string(value)) {}

    /// Text reads as its leading number, or 0 when it starts with none.
    int asInt() const;
    float asFloat() const;
    std::string asString() const;
    /// The value as it stands in a statement: 12, 2.5000000 or 'it''s'.
    std::string toSql() const;

private:
    std::variant<int, float, std::string> value_;
};

/// Columns by name, as in `{{"level", 3}, {"usedHeroID", -1}}`.
using RowMap = std::map<std::string, SqlValue, std::less<>>;

/// One row of a query result: every value is text, and NULL is the empty text.
using DBData = RowMap;

}  // namespace zeko
