#pragma once

#include <string>

namespace engine {
class Node;
}

namespace zeko {

/// The little that the data layer shows or words. The application installs its own with DBManager::setPresenter;
/// this base shows nothing, which suits tools and tests.
class DataPresenter {
public:
    virtual ~DataPresenter() = default;

    /// The text table's entry for the key.
    virtual std::string text(const std::string& key) { return key; }
    virtual void showToast(const std::string& /*message*/, float /*seconds*/) {}
    /// Takes any toast away, then, unless `message` is empty, shows the please-wait bar on `parent` (on the running
    /// scene when that is null).
    virtual void showWaitBar(const std::string& /*message*/, engine::Node* /*parent*/) {}
    virtual void dismissWaitBar() {}
};

}  // namespace zeko
