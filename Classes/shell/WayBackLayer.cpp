/*
 * Draws the cover and hangs the button on it as a child. Both take their files from the configured
 * base folder, and a tap goes straight to the scene manager.
 */
#include "shell/WayBackLayer.h"

#include "shell/CGameSceneMng.h"
#include "state/CGameConfig.h"
#include "widgets/FileButton.h"

void WayBackLayer::init() {
    const std::string& folder = config().getBaseFile();
    const SButton& button = config().getNewGameBegin();
    Sprite& cover = addPictureFile(*this, folder + config().getGameBeginPic(), winCentre());
    addButton(cover, fileButton(folder + button.normal, folder + button.selected), winCentre(),
              CGameSceneMng::MenuGoBackCallBack);
}
