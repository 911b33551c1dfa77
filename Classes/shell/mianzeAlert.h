#pragma once

#include "shell/TitlePicture.h"

// The disclaimer.
class mianzeAlert : public TitlePicture {
public:
    void init() override;
};
