/*
 * Turns the compact reward texts of the tables into ids or number pairs, in the order of the text.
 * The list parsers split on a separator and read each number through SqlValue, so a part without a
 * leading number becomes 0 instead of an error. Both pair parsers share one template and differ
 * only in the record they fill.
 */
#include "data/RewardList.h"

#include "data/RowMap.h"

namespace zeko {
namespace {

int toInt(std::string_view text) {
    return SqlValue(std::string(text)).asInt();
}

bool namesNothing(std::string_view text) {
    return text.empty() || text == "-1";
}

/// Empty parts count, also after a separator at the very end.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // The parts are views into the caller's characters and are valid only as long as those are.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

template <class Record>
std::vector<Record> parsePairs(std::string_view text) {
    std::vector<Record> records;
    if (namesNothing(text)) return records;
    for (const std::string_view item : split(text, '#')) {
        const size_t dash = item.find('-');
        // An item without a dash serves as both numbers: "7" gives {7, 7}.
        const std::string_view second = dash == std::string_view::npos ? item : item.substr(dash + 1);
        records.push_back({toInt(item.substr(0, dash)), toInt(second)});
    }
    return records;
}

}  // namespace

std::vector<int> parseIdList(std::string_view text) {
    std::vector<int> ids;
    if (text.empty()) return ids;
    // "-1" would split into "" and "1" here and give the ids 0 and 1, which is why parseRewardIds
    // tests for it first.
    for (const std::string_view part : split(text, '-')) ids.push_back(toInt(part));
    return ids;
}

std::vector<int> parseRewardIds(std::string_view text) {
    return namesNothing(text) ? std::vector<int>() : parseIdList(text);
}

std::vector<RewardPropsData> parseRewardProps(std::string_view text) {
    return parsePairs<RewardPropsData>(text);
}

std::vector<RewardEqData> parseRewardEquipment(std::string_view text) {
    return parsePairs<RewardEqData>(text);
}

}  // namespace zeko
