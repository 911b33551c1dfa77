#pragma once

#include <array>
#include <optional>
#include <string>

#include "widgets/ModalLayer.h"

class CGamePromptDialogBoxLayer;

// The prop store: three bundles of the carried item named by GameBuyPropGID, for gold. For any good
// but a cross, a return home or a feather it offers nothing. No screen opens it at present.
class CGameBuyPropLayer : public ModalLayer {
public:
    static std::unique_ptr<Scene> scene();

    CGameBuyPropLayer();

    void init() override;

    OPENED_SCREEN(GamePromptDialogBoxLayer, CGamePromptDialogBoxLayer);

private:
    struct Bundle {
        std::string offer;
        int price = 0;
        int count = 0;
    };
    struct Goods {
        std::string description;
        std::array<Bundle, 3> bundles;  // from the top, where the largest lies
    };

    // Nothing for a good that is not sold here.
    static std::optional<Goods> BuyPropXML(Gid good);
    void addGoods(Node& panel, const Goods& goods);
    void BuyPropMenu(const Bundle& bundle);
    void BuyPropType(int count) const;
    void TurnPromptDialogBox(int code);
    // Every frame: keeps the purse up to date.
    void MenuPriority();
    void CloseMenu() { close(); }

    Gid good_ = config().getGameBuyPropGID();
    Label* gold_ = nullptr;
};
