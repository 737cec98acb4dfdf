#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/DataPresenter.h"
#include "data/DataTable.h"
#include "data/TableName.h"

namespace engine {
class Texture;
class Worker;
}  // namespace engine

namespace zeko {

/// The door to the save and to the web service. Engine thread only.
///
/// Player data changes in memory first. The change is then queued, by the table's `setDBUpdateSql` or the row's
/// `queueUpdate`, and a flush writes the whole queue in one transaction on a worker thread:
///
///     UserDataTable::player()->addGold(-price);
///     UserDataTable::setDBUpdateSql(true, true, false);
///     piece->queueUpdate({{"holeCount", piece->getHoleCount()}});
///     DBManager::getInstance()->doAllDBSet(keepAlive(this, [this] { refresh(); }));
class DBManager {
public:
    static DBManager* getInstance();

    int getUserID() const { return userID_; }
    void setUserID(int userID) { userID_ = userID; }

    // Writing

    /// Queues an update of the player's rows that match `where`; the user id is added to it.
    void queueUpdate(TableName table, const RowMap& columns, RowMap where = {});
    /// Queues the removal of one owned piece, gem or pet.
    void queueDelete(TableName table, int id);
    /// Queues a statement as it stands. Build its values with getUpdateFields and its kin.
    void addDBSetStr(std::string statement);
    /// Adds a row for the player at once and answers its id, or nothing when that failed.
    std::optional<int> insertNow(TableName table, RowMap columns);

    /// Writes the changed tasks and everything queued behind the please-wait bar, then runs `callback`: at once when
    /// there is nothing to write. Flushes run, and call back, in the order they were started.
    void doAllDBSet(DBCallback callback = {});
    /// True from the start of a flush until just before its callback runs.
    bool isFlushPending() const { return pendingFlushes_ > 0; }
    /// Blocks until every flush started so far is on disk. Their callbacks still come with the next frame.
    void waitForFlushes();
    /// Forgets the player, the queue, the flushes whose callbacks will never come and the pictures, as in a new
    /// process: for a host that plays the game again in the same process, once the last flush is on disk.
    void forgetGame();

    /// The statement that queueUpdate would queue.
    std::string updateStatement(TableName table, const RowMap& columns, RowMap where) const;
    static std::string getUpdateFields(const RowMap& columns);
    static std::string getWhereFields(const RowMap& columns);
    static std::string getInsertKeyValueData(const RowMap& columns);

    // Reading

    /// Refills a player table before it returns, and posts `callback`. An empty result keeps the rows in memory.
    void queryData(TableName table, const std::string& sql, DBCallback callback = {});
    /// queryData for all the player's rows of the table. Equipment always comes in backpack order.
    void reloadTable(TableName table, DBCallback callback = {});
    /// The same for the tasks in the order of the task screen: by kind, unclaimed first.
    void reloadTasksInListOrder(DBCallback callback = {});

    // Task progress. Neither passes a task's goal, nor touches a claimed task or one that is not on offer.

    static void addTaskPercent(int taskType, int taskID, int delta);
    /// Raises the progress to `value`; never lowers it.
    static void setTaskPercent(int taskType, int taskID, int value);

    // The calendar and the web service

    static constexpr const char* kDayPath = "getWebDateTime.php";
    static constexpr const char* kCommunityPath = "zekoKTPlay.php";

    /// The local day of the week, 0 for Sunday.
    static int getSystemDay();
    /// The address that the service's paths are appended to. A setting of the host.
    void setWebServiceUrl(std::string url);
    /// Asks for the day of the month behind the please-wait bar. After a failure it shows a toast and answers -1.
    void queryHttpDayData(std::function<void(int day)> callback, const std::string& waitText);
    /// Asks whether the community is open, unless it is known to be, and remembers a yes.
    void checkIsOpenKTPlay();
    /// One picture that arrived, kept for the whole run.
    struct UrlImageData {
        std::string url;
        RefPtr<Texture> texture;
    };

    /// Hands over the picture at `url`, at once when it is cached. Never calls back after a failure. Asked again
    /// while the first download runs, it downloads the picture once more, and each arrival is kept.
    void getImgByHttpRequest(const std::string& url, std::function<void(Texture*)> callback);

    // What the player sees of all this

    void setPresenter(std::unique_ptr<DataPresenter> presenter) { presenter_ = std::move(presenter); }
    DataPresenter& getPresenter() { return *presenter_; }
    void showCurlLoadDialog(const std::string& text, Node* parent = nullptr) { presenter_->showWaitBar(text, parent); }
    void dismissCurlLoadDialog() { presenter_->dismissWaitBar(); }

private:
    DBManager();
    ~DBManager();

    void updateData(std::vector<std::string> statements, DBCallback callback, const std::string& waitText);
    std::string selectOwnRows(TableName table) const;

    int userID_ = -1;
    std::vector<std::string> DBSetStrVector_;
    int pendingFlushes_ = 0;
    std::unique_ptr<Worker> writer_;
    std::unique_ptr<DataPresenter> presenter_;
    std::string webServiceUrl_;
    std::vector<UrlImageData> pictures_;  ///< In the order they arrived.
};

}  // namespace zeko
