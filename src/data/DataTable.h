#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "Prelude.h"
#include "data/EncryptInteger.h"
#include "data/RowMap.h"

namespace engine {
class Node;
namespace ui {
enum class TouchEventType;
}
}  // namespace engine

namespace zeko {

/// Runs on the engine thread once a write or a query is done. May be empty.
using DBCallback = std::function<void()>;

template <class Row>
using RowList = std::vector<RefPtr<Row>>;

/// Base of every row class. An absent or NULL column reads as 0 or as the empty text.
class DBDataBaseTable : public Ref {
public:
    static int getIntValue(const RowMap& row, std::string_view column);
    static float getFloatValue(const RowMap& row, std::string_view column);
    static std::string getStringValue(const RowMap& row, std::string_view column);
    static bool getBoolValue(const RowMap& row, std::string_view column) { return getIntValue(row, column) != 0; }
};

/// A class derived from this is both a row and its table. Whatever concerns the whole table is static, so
/// `Table::getDataList()` and `Table::getInstance()->getDataList()` are the same call. Engine thread only.
///
/// Querying a table again replaces its row objects: hold a row in a RefPtr to keep it beyond the frame, and look it
/// up again after a re-read to see the table's own. `make<Row>()` gives a free-standing row that is never stored.
template <class Row>
class DataTable : public DBDataBaseTable {
public:
    static Row* getInstance() {
        static Row* const table = new Row;
        return table;
    }

    /// A copy that shares the rows, so the table may change while it is walked.
    static RowList<Row> getDataList() { return rows(); }
    static void setDataList(RowList<Row> list) { rows() = std::move(list); }
    static void clearDataList() { rows().clear(); }
    static void addData(const RowMap& columns) { rows().emplace_back(initData(columns)); }

    /// A new autoreleased row that belongs to no table.
    static Row* initData(const RowMap& columns) {
        Row* row = make<Row>();
        row->read(columns);
        return row;
    }

    static int getRowCount() { return static_cast<int>(rows().size()); }

    /// The stored row at that position, or null.
    static Row* getRow(int position) {
        return position >= 0 && position < getRowCount() ? rows()[static_cast<size_t>(position)].get() : nullptr;
    }

    /// The first stored row for which `matches(const Row&)` holds, or null.
    template <class Predicate>
    static Row* findRow(Predicate matches) {
        const auto found = std::ranges::find_if(rows(), [&](const RefPtr<Row>& row) { return matches(*row); });
        return found == rows().end() ? nullptr : found->get();
    }

    /// Every stored row for which `matches(const Row&)` holds, in table order.
    template <class Predicate>
    static RowList<Row> findRows(Predicate matches) {
        RowList<Row> found;
        std::ranges::copy_if(rows(), std::back_inserter(found), [&](const RefPtr<Row>& row) { return matches(*row); });
        return found;
    }

protected:
    static RowList<Row>& rows() {
        // Never destroyed: the screens that hold rows may outlive static destruction.
        static auto* const list = new RowList<Row>;
        return *list;
    }

    static void eraseRow(const Row* row) {
        std::erase_if(rows(), [row](const RefPtr<Row>& stored) { return stored.get() == row; });
    }

    /// A new autoreleased row with this one's values.
    Row* copyRow() const { return make<Row>(static_cast<const Row&>(*this)); }
};

}  // namespace zeko
