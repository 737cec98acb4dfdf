#pragma once

namespace zeko {

/// Gives the current user a row for every task and every common item, unless that table has rows of theirs already.
/// Answers whether both tables have rows afterwards. Each is filled by one statement, so it is safe to interrupt.
bool seedTaskAndPropsRows();

}  // namespace zeko
