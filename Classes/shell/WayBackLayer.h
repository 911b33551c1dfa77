#pragma once

#include "widgets/Ui.h"

// A full scene with nothing on it but the cover picture and one button, which leads to the title.
class WayBackLayer : public Layer {
public:
    void init() override;
};
