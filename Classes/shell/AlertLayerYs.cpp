/*
 * Consent is wired straight to the scene switcher's new-game handler. The policy link comes from a
 * free function, which the title's bottom bar also uses, in another colour.
 */
#include "shell/AlertLayerYs.h"

#include "shell/CGameBeginLayer.h"
#include "shell/CGameSceneMng.h"

void AlertLayerYs::init() {
    constexpr Color kLinkBlue{0, 0, 255};
    Sprite& panel = setup("您确定同意隐私政策？", CGameSceneMng::MenuNewGameCallBack);
    addInMenu(panel, makePrivacyLink(kLinkBlue), {241, 163}, buttonPriority());
}

std::unique_ptr<MenuItem> makePrivacyLink(Color color) {
    auto link =
        make<MenuItem>(CGameBeginLayer::GoYinSiWeb, make<Label>("隐私政策", engine::TextStyle{.size = 22}));
    link->setColor(color);
    return link;
}
