#pragma once

#include "widgets/ModalLayer.h"

class CGamePromptDialogBoxLayer;

// The feather's screen, which the bag opens: a free flight to the hub or to the first floor of any zone
// that the hero has seen.
class CGameTransferLayer : public ModalLayer {
public:
    CGameTransferLayer();

    void init() override;
    void update(float elapsed) override;

    static Vec2 TransferGirdPos(int button);
    static int FloorNumber(int button);

    OPENED_SCREEN(GamePromptDialogBoxLayer, CGamePromptDialogBoxLayer);

private:
    void addDestination(Node& panel, int button);
    void menuTransferButtonCallback(int floor);
    void menuCloseCallback();
    // Every frame: keeps the purse up to date.
    void MenuPriority();
    static void flyTo(int floor);

    Label* goldLabel_ = nullptr;
};
