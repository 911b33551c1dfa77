#pragma once

#include "widgets/ModalLayer.h"

// The daily poster over a floor. A tap on it tells the host and closes it; for its first second it takes
// none, so that a tap meant for the floor does not count.
class PopUpBox : public ModalLayer {
public:
    PopUpBox();

    void init() override;

private:
    void addBox();
    // Lets the poster take taps.
    void MenuPriority();
    void popBoxCallback();

    MenuItem* poster_ = nullptr;
};
