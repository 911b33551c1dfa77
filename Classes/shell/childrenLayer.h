#pragma once

#include "shell/TitleAlert.h"

// The Children's-Day popup of the title, with the day's gift box. It gives one gift.
class childrenLayer : public TitleAlert {
public:
    childrenLayer() : TitleAlert(KeyOwner::Holiday, KeyOwner::Title) {}

    void init() override;
    // Adds the gift box and its claim button, if `daily`.
    void setTreasure(bool daily);

private:
    void oneFunction();

    Sprite* background_ = nullptr;
    MenuItem* claimButton_ = nullptr;
};
