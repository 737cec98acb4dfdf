#pragma once

namespace zeko {

/// When `day` is not the day stored last, stores it and starts the daily tasks and the stages' clear counts afresh.
/// A negative day is an unknown one and changes nothing.
void applyDailyReset(int day);

}  // namespace zeko
