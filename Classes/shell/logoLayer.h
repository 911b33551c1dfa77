#pragma once

#include "widgets/Ui.h"

// The splash: the health advice, for a second and a half, and then the loading screen.
class logoLayer : public Layer {
public:
    static std::unique_ptr<Scene> scene();

    void init() override;

private:
    static void updateend();
};
