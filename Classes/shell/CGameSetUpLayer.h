#pragma once

#include "shell/TitlePicture.h"

// The credits. Both of its buttons close it.
class CGameSetUpLayer : public TitlePicture {
public:
    void init() override;
};
