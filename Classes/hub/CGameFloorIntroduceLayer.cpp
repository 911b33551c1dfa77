/*
 * Builds a zone's title page and hands over to the play scene. init() finds the zone from the
 * current map number, exchanges the sprite sheets, then lays out the title, the picture and the
 * text from the event document. Music is paused on entry, and leaving fades to a newly made play
 * scene.
 */
#include "hub/CGameFloorIntroduceLayer.h"

#include "engine/audio/Audio.h"
#include "engine/graphics/Caches.h"
#include "playfield/CGamePlayLayer.h"
#include "widgets/CGameAudio.h"
#include "widgets/ZoneSheets.h"

namespace {

void clearMemory() {
    config().ClearMemory();
    dropZoneSheets();
}

// Its first line is indented.
void ShowLabel(const std::string& text, Node& page) {
    addLabel(page, "        " + text, {30, kWhite, {520, 320}}, {60, 40});
}

std::string FindXMLFloor(const Zone& zone) {
    // The key is spelled as the lookup needs it; a first floor of 1 gives FlOOR01PERFACE.
    return eventXml().child(engine::format("FlOOR%02dPERFACE", zone.firstFloor).c_str()).text("MESSAGE");
}

}  // namespace

std::unique_ptr<Scene> CGameFloorIntroduceLayer::scene() {
    return engine::sceneOf<CGameFloorIntroduceLayer>();
}

void CGameFloorIntroduceLayer::init() {
    const Zone& zone = zoneOfFloor(config().getMapNumber());
    // The old sheets go before the new ones are loaded; in the other order the drop could take the
    // new ones too.
    clearMemory();
    loadZoneSheets(zone);

    auto& page = addPictureFile(*this, config().getGameEmptyPic(), winCentre());
    // The page is a frame for placing its children, and its own picture hardly shows.
    page.setOpacity(1);
    addPicture(page, engine::format("text_scene%d.png", zone.number), {page.width() / 2, 844});
    addPicture(page, engine::format("img_sceneth%d.png", zone.number), {page.width() / 2, 577});
    ShowLabel(FindXMLFloor(zone), page);
    engine::textureCache().logContents();
}

void CGameFloorIntroduceLayer::onEnter() {
    config().setGameMusicSoundType(true);
    engine::audio().pauseMusic();
    StoryScene::onEnter();
}

void CGameFloorIntroduceLayer::PassMenuCallBack() {
    playSound(SoundClick);
    fadeToScene(CGamePlayLayer::scene());
}
