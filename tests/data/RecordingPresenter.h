/*
 * Stands in for the screen and turns each call into a piece of text, so that a test can compare
 * what was shown, and in which order, as one string.
 */
#pragma once

#include <string>
#include <utility>

#include "data/DBManager.h"

namespace zeko {

/// Notes what the data layer would have shown.
class RecordingPresenter : public DataPresenter {
public:
    // DBManager owns the presenter; the reference lasts until another one is installed.
    static RecordingPresenter& install() {
        DBManager::getInstance()->setPresenter(std::make_unique<RecordingPresenter>());
        return static_cast<RecordingPresenter&>(DBManager::getInstance()->getPresenter());
    }

    void showToast(const std::string& message, float) override { note("toast " + message); }
    void showWaitBar(const std::string& message, Node*) override { note("bar " + message); }
    void dismissWaitBar() override { note("no bar"); }

    void note(const std::string& event) { events_ += (events_.empty() ? "" : ", ") + event; }
    std::string take() { return std::exchange(events_, {}); }

private:
    std::string events_;
};

}  // namespace zeko
