#pragma once

#include "shell/Prompts.h"
#include "widgets/BoxCodes.h"
#include "widgets/ModalLayer.h"

// The one message and confirmation box. The state's GameBoxType selects its text and its buttons, and
// Yes raises a flag in the state that the opener polls.
class CGamePromptDialogBoxLayer : public ModalLayer {
public:
    CGamePromptDialogBoxLayer();

    void init() override;

    int code() const { return code_; }

private:
    void BoxTypeButtonOne(const Prompt& prompt);
    void BoxTypeButtonTwo(const Prompt& prompt);
    void TransferType(const Prompt& prompt);
    void ShopBuy(const Prompt& prompt);
    Sprite& addQuestionPanel();
    // The good's price as it stands.
    void ShowNumber();

    // Every frame: keeps the price up to date, and closes the box when the bag's stack has run out.
    void MenuPriority();
    void SureMenu();
    void CloseMenu();
    void dismiss();

    int code_ = 0;
    Label* price_ = nullptr;  // of a shop good
};

// Stores the code and shows its box over `parent`.
CGamePromptDialogBoxLayer& openPromptBox(Node& parent, int code, int z = 100);
