#pragma once

#include "widgets/ModalLayer.h"

class CGamePromptDialogBoxLayer;

// The prop store: three bundles of the carried item named by GameBuyPropGID, for gold. For any good
// but a cross, a return home or a feather it offers nothing. No screen opens it at present.
class CGameBuyPropLayer : public ModalLayer {
public:
    static std::unique_ptr<Scene> scene();

    CGameBuyPropLayer();

    void init() override;
    void update(float elapsed) override;

    OPENED_SCREEN(GamePromptDialogBoxLayer, CGamePromptDialogBoxLayer);

private:
    struct Prop;

    static const Prop* propFor(Gid good);
    void addGoods(Node& panel, const Prop& prop);
    void BuyPropMenu(const Prop& prop, int bundle);

    Label* gold_ = nullptr;
};
