/*
 * Looks a value up by column name and converts it to the type asked for. A misspelled name raises
 * no error: it gives the same default as an absent column.
 */
#include "data/DataTable.h"

namespace zeko {

int DBDataBaseTable::getIntValue(const RowMap& row, std::string_view column) {
    const auto found = row.find(column);
    return found == row.end() ? 0 : found->second.asInt();
}

float DBDataBaseTable::getFloatValue(const RowMap& row, std::string_view column) {
    const auto found = row.find(column);
    return found == row.end() ? 0 : found->second.asFloat();
}

std::string DBDataBaseTable::getStringValue(const RowMap& row, std::string_view column) {
    const auto found = row.find(column);
    return found == row.end() ? std::string() : found->second.asString();
}

}  // namespace zeko
