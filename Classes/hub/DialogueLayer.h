#pragma once

#include "widgets/DialogueBoxes.h"
#include "widgets/ModalLayer.h"

// What the talk and the quest dialogue share: a popup that speaks for the figure in GameMonsterGID,
// from that figure's record on the current floor, and frees the re-entry guard when it ends.
class DialogueLayer : public ModalLayer {
public:
    void ccTouchEnded(const Touch& touch) final;

protected:
    // A tap that does not merely close the dialogue.
    virtual void onTap() = 0;

    Gid speaker() const { return speaker_; }
    Record record() const { return eventXml().floor(config().getMapNumber()).npc(speaker_); }

    void removePanel() { removeChildByTag(dialogue_tag::Panel); }
    void closeOnNextTap() { closeOnTap_ = true; }
    void finish();

private:
    Gid speaker_ = config().getGameMonsterGID();
    bool closeOnTap_ = false;
};
