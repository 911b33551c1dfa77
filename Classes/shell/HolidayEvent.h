#pragma once

// The Children's-Day event: seven days from the first run, with one gift a day. It lives in the store
// alone, so a restart of the game does not begin it again.
namespace holiday {

void beginOnFirstRun();
bool isGiftDue();
void recordClaim();

}  // namespace holiday
