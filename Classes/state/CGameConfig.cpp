/*
 * Holds the game's settings, progress and timers in one shared object. Its constructor reads the
 * content documents, brings an old save up to date, and then either loads the save or sets up a
 * new game. Afterwards TimeUpdate runs the princesses' timers, while endings and dismissed bubbles
 * go straight to the store as they happen.
 */
#include "state/CGameConfig.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/core/Clock.h"
#include "engine/graphics/Caches.h"
#include "engine/storage/Store.h"
#include "state/AnimatePacker.h"
#include "state/StoreKeys.h"

using engine::store;

namespace {

constexpr int kOldSaveVersion = 1;
constexpr int kSaveVersion = 2;

// The hero starts with full health, so HP supplies both the present value and the maximum.
CGameConfig::BaseStats readBaseStats(const Record& firstLevel) {
    const int hp = firstLevel.number("HP");
    return {.hp = hp,
            .hpMax = hp,
            .needExp = firstLevel.truncated("NEEDEXP"),
            .att = firstLevel.number("ATT"),
            .def = firstLevel.number("DEF"),
            .crit = firstLevel.real("CRIT"),
            .miss = firstLevel.real("MISS")};
}

}  // namespace

std::unique_ptr<CGameConfig> CGameConfig::m_pInstance;

// Ties a good's element in the event document to the members that hold its values, so that LoadXML
// can fill them in one loop. basePrices uses the same index, so the order matters.
const std::array<CGameConfig::ShopGood, CGameConfig::kShopGoodCount> CGameConfig::kShopGoods{{
    {"BUYSMALLHP", &CGameConfig::GameShopBuySmallBlood_, &CGameConfig::GameShopBuySmallBloodaddGold_,
     &CGameConfig::GameShopBuySmallBloodaddGoldMAX_},
    {"BUYBIGHP", &CGameConfig::GameShopBuyBigBlood_, &CGameConfig::GameShopBuyBigBloodaddGold_,
     &CGameConfig::GameShopBuyBigBloodaddGoldMAX_},
    {"BUYREDGEM", &CGameConfig::GameShopBuyRedGem_, &CGameConfig::GameShopBuyRedGemaddGold_,
     &CGameConfig::GameShopBuyRedGemaddGoldMAX_},
    {"BUYBLUEGEM", &CGameConfig::GameShopBuyBlueGem_, &CGameConfig::GameShopBuyBlueGemaddGold_,
     &CGameConfig::GameShopBuyBlueGemaddGoldMAX_},
    {"BUYCROSS", &CGameConfig::GameShopBuyFuHuo_, &CGameConfig::GameShopBuyFuHuoaddGold_,
     &CGameConfig::GameShopBuyFuHuoaddGoldMAX_},
}};

// The pointer is set only once the constructor has returned, so nothing that the constructor calls
// may come back here: it would start building a second instance.
CGameConfig* CGameConfig::GetInstance() {
    if (!m_pInstance) m_pInstance = std::make_unique<CGameConfig>();
    return m_pInstance.get();
}

// Pointers from GetInstance are dead after this, and the next call there builds a new object from
// the documents and the store.
void CGameConfig::DestroyInstance() {
    m_pInstance.reset();
}

CGameConfig::CGameConfig() {
    LoadXML();
    // This has to come before LoadConfig, so that the ending and bubble keys which an old save
    // lacks are in the store by then.
    migrateOldSave();

    // A save is told by its copy of this name, so the built-in one must not stand in for it.
    GameBeginPic_.clear();
    if (LoadConfig()) {
        // LoadXML chose the monster document before the save was read; if isRound2 differs now,
        // the other file is loaded.
        loadMonsters();
    } else {
        NewGame();
        Gamesetup();
        if (saveVersion == kOldSaveVersion) saveVersion = kSaveVersion;
        store().setInt(store_key::Version, saveVersion);
        store().flush();
    }

    // The built-in resource names come back here, GameBeginPic_ among them, whatever the save
    // held.
    static_cast<ResourceNames&>(*this) = {};
    update(0);
}

void CGameConfig::LoadXML() {
    Singleton<AnimatePacker>::getInstance()->loadAnimations(GameRoleActionXML_);

    // The pointers are set first because loadMonsters and the lines after it work through them.
    GameMonsterXML_ = &monsterDocument_;
    GameEventXML_ = &eventDocument_;
    GamePlayerXML_ = &playerDocument_;
    loadMonsters();
    GameEventXML_->load("Event.xml");
    GamePlayerXML_->load("Player.xml");

    heroName = GameMonsterXML_->root().child("Monster").child("PLAYER").text("NAME");
    baseStats = readBaseStats(GamePlayerXML_->root().child("PLAYER").level(1));

    const Record event = GameEventXML_->root();
    for (int i = 0; i < kShopGoodCount; ++i) {
        const Record good = event.child(kShopGoods[i].element);
        basePrices[i] = good.number("PRICE");
        this->*kShopGoods[i].rise = good.number("PLUS");
        this->*kShopGoods[i].cap = good.number("MAX");
    }
    GameOverTalk_ = event.text("ENDING");
}

void CGameConfig::loadMonsters() {
    const char* file = isRound2 ? "Monster2.xml" : "Monster.xml";
    // A document already in place is kept, so repeated calls do not parse it again.
    if (GameMonsterXML_->file() != file) GameMonsterXML_->load(file);
}

// Saves of the first release know nothing of endings and bubbles.
void CGameConfig::migrateOldSave() {
    // Both keys must agree: the old one says 1 and the new one is not yet 2. A missing key counts
    // as 0, so a fresh install is left alone, and once the new key is written this does not run
    // again.
    if (store().getInt(store_key::OldVersion, 0) != kOldSaveVersion) return;
    if (store().getInt(store_key::Version, 0) == kSaveVersion) return;
    saveVersion = kSaveVersion;
    store().setInt(store_key::Version, saveVersion);
    storeEndingsAndBubbles(false);
    store().flush();
}

// Puts the present endings and one value for every bubble in the store, and the bubbles in memory
// as well. It does not flush; migrateOldSave does so afterwards.
void CGameConfig::storeEndingsAndBubbles(bool bubblesShown) {
    store().setBool(store_key::GoodEnding, isEndGameGood);
    store().setBool(store_key::HiddenEnding, isEndGameHide);
    for (Gid npc = gid::FirstPrincess; npc <= gid::LastPrincess; ++npc) {
        store().setBool(store_key::bubble(npc), bubblesShown);
    }
    princepaopao.fill(bubblesShown);
}

bool CGameConfig::showsBubble(Gid npc) const {
    const auto* carrier = std::ranges::find(kBubbleCarriers, npc);
    // A carrier's position in kBubbleCarriers is its index in princepaopao. The test for the end
    // comes first, so an NPC without a bubble gives false and no index is formed.
    return carrier != kBubbleCarriers.end() && princepaopao[carrier - kBubbleCarriers.begin()];
}

void CGameConfig::dismissBubble(Gid npc) {
    const auto* carrier = std::ranges::find(kBubbleCarriers, npc);
    if (carrier == kBubbleCarriers.end()) return;
    princepaopao[carrier - kBubbleCarriers.begin()] = false;
    store().setBool(store_key::bubble(npc), false);
    // The flush makes the dismissal last without waiting for the next save.
    store().flush();
}

// The flag is set in memory and in the store together, but not flushed here.
void CGameConfig::reachGoodEnding() {
    isEndGameGood = true;
    store().setBool(store_key::GoodEnding, true);
}

void CGameConfig::reachHiddenEnding() {
    isEndGameHide = true;
    store().setBool(store_key::HiddenEnding, true);
}

bool CGameConfig::mayAskForRating() {
    return store().getBool(store_key::MayAskForRating, false);
}

// The timers hold moments on the clock, not time left, so the step length is not needed and time
// between calls counts too. A readyAt of 1000 is reached at 1000 exactly.
void CGameConfig::TimeUpdate(float /*dt*/) {
    const std::int64_t now = engine::clock::seconds();
    for (int i = 0; i < kTimerCount; ++i) {
        SGameTime& time = timers_[i];
        if (time.readyAt <= now) time.ready = true;
        // A running buff is left alone. Past its end, the strength is set to 0 on every call, so a
        // strength set without a later buffEndsAt lasts only until the next update.
        if (time.buffEndsAt > now) continue;
        time.buffActive = false;
        switch (i) {
            case timer::DefBuff: GameDEFUP_ = 0; break;
            case timer::AttBuff: GameATTUP_ = 0; break;
            case timer::CritBuff: GameCRITUP_ = 0; break;
            case timer::MissBuff: GameMISSUP_ = 0; break;
            default: break;
        }
    }
}

void CGameConfig::ClearMemory() {
    for (const char* picture : {"tongyongkuang_1.png", "tongyongkuang_2.png", "RoleAction.png", "Home.png"}) {
        engine::textureCache().remove(picture);
    }
}

void CGameConfig::detectDevice() {
    constexpr std::array kHeights{1024.0F, 480.0F, 568.0F};
    const float height = engine::winSize().height;
    // Only an exact height raises its flag: 1024 sets the first, and a height not listed sets
    // none. A flag already set stays set.
    for (std::size_t i = 0; i < kHeights.size(); ++i) screenFlags[i] |= height == kHeights[i];
}
