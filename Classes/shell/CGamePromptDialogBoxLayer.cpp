/*
 * Turns a box code into a panel and, on Yes, into a raised flag. init asks promptFor for the
 * code's text and kind and builds the matching panel, and SureMenu looks the same code up in
 * kConfirmations. Meanwhile a poll refreshes a shop good's price and watches for the state's sign
 * that the stack is empty. Yes and the closing paths lower the guard before doing anything that
 * ends the box.
 */
#include "shell/CGamePromptDialogBoxLayer.h"

#include <algorithm>

#include "engine/graphics/Caches.h"
#include "shell/CGameSceneMng.h"
#include "shell/NoticePanel.h"
#include "widgets/CGameAudio.h"
#include "widgets/Guard.h"

namespace {

constexpr int kTextZ = 10;
constexpr int kGoodPanelTag = 400;

// What Yes does for a code.
struct Confirmation {
    int code;
    // The setter that SureMenu calls on the state with true.
    void (CGameConfig::*raise)(bool);
    // Empty where Yes plays nothing here; a restart, for one, gets its sound from startAgain.
    std::optional<Sound> sound;
    bool closes = true;
};

// The stones use their gids as box codes, so gids and box codes share one range of numbers and
// must not collide: the search takes the first row that matches.
constexpr std::array kConfirmations{
    // A potion's box stays, so that the player can drink until the stack is empty.
    Confirmation{box_code::UseSmallPotion, &CGameConfig::setGameBloodSmall, SoundBlood, false},
    Confirmation{box_code::UseBigPotion, &CGameConfig::setGameBloodBig, SoundBlood, false},
    Confirmation{gid::DesertStone, &CGameConfig::setGameShiTouJiGuan_ShaMo, SoundPush},
    Confirmation{gid::IceStone, &CGameConfig::setGameShiTouJiGuan_BingXue, SoundPush},
    Confirmation{box_code::SaveTraining, &CGameConfig::setGameShopTrainSave, SoundClick},
    Confirmation{box_code::GoHome, &CGameConfig::setGameBagFuhuoUse, SoundClick},
    Confirmation{box_code::NotEnoughGold, &CGameConfig::setGameAddBuyZimGold},
    Confirmation{box_code::SpeedUp, &CGameConfig::setGameShopSpeedUpUse, SoundClick},
    Confirmation{box_code::StrengthenSword, &CGameConfig::setGameStrengthenJianorDun},
    Confirmation{box_code::StrengthenShield, &CGameConfig::setGameStrengthenJianorDun},
    Confirmation{box_code::Teleport, &CGameConfig::setGameShopTransferSure, SoundClick},
    Confirmation{box_code::Restart, &CGameConfig::setGameReStart},
    Confirmation{box_code::ClearAccount, &CGameConfig::setGameReStart},
};

void ShowLabel(Node& panel, std::string_view text, Align align, VAlign vAlign) {
    const TextLook look{.size = 26, .color = kDarkGrey, .box = {376, 108}, .align = align, .vAlign = vAlign};
    addLabel(panel, text, look, {58, 148}, kTextZ);
}

void ShowStrengthenLabel(Node& panel, const Prompt& prompt) {
    const std::string cost = std::to_string(config().getGameStrengthenZimGold());
    const std::string gain = std::to_string(config().getGameStrengthenAddATTorDEF());
    // With message "A", cost 100, second part "B" and gain 5, the text is "A100,B5".
    ShowLabel(panel, prompt.message + cost + "," + prompt.second + gain, Align::Left, VAlign::Centre);
}

void ShowTransferLabel(Node& panel, const Prompt& prompt) {
    const std::string floor = FloorName(config().getGameShopTransferNumber());
    ShowLabel(panel, prompt.message + floor + prompt.second, Align::Centre, VAlign::Centre);
}

}  // namespace

CGamePromptDialogBoxLayer& openPromptBox(Node& parent, int code, int z) {
    // Must come before the box is built, because init reads the code back from the state.
    config().setGameBoxType(code);
    return openModal<CGamePromptDialogBoxLayer>(parent, z);
}

// On the title there is no map to hand the keys to.
CGamePromptDialogBoxLayer::CGamePromptDialogBoxLayer()
    : ModalLayer(
          {.priority = touch_priority::PromptBox,
           .keysOnClose = config().backKeyOwner == KeyOwner::Title ? KeyOwner::Title : KeyOwner::Map}) {}

void CGamePromptDialogBoxLayer::init() {
    for (const char* sheet : {"tongyongkuang.plist", "wupin.plist", "Home.plist", "bag_y.plist"}) {
        engine::frameCache().addSheet(sheet);
    }
    // The bag raises this with no box open too; left standing, it would close this one unseen.
    config().setGameBloodEmpty(false);

    // Kept as a copy, so that a box opened later, which overwrites GameBoxType, can't change what
    // Yes does in this one.
    code_ = config().getGameBoxType();
    const Prompt prompt = promptFor(code_);
    switch (prompt.kind) {
        case BoxKind::Notice: BoxTypeButtonOne(prompt); break;
        case BoxKind::Question:
        case BoxKind::Strengthening: BoxTypeButtonTwo(prompt); break;
        case BoxKind::Teleport: TransferType(prompt); break;
        case BoxKind::ShopGood: ShopBuy(prompt); break;
        case BoxKind::None: break;
    }
    schedule<&CGamePromptDialogBoxLayer::MenuPriority>();
}

void CGamePromptDialogBoxLayer::MenuPriority() {
    // Only ShopBuy sets price_, so null means that the box is not about a shop good.
    if (price_ != nullptr) ShowNumber();
    if (config().getGameBloodEmpty()) {
        // Lowered as soon as it is seen, so that one raise closes one box. dismiss is called
        // directly because this close makes no click.
        config().setGameBloodEmpty(false);
        dismiss();
    }
}

void CGamePromptDialogBoxLayer::BoxTypeButtonOne(const Prompt& prompt) {
    Sprite& panel = addPanel(kNoticePanel);
    ShowLabel(panel, prompt.message, Align::Centre, VAlign::Centre);
    addButton(panel, kOkButton, {panel.width() / 2, 76}, [this] { CloseMenu(); });
}

void CGamePromptDialogBoxLayer::BoxTypeButtonTwo(const Prompt& prompt) {
    Sprite& panel = addQuestionPanel();
    if (prompt.kind == BoxKind::Strengthening) {
        ShowStrengthenLabel(panel, prompt);
    } else {
        ShowLabel(panel, prompt.message, Align::Left, VAlign::Top);
    }
}

void CGamePromptDialogBoxLayer::TransferType(const Prompt& prompt) {
    ShowTransferLabel(addQuestionPanel(), prompt);
}

// A question hangs below the middle of the window, so that what it is about stays in sight.
Sprite& CGamePromptDialogBoxLayer::addQuestionPanel() {
    Sprite& panel = addPanel(kNoticePanel);
    // A panel 300 high is moved down by 150, which brings its top edge to the window's middle.
    panel.setPosition(winCentre() - Vec2{0, panel.height() / 2});
    addButton(panel, kYesButton, {336, 76}, [this] { SureMenu(); });
    addButton(panel, kNoButton, {124, 76}, [this] { CloseMenu(); });
    return panel;
}

void CGamePromptDialogBoxLayer::ShopBuy(const Prompt& prompt) {
    // Needs a code that goodFor knows, so each code that promptFor calls a ShopGood must have its
    // good. ShowNumber relies on the same.
    const PromptGood& good = *goodFor(code_);
    Sprite& panel = addPanel("shop_tip_bg.png", 0, kGoodPanelTag);
    addPicture(panel, good.picture, {140, 248}).setScale(good.scale);
    addLabel(panel, prompt.name,
             {.size = 34, .color = {83, 195, 187}, .box = {294, 36}, .vAlign = VAlign::Centre}, {226, 272},
             kTextZ);
    addLabel(panel, prompt.message, {.size = 26, .color = kWhite, .box = {320, 32}}, {226, 228}, kTextZ);
    addPicture(panel, "Gold.png", {250, 204});
    // Starts empty and is filled by ShowNumber, so the first price and the later ones take the
    // same path. The panel holds the label, and price_ merely points to it.
    price_ = &addLabel(panel, "", {.size = 34, .color = kWhite, .box = {256, 36}, .vAlign = VAlign::Centre},
                       {274, 180}, 0, code_);
    ShowNumber();

    // Both buttons share one blank look and get their words as a picture on top. On a panel 480
    // wide, buy stands at 320 + 10 = 330 and cancel at 160 - 10 = 150.
    MenuItem& buy = addButton(panel, kYesButton, {panel.width() * 2 / 3 + 10, 88}, [this] { SureMenu(); });
    addPicture(buy, "button_buy.png", buy.size().centre());
    MenuItem& cancel = addButton(panel, kYesButton, {panel.width() / 3 - 10, 88}, [this] { CloseMenu(); });
    addPicture(cancel, "button_cancel.png", cancel.size().centre());
}

void CGamePromptDialogBoxLayer::ShowNumber() {
    // price() is asked anew on each call, so a price that changes while the box is open is shown
    // by the next poll.
    showValue(*price_, goodFor(code_)->price());
}

void CGamePromptDialogBoxLayer::SureMenu() {
    lowerGuard();
    const auto* yes = std::ranges::find(kConfirmations, code_, &Confirmation::code);
    if (yes == kConfirmations.end()) return;
    if (yes->sound) playSound(*yes->sound);
    (config().*yes->raise)(true);
    // Works only after the flag is raised: with GameReStart set, the handler starts the new game,
    // and without it, it would ask again. Either handler would do, as they differ only in the
    // question's code. It also has to precede close, while the box still has its parent.
    if (code_ == box_code::Restart || code_ == box_code::ClearAccount) {
        CGameSceneMng::MenuIntroduceCallBack(*parent());
    }
    if (yes->closes) close();
}

// Serves OK, No and cancel alike; the click is all that it adds to dismiss.
void CGamePromptDialogBoxLayer::CloseMenu() {
    playSound(SoundClick);
    dismiss();
}

void CGamePromptDialogBoxLayer::dismiss() {
    lowerGuard();
    close();
}
