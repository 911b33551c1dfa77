/*
 * Holds the default file names of pictures, sheets, the font and sounds, with getters and setters
 * made by STATE_FIELD. The getters return const references, because strings and SButtons are not
 * trivially copyable; such a reference follows later set calls and must not outlive the object.
 * The macro pastes the stem unchanged, so GameHomePic gives getGameHomePic(), setGameHomePic() and
 * the member GameHomePic_. Each use leaves the access at protected, so anything declared after one
 * needs its own label to be public.
 */
#pragma once

#include <string>

#include "state/Records.h"
#include "state/StateField.h"

// The built-in names of pictures, sheets, the font and sounds, as the game state hands them out.
// Many are copied into the save, but a stored copy never takes effect.
class ResourceNames {
    // Sprite sheets, font and animation pack.
    STATE_FIELD(std::string, GameBatchNode, "wupin.png");
    // A sheet is a .png and a .plist kept in two separate fields. Change them together, since the
    // .plist describes the frames within its picture.
    STATE_FIELD(std::string, GameFrameCache, "wupin.plist");
    STATE_FIELD(std::string, GameBatchNode2, "MonsterPic.png");
    STATE_FIELD(std::string, GameFrameCache2, "MonsterPic.plist");
    STATE_FIELD(std::string, GameBatchNodeFM, "fengmian.png");
    STATE_FIELD(std::string, GameFrameCacheFM, "fengmian.plist");
    // makeZone in Zones.cpp builds the same TiledMapOne and TiledMapTwo names for zones 1 and 2,
    // so renaming one of these sheets means changing both places.
    STATE_FIELD(std::string, GameBatchNodeTiledMapOne, "TiledMapOne.png");
    STATE_FIELD(std::string, GameBatchNodeTiledMapTwo, "TiledMapTwo.png");
    STATE_FIELD(std::string, GameFrameCacheTiledMapOne, "TiledMapOne.plist");
    STATE_FIELD(std::string, GameFrameCacheTiledMapTwo, "TiledMapTwo.plist");
    STATE_FIELD(std::string, GameZiTi, "IMPACT.TTF");
    STATE_FIELD(std::string, GameRoleActionXML, "walk.xml");

    // Full-screen backdrops, frames and panels.
    STATE_FIELD(std::string, GameLoadingPic, "GameLoading.png");
    STATE_FIELD(std::string, GameBackGroundPic, "GameBackGround.png");
    STATE_FIELD(std::string, GameEmptyPic, "empty.png");
    STATE_FIELD(std::string, GameHomePic, "homebackground.png");
    STATE_FIELD(std::string, GameBackGroundDingPic, "img_bg_top.png");
    STATE_FIELD(std::string, GameBackGroundKuangPic, "kuang.png");
    STATE_FIELD(std::string, GameBackGroundTalkKuangPic, "Talk.png");
    STATE_FIELD(std::string, GameBackGroundOrganKuangPic, "organkuang.png");
    // This field and GameBagPic name the same file but are held apart: a setter call on one leaves
    // the other as it was, while a new bag.png changes both.
    STATE_FIELD(std::string, GameTaskBlackPic, "bag.png");
    STATE_FIELD(std::string, GameBagPic, "bag.png");
    STATE_FIELD(std::string, GameBagStrengthenBackGroundPic, "BagStrengthen.png");
    STATE_FIELD(std::string, GameBagStrengthenPic, "Strengthen.png");
    STATE_FIELD(std::string, GameBagGoldPic, "gold.png");
    STATE_FIELD(std::string, GameShopKuangPic, "shopkuang.png");
    STATE_FIELD(std::string, GameShopBuyPic, "shopbuy.png");
    STATE_FIELD(std::string, GamePropBuyPic, "PropBuy.png");
    STATE_FIELD(std::string, GameShopUpgradeEquipmentPic, "UpgradeEquipment.png");
    STATE_FIELD(std::string, GameShopTrainPic, "xunlian.png");
    // The same file as GamePromptDialogBoxBagPic, so a change to the picture itself shows in both
    // uses.
    STATE_FIELD(std::string, GameShopTimePic, "PromptDialogBox_Bag.png");
    STATE_FIELD(std::string, GameShopTimeSpeedUpPic, "shiyong.png");
    STATE_FIELD(std::string, GameShopPlayFirst, "GameShopPlayFirst.png");
    STATE_FIELD(std::string, GameShopPlaySecond, "GameShopPlaySecond.png");
    STATE_FIELD(std::string, GameShopPlayPointer, "GameShopPlayPointer.png");
    STATE_FIELD(std::string, GameShopExchangePic, "expyuehuan.png");
    STATE_FIELD(std::string, GameTransferPic, "transferPic_1.png");
    STATE_FIELD(std::string, GameTransferTopPic, "transferPic_2.png");
    STATE_FIELD(std::string, GamePromptDialogBoxOnePic, "PromptDialogBox_1.png");
    STATE_FIELD(std::string, GamePromptDialogBoxTwoPic, "PromptDialogBox_2.png");
    STATE_FIELD(std::string, GamePromptDialogBoxBagPic, "PromptDialogBox_Bag.png");
    STATE_FIELD(std::string, GameBattlePic, "battle.png");
    STATE_FIELD(std::string, GameBattleWinPic, "win.png");
    STATE_FIELD(std::string, GameBattleLosePic, "lose.png");
    // The stem has a small w, and the macro keeps it: the getter is getGamewenzi().
    STATE_FIELD(std::string, Gamewenzi, "wenzi.png");
    STATE_FIELD(std::string, GameWunPinBackGround, "img_fx_light.png");
    STATE_FIELD(std::string, GameTalkBiao1, "biao_1.png");
    STATE_FIELD(std::string, GameTalkBiao2, "biao_2.png");

    // Title, settings and store pictures.
    STATE_FIELD(std::string, GameBeginPic, "GameBeginPic.png");
    STATE_FIELD(std::string, GameBeginDiPic, "1_01.png");
    STATE_FIELD(std::string, GameBeginNewPic, "NewGame.png");
    STATE_FIELD(std::string, GameBeginGoOnPic, "GoOnGame.png");
    STATE_FIELD(std::string, GameBeginSetUpPic, "SetUp.png");
    STATE_FIELD(std::string, GameBeginLightPic, "fm_2.png");
    STATE_FIELD(std::string, GameBeginDao1Pic, "fm_7_2.png");
    STATE_FIELD(std::string, GameBeginDaoLight1Pic, "fm_7_1.png");
    STATE_FIELD(std::string, GameBeginDao2Pic, "fm_6_2.png");
    STATE_FIELD(std::string, GameBeginDaoLight2Pic, "fm_6_1.png");
    // The endings are the other way round in this pair: Dao1 and Dao2 take _2 and their DaoLight
    // fields _1, but Dao3 takes _1 and DaoLight3 takes _2. The file name therefore can't be worked
    // out from the stem.
    STATE_FIELD(std::string, GameBeginDao3Pic, "fm_5_1.png");
    STATE_FIELD(std::string, GameBeginDaoLight3Pic, "fm_5_2.png");
    STATE_FIELD(std::string, GameSetUpPic, "SetupPic.png");
    STATE_FIELD(std::string, GameSetUpContactUsPic, "ContactUs.png");
    STATE_FIELD(std::string, GameSetUpProductionPersonnel, "ProductionPersonnel.png");
    STATE_FIELD(std::string, GameSetUpProductionPersonnelPic, "ProductionPersonnelPic.png");
    STATE_FIELD(std::string, GameBuyZimGoldPic, "BuyZimGoldPic.png");
    STATE_FIELD(std::string, GameZimGoldFreePic, "ZimGoldFree.png");
    // The stems count in words and the files in digits, from One with _1 to Five with _5. As each
    // is a field of its own, code that has a number must choose the getter itself.
    STATE_FIELD(std::string, GameBuyZimGoldPicOne, "BuyZimGold_1.png");
    STATE_FIELD(std::string, GameBuyZimGoldPicTwo, "BuyZimGold_2.png");
    STATE_FIELD(std::string, GameBuyZimGoldPicThree, "BuyZimGold_3.png");
    STATE_FIELD(std::string, GameBuyZimGoldPicFour, "BuyZimGold_4.png");
    STATE_FIELD(std::string, GameBuyZimGoldPicFive, "BuyZimGold_5.png");
    STATE_FIELD(std::string, GameBuyVipPic, "BuyVipPic.png");
    STATE_FIELD(std::string, GameBuyRecharge, "BuyRecharge.png");

    // Battle effect and single-button pictures.
    STATE_FIELD(std::string, GameShanBiPic, "Miss.png");
    // From here to GameXiXuePicTwo the names come in twos, but as separate strings rather than as
    // an SButton, so each has its own getter and is set alone.
    STATE_FIELD(std::string, GameBaoJiPicOne, "baoji_1.png");
    STATE_FIELD(std::string, GameBaoJiPicTwo, "baoji_2.png");
    STATE_FIELD(std::string, GameLianJiPicOne, "lianji_1.png");
    STATE_FIELD(std::string, GameLianJiPicTwo, "lianji_2.png");
    STATE_FIELD(std::string, GameFanTanPicOne, "fantan_1.png");
    STATE_FIELD(std::string, GameFanTanPicTwo, "fantan_2.png");
    STATE_FIELD(std::string, GameXiXuePicOne, "xixue_1.png");
    STATE_FIELD(std::string, GameXiXuePicTwo, "xixue_2.png");
    STATE_FIELD(std::string, GameBackPic, "back.png");
    STATE_FIELD(std::string, GameFastOverPic, "FastOver.png");
    STATE_FIELD(std::string, GameBattleMenuPic, "zhandou.png");
    STATE_FIELD(std::string, GameUsePic, "shiyong.png");
    STATE_FIELD(std::string, GameCancelPic, "quxiao.png");
    STATE_FIELD(std::string, GameSurePic, "Sure.png");
    STATE_FIELD(std::string, GameNoPic, "No.png");

    // Button picture pairs.
    STATE_FIELD(SButton, GameBackMenu, "menu.png", "menu01.png");
    // The two names fill SButton in member order, normal and then selected. Keep the type SButton
    // for a pair: std::string would accept two literals too, but as the ends of a character range,
    // which is undefined behaviour.
    STATE_FIELD(SButton, GameButtonYPic, "button_Y1.png", "button_Y2.png");
    STATE_FIELD(SButton, GameButtonGPic, "button_G1.png", "button_G2.png");
    STATE_FIELD(SButton, GameButtonSGPic, "button_SG1.png", "button_SG2.png");
    STATE_FIELD(SButton, GameButtonBPic, "button_B1.png", "button_B2.png");
    STATE_FIELD(SButton, GameButtonRPic, "button_R1.png", "button_R2.png");
    STATE_FIELD(SButton, BeginGameButtonPic, "xunlian_1.png", "xunlian_2.png");
    STATE_FIELD(SButton, GameBagMenu, "btn_main_pack1.png", "btn_main_pack2.png");
    STATE_FIELD(SButton, GameStopMenu, "btn_main_esc1.png", "btn_main_esc2.png");
    // GameBagJianMenu and GameBagDunMenu share both pictures, so the two buttons can't be told
    // apart by picture name.
    STATE_FIELD(SButton, GameBagJianMenu, "wuqi_1.png", "wuqi_2.png");
    STATE_FIELD(SButton, GameBagDunMenu, "wuqi_1.png", "wuqi_2.png");
    STATE_FIELD(SButton, GameBagGoldMenu, "Gold_1.png", "Gold_2.png");
    STATE_FIELD(SButton, GameBagZimGoldMenu, "ZimGold_1.png", "ZimGold_2.png");
    STATE_FIELD(SButton, GameBagVipMenu, "vip_1.png", "vip_2.png");
    // Where both names are equal, as here and in the fields down to MoreGame except MusicGame, the
    // button looks the same when it is selected. NewGame.png is also the default of
    // GameBeginNewPic.
    STATE_FIELD(SButton, NewGameBegin, "NewGame.png", "NewGame.png");
    STATE_FIELD(SButton, GoOnGameBegin, "GoOnGame.png", "GoOnGame.png");
    STATE_FIELD(SButton, SetUpGame, "1_09.png", "1_09.png");
    STATE_FIELD(SButton, RankingGame, "1_07.png", "1_07.png");
    STATE_FIELD(SButton, ShareGame, "1_05.png", "1_05.png");
    STATE_FIELD(SButton, MusicGame, "1_11.png", "1_12.png");
    STATE_FIELD(SButton, MoreGame, "1_03.png", "1_03.png");
    STATE_FIELD(SButton, GameTalkButton, "Talkanswer_1.png", "Talkanswer_2.png");
    STATE_FIELD(SButton, GameBuyPropMenu, "PropBuyMenu_1.png", "PropBuyMenu_2.png");
    STATE_FIELD(SButton, GameTransferMenu, "transfer_1.png", "transfer_2.png");
    STATE_FIELD(SButton, GameTrainMenu, "xunlian_1.png", "xunlian_2.png");
    STATE_FIELD(SButton, GameBuyZimGoldMenu, "BuyGoldbutton_1.png", "BuyGoldbutton_2.png");

    // Music and sound files.
    STATE_FIELD(std::string, GameMusicBegin, "begin.mp3");
    // The names carry their extension, and .mp3 and .wav are mixed here, so a caller can't add a
    // fixed one.
    STATE_FIELD(std::string, GameMusicMain, "mainUI.mp3");
    STATE_FIELD(std::string, GameMusicSound, "sound.wav");
    STATE_FIELD(std::string, GameMusicBattle, "fight.wav");
    STATE_FIELD(std::string, GameMusicPlay, "music1.mp3");

    // Without a name. BaseFile is the prefix of every picture name.
    STATE_FIELD(std::string, BaseFile);
    // With no value given, the macro's braces stay empty: a string starts out empty, and the
    // SButtons below start with two empty names. They name nothing to load until a setter is
    // called.
    STATE_FIELD(std::string, GameBatchNodeATT);
    STATE_FIELD(std::string, GameFrameCacheATT);
    STATE_FIELD(SButton, AchieveGame);
    STATE_FIELD(SButton, GameReceiveRewards);
    STATE_FIELD(SButton, GameTalk);
    STATE_FIELD(SButton, GameBuy);
    STATE_FIELD(SButton, GameFastOverMenu);
};
