#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "bot/Bot.h"
#include "state/CGameConfig.h"
#include "support/ScreenTest.h"

// The shipped game, played from an empty save by the bot. The test fails if the game asks for anything
// that is missing on the way.
class Journey : public testing::Test {
protected:
    void TearDown() override;

    void setOut(const bot::Style& style, Size window = kShortWindow);
    Driver& game() { return *game_; }
    bot::Bot& player() { return *player_; }
    const bot::Journal& journal() { return player_->journal(); }

    // Plays until an ending has been reached and recorded, and fails on any text that is too long for its
    // box.
    void playRound();
    // Through the ending and the title.
    void beginSecondRound();
    // Prints the round's figures.
    void report(const std::string& title);

    // What the hero holds is exactly what the cleared cells and his levels have given him.
    void expectBooksBalance();
    // Every quest that one game allows is done, every stone is found, and both pieces are of the last tier.
    void expectEverythingDone();

    // What the hero brought into this round; the books count from here.
    void noteStartingStats();

private:
    void expectTextsFit(const Node& node);

    TemporaryFolder save_;
    std::optional<Driver> game_;
    std::optional<bot::Bot> player_;
    Fighter startingStats_;
    std::set<std::string> overlongTexts_;
};

inline bool hasReachedEnding() {
    return config().isEndGameGood || config().isEndGameHide;
}
