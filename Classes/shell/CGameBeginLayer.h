#pragma once

#include "widgets/ModalLayer.h"

class CGameSetUpLayer;

// The title screen. It offers to start a game or to continue one, and has a bottom bar whose buttons the
// host chooses. Entering it saves the game.
class CGameBeginLayer : public Layer {
public:
    static std::unique_ptr<Scene> scene();

    CGameBeginLayer();

    void init() override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void keyMenuClicked() override;

    // Shows the privacy policy.
    static void GoYinSiWeb();

    OPENED_SCREEN(GameSetUpLayer, CGameSetUpLayer);

private:
    void addMainButtons(Node& background);
    void addBottomButtons(Node& bar);
    void addHostButtons(Node& bar);
    void addVersionLine();

    void newGame();
    void endGame();
    void UsMenuCallBack();
    void UsMianzeCallBack();
    static void openshowmore();
    static void openWebview();
    // Opens the Children's-Day popup if a gift is due.
    void liuyi();
};
