/*
 * Tells whether a dialogue shows, and taps through it at the middle of the screen until a quarter
 * of a second passes with none open.
 */
#include "playtest/Talks.h"

#include "app/CommonUtil.h"
#include "playtest/NodeSearch.h"
#include "playtest/Session.h"

namespace zeko::playtest {

bool isTalkOpen() {
    return isShowing("DialogueDialog");
}

void skipTalks(Session& session) {
    constexpr int kMostTaps = 300;
    constexpr float kPauseSeconds = 0.25f;
    for (int taps = 0; session.runUntil(isTalkOpen, kPauseSeconds); ++taps) {
        // A talk still open after 300 taps fails instead of looping forever.
        if (taps == kMostTaps) throw Failure("the talk does not end");
        session.tap(CommonUtil::getVisibleSize().center());
        session.run(kPauseSeconds);
    }
}

}  // namespace zeko::playtest
