#pragma once

#include "widgets/Ui.h"

// The scene switcher: it decides which scene follows the loading screen, the title's buttons and the
// pause screen. It keeps nothing of its own, so its handlers can be given to any screen's buttons.
class CGameSceneMng {
public:
    CGameSceneMng() = delete;

    // The loading screen, and its end.
    static std::unique_ptr<Scene> BuildGameScene();
    static void GameLoadingCallBack();

    // Starts play at the hub with the state as it is; silent, and saves nothing.
    static void MenuNewGameCallBack();
    // Continues wherever the save stands: the hub, a floor, an ending or the second round.
    static void MenuGoOnGameCallBack();
    // Restart and account clearing. Each asks first, over `title`; the box's Yes raises GameReStart and
    // calls again, which sets up the new game and shows the opening story.
    static void MenuIntroduceCallBack(Node& title);
    static void MenuIntroduceCallBack2(Node& title);
    // Back to the title.
    static void MenuGoBackCallBack();

    // One and the same toggle.
    static void MenuPauseMusicSoundGameCallBack();
    static void MenuResumeMusicSoundGameCallBack() { MenuPauseMusicSoundGameCallBack(); }

    static void MenuContactUsBackCallBack(Node& credits);
};
