#include "shell/CGameSetUpLayer.h"

#include "platform/Vorlix_android.h"
#include "shell/CGameSceneMng.h"
#include "widgets/FileButton.h"

namespace {

constexpr std::string_view kCredits = "img_popbg_credits.png";

// These channels ship the credits as a file of their own, in place of the sheet's frame.
bool hasOwnCredits(const std::string& channel) {
    return channel == "ruxa" || channel == "dornel" || channel == "pelk";
}

}  // namespace

void CGameSetUpLayer::init() {
    Sprite& page = hasOwnCredits(Vorlix_android::c2d_get_umeng_channel())
                       ? addPictureFile(*this, kCredits, winCentre())
                       : addPanel(kCredits);
    addButton(page, fileButton("qqding_btn_1.png", "qqding_btn_2.png"), {page.width() / 2 - 100, 76},
              [this] { CGameSceneMng::MenuContactUsBackCallBack(*this); });
    addCloseButton(
        page, [this] { closeMenuCallBack(); }, kCloseButtonRise);
}
