/*
 * Lays out a grid of destination cards and, once the player has confirmed, sends the hero to the
 * chosen floor. The choice travels through the config: a tap on a card stores the floor there and
 * opens the prompt box. update() polls the config's confirmation flag every frame and starts the
 * flight when it is set. The stored floor must therefore stay untouched between the tap and the
 * confirmation.
 */
#include "hub/CGameTransferLayer.h"

#include "hub/CGameFloorIntroduceLayer.h"
#include "hub/CGameHomeLayer.h"
#include "shell/CGamePromptDialogBoxLayer.h"
#include "widgets/BoxCodes.h"
#include "widgets/CGameAudio.h"
#include "widgets/GoldNumber.h"
#include "widgets/SharedSheets.h"
#include "widgets/ZoneSheets.h"

namespace {

constexpr int kPriority = -131;  // ahead of the bag's buttons
constexpr int kButtonLead = 3;
constexpr int kHubButton = 0;
// Buttons run from 0 for the hub through 1 to kZoneCount for the zones, and this one closes the
// row of numbers.
constexpr int kLockedButton = kZoneCount + 1;
constexpr int kButtonsPerRow = 3;
constexpr int kCardMenuTag = 429;

// The hub's card lacks the first of a zone's three looks, and the locked card has only one.
std::string cardPicture(int button, int look) {
    if (button == kLockedButton) return engine::format("storey_%d.png", button);
    // The hub's looks 0, 1 and 2 become pictures 1, 2 and 2.
    return engine::format("storey_%d_%d.png", button, button == kHubButton ? std::min(look + 1, 2) : look);
}

}  // namespace

CGameTransferLayer::CGameTransferLayer()
    : ModalLayer(leavingKeysAlone({.priority = kPriority, .buttonLead = kButtonLead})) {}

Vec2 CGameTransferLayer::TransferGirdPos(int button) {
    const int row = button / kButtonsPerRow;
    // Button 4 falls in row 1, column 1, and so lands at {296, 332}.
    return {116 + 180 * (button % kButtonsPerRow), 444 - 112 * row};
}

int CGameTransferLayer::FloorNumber(int button) {
    // Zones count from 0 but their buttons from 1, so button 1 reads zones()[0]. The locked button
    // gets its own number back, which is no floor to fly to.
    return button == kHubButton || button == kLockedButton ? button : zones().at(button - 1).firstFloor;
}

void CGameTransferLayer::init() {
    addSharedSheets();
    auto& panel = addPanel("img_popbg_teleport.png");
    goldLabel_ = &addGoldLabel(panel);
    for (int button = kHubButton; button <= kLockedButton; ++button) addDestination(panel, button);
    addCloseButton(
        panel, [this] { menuCloseCallback(); }, kCloseButtonRise);
    schedule<&CGameTransferLayer::MenuPriority>();
    scheduleUpdate();
}

void CGameTransferLayer::addDestination(Node& panel, int button) {
    const int floor = FloorNumber(button);
    auto& card = addButton(
        panel, {cardPicture(button, 0), cardPicture(button, 1), cardPicture(button, 2)},
        TransferGirdPos(button), [this, floor] { menuTransferButtonCallback(floor); }, 0, kCardMenuTag);
    // The locked button is tested first, so that its number is never used to look up a floor.
    card.setEnabled(button != kLockedButton && config().getGameMapStructs(floor)->visited);
}

void CGameTransferLayer::menuTransferButtonCallback(int floor) {
    playSound(SoundClick);
    config().setGameShopTransferNumber(floor);
    setGamePromptDialogBoxLayer(&openPromptBox(*this, box_code::Teleport));
}

void CGameTransferLayer::menuCloseCallback() {
    playSound(SoundCloseBag);
    config().setGameTransferClose(true);
    close();
}

void CGameTransferLayer::MenuPriority() {
    showValue(*goldLabel_, heroRecord().gold);
}

void CGameTransferLayer::update(float /*elapsed*/) {
    if (!config().getGameShopTransferSure()) return;
    // Cleared before the flight, or the next frame would start a second one.
    config().setGameShopTransferSure(false);
    flyTo(config().getGameShopTransferNumber());
}

// The hero arrives as if he had climbed from the floor below.
void CGameTransferLayer::flyTo(int floor) {
    CGameConfig& state = config();
    // The key comes from the destination's own record, not from that of the floor being left.
    state.setcsDoorvaluekey(state.getGameMapStructs(floor)->prevName);
    state.setcsDoorvalue("a");
    state.setMapNumber(floor);
    dropZoneSheets();
    state.setMapcnt(0);
    fadeToScene(floor == kHubFloor ? CGameHomeLayer::scene() : CGameFloorIntroduceLayer::scene());
}
