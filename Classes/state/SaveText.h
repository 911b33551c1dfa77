#pragma once

#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "state/Records.h"

// Records are saved as values that each end in one space. walk() names a record's values in their
// saved order once; a Writer or a Reader does the rest.
namespace save_text {

// Builds a record text.
class Writer {
public:
    void value(int number);
    void value(bool flag);
    void value(float number);
    // An empty word, or white space within one, would shift every later value: "_" stands in for them.
    void value(const std::string& word);

    template <class T>
    void rest(const std::vector<T>& list) {
        for (const T& entry : list) walk(*this, entry);
    }

    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

private:
    std::string text_;
};

// Reads a record text. From the first value that is missing or does not convert, every field keeps
// what it had.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    void value(int& number);
    void value(bool& flag);
    void value(float& number);
    void value(std::string& word);

    // Appends every complete entry up to the end of the text.
    template <class T>
    void rest(std::vector<T>& list) {
        for (T entry{}; walk(*this, entry), !failed_;) list.push_back(entry);
    }

private:
    std::string_view nextToken();
    template <class Number>
    bool nextNumber(Number& number);

    std::string_view rest_;
    bool failed_ = false;
};

// A record is const when it is written and not when it is read.
template <class T, class... Kinds>
concept Is = (std::same_as<std::remove_const_t<T>, Kinds> || ...);

template <class T>
concept Table = requires(std::remove_const_t<T>& table) {
    table.fill(table[0]);
};

template <class Text, class... Fields>
void walkAll(Text& text, Fields&... fields) {
    (walk(text, fields), ...);
}

void walk(auto& text, Is<int, bool, float, std::string> auto& field) {
    text.value(field);
}

void walk(auto& text, Table auto& table) {
    for (auto& record : table) walk(text, record);
}

void walk(auto& text, Is<std::vector<Gid>> auto& gids) {
    text.rest(gids);
}
void walk(auto& text, Is<engine::Vec2> auto& cell) {
    walkAll(text, cell.x, cell.y);
}
void walk(auto& text, Is<SButton> auto& button) {
    walkAll(text, button.normal, button.selected);
}
void walk(auto& text, Is<SItems> auto& item) {
    walkAll(text, item.gid, item.count);
}
void walk(auto& text, Is<UpgradeStone> auto& stone) {
    walkAll(text, stone.gid, stone.obtained);
}
void walk(auto& text, Is<UpgradeLine> auto& line) {
    walkAll(text, line.gid, line.stones);
}
void walk(auto& text, Is<SGameBool> auto& flag) {
    walkAll(text, flag.value);
}

void walk(auto& text, Is<SGameRoleJian> auto& sword) {
    walkAll(text, sword.level, sword.gid, sword.att, sword.attAdd);
}

void walk(auto& text, Is<SGameRoleDun> auto& shield) {
    walkAll(text, shield.level, shield.gid, shield.def, shield.defAdd);
}

void walk(auto& text, Is<SGameShopPrincess> auto& talk) {
    walkAll(text, talk.talkLine, talk.talkReady, talk.spare);
}

void walk(auto& text, Is<SGameHomePrincess> auto& quest) {
    walkAll(text, quest.line, quest.accepted, quest.done);
}

void walk(auto& text, Is<SGameTime> auto& time) {
    walkAll(text, time.iconGid, time.buffActive, time.readyAt, time.buffEndsAt, time.ready, time.claimed);
}

void walk(auto& text, Is<SGameMapName> auto& floor) {
    walkAll(text, floor.name, floor.mapNo, floor.tmx, floor.prevName, floor.visited);
    text.rest(floor.removed);
}

void walk(auto& text, Is<SGameRole> auto& hero) {
    walkAll(text, hero.name, hero.pic);
    walkAll(text, hero.level, hero.maxLevel, hero.exp, hero.expMax, hero.needExp);
    walkAll(text, hero.hp, hero.hpMax, hero.hpBonus, hero.hpTrainBase);
    walkAll(text, hero.att, hero.attMax, hero.attBonus, hero.attTrainBase);
    walkAll(text, hero.def, hero.defMax, hero.defBonus, hero.defTrainBase);
    walkAll(text, hero.spare1, hero.gold, hero.crit, hero.miss);
    walkAll(text, hero.blueKeyCount, hero.redKeyCount, hero.yellowKeyCount, hero.bombCount, hero.crossCount);
    walkAll(text, hero.spare2, hero.goHomeCount, hero.spare3, hero.flyCount, hero.shoes, hero.spareF);
    walkAll(text, hero.doubleHitLevel, hero.suckLevel, hero.reflectLevel, hero.battlesWon);
    walkAll(text, hero.swords, hero.shields);
    text.rest(hero.items);
}

}  // namespace save_text
