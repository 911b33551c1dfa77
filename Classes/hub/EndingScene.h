#pragma once

#include "hub/StoryScene.h"
#include "widgets/MapGeometry.h"
#include "widgets/Sounds.h"

// What the two endings share: a tableau from a map of its own, some closing words, and at last a
// picture from which a tap leads to the title.
class EndingScene : public StoryScene {
public:
    void init() override;
    void onEnter() override;
    bool ccTouchBegan(const Touch& touch) override;

protected:
    static constexpr float kTableauSeconds = 8;

    struct Script {
        void (CGameConfig::*record)();
        const char* map;
        bool heroHasShadow;
        // The logic layer's GIDs in this range become figures.
        Gid firstFigure;
        Gid lastFigure;
        int figureTag;
        Vec2 wordsAt;
        float wordsSize;
        Color wordsColor;
        const char* closingPicture;
        Music music;
        int musicKey;
    };
    explicit EndingScene(const Script& script) : script_(script) {}

    // Holds the tableau and the words.
    Node& container() const { return *container_; }
    void ShowLabel(std::string_view words);
    void showClosingPicture();

private:
    void addHero(TileMap& map);
    void MonsterSprite(const TileMap& map, Cell cell, Gid id);

    Script script_;
    Sprite* container_ = nullptr;
    bool tapEnabled_ = false;
};
