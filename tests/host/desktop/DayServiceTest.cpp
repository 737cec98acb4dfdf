/*
 * Checks the answers of the connected web service against an injected clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "host/desktop/DayService.h"
#include "support/GameData.h"

namespace zeko::desktop {
namespace {

TEST(DayService, TellsTheGameTheLocalDayAndKeepsTheCommunityClosed) {
    const GameData data(GameData::Installed);
    // mktime reads these fields as local time, and noon keeps the day at 23 in whatever zone the
    // test runs.
    std::tm noon{.tm_hour = 12, .tm_mday = 23, .tm_mon = 2, .tm_year = 125};
    Clock::inject(std::mktime(&noon));

    const auto service = connectWebService();
    int day = 0;
    DBManager::getInstance()->queryHttpDayData([&](int answer) { day = answer; }, "");
    DBManager::getInstance()->checkIsOpenKTPlay();
    // The answers are checked only after this, so they need not arrive within the calls.
    data.settle();
    EXPECT_EQ(day, 23);
    EXPECT_FALSE(UserDefault::getInstance()->getBool(keys::kIsOpenKTPlay));
}

}  // namespace
}  // namespace zeko::desktop
