/*
 * Shows a popup with ways to earn coins and passes the chosen one on to the Android bridge. init
 * builds the panel, and each button carries its offer both as its tag and in its callback. Nothing
 * comes back from buy, so the popup does not learn how an offer ended.
 */
#include "shops/worktofree.h"

#include "platform/Vorlix_android.h"
#include "shops/ShopPanels.h"

namespace {

constexpr int kPriority = -138;
constexpr int kVeilOpacity = 128;

}  // namespace

worktofree::worktofree()
    : ModalLayer(leavingKeysAlone({.priority = kPriority, .veilOpacity = kVeilOpacity})) {}

void worktofree::init() {
    Sprite& panel = addPictureFile(*this, "coin_bg.png", winCentre());
    addButton(panel, stillButton("coin_btn_close.png"), {427, 519}, [this] { back(); });
    addOffer(panel, OfferWall, "coin_btn_tastcoin.png", 0.6F, Vorlix_android::c2d_canshowOw());
    // Never offered: nothing pays for a video that was started here.
    addOffer(panel, Video, "coin_btn_vcrcoin.png", 0.3F, false);
}

// heightShare is a fraction of the panel's height, measured from its origin. An offer that is not
// available still gets its button, disabled and hidden, so it can be found by its tag.
void worktofree::addOffer(Node& panel, Offer offer, std::string_view picture, float heightShare,
                          bool available) {
    MenuItem& button = addButton(panel, stillButton(picture),
                                 {panel.width() / 2, panel.height() * heightShare}, [offer] { buy(offer); });
    button.setTag(offer);
    button.setEnabled(available);
    button.setVisible(available);
}

void worktofree::buy(Offer offer) {
    if (offer == OfferWall) Vorlix_android::c2d_open_ow();
    if (offer == Video) Vorlix_android::c2d_showTV();
}

void worktofree::onEnter() {
    engine::log("on enter called");
    ModalLayer::onEnter();
}

void worktofree::onExit() {
    engine::log("on exit called");
    ModalLayer::onExit();
}

// Every touch is claimed, wherever it lands.
bool worktofree::ccTouchBegan(const Touch& /*touch*/) {
    engine::log("touch began");
    return true;
}
