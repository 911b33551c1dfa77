#pragma once

#include "widgets/ModalLayer.h"

// The gold store: a notice with two buttons, of which only the right one, which closes it, acts.
// No screen opens it at present.
class CGameBuyGoldLayer : public ModalLayer {
public:
    static std::unique_ptr<Scene> scene();

    CGameBuyGoldLayer();

    void init() override;

private:
    void addBackButton(Node& panel, const SButton& pictures, Vec2 at, MenuItem::Callback callback);
    void CloseMenu() { close(); }
};
