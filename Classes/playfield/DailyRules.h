#pragma once

// What a floor offers by the wall clock.

// No reward buff has been chosen on this UTC day.
bool isDailyBuffDue();
// Starts the buff of that daily_buff::Kind now, in place of any other.
void chooseDailyBuff(int kind);
// Raises the chosen reward multiplier by half while the buff lasts, and puts it back afterwards.
void applyDailyBuff();

// Whether the daily pop-up box may show, which it does twice a day at most. A yes counts as a showing.
bool isPopBox();
bool popBoxOnOff();
