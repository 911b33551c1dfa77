// The floor teleport, opened over the visit; the visit ends when it closes.
#include "hub/CGameTransferLayer.h"
#include "shops/CGameShopLayer.h"

void CGameShopLayer::menuTransferCallback() {
    if (panel_ != nullptr) panel_->setVisible(false);
    config().setGameShopTransfer(true);
    setGameTransferLayer(&openModal<CGameTransferLayer>(*this));
}
