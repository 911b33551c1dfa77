#pragma once

#include "shell/TitlePicture.h"

// The disclaimer: one picture with a close button. Only some hosts have the title offer it.
class mianzeAlert : public TitlePicture {
public:
    void init() override;
};
