#include "hub/CGameNineteenTalkLayer.h"

#include <algorithm>
#include <array>

#include "widgets/DialogueBoxes.h"
#include "widgets/Guard.h"
#include "widgets/SharedSheets.h"

namespace {

constexpr int kEntranceLine = 4;
constexpr int kLastLine = 15;
constexpr std::array kLinesFromTheRight{4, 5, 11, 14, 15};

}  // namespace

void CGameNineteenTalkLayer::init() {
    addSharedSheets();
    showLine();
}

void CGameNineteenTalkLayer::ccTouchEnded(const Touch& /*touch*/) {
    if (line_ == kLastLine) {
        lowerGuard();
        return close();
    }
    if (++line_ == kEntranceLine) config().setGame90CengJuQingHeiYe(true);
    showLine();
}

bool CGameNineteenTalkLayer::speaksFromTheRight(int line) {
    return std::ranges::count(kLinesFromTheRight, line) > 0;
}

void CGameNineteenTalkLayer::FindXMLContent(int line) {
    if (const Record tell = eventXml().child("CHOICEINTHELIFE").record("TELL", line)) {
        speaker_ = tell.attribute("NAME");
        text_ = tell.text();
    }
}

void CGameNineteenTalkLayer::showLine() {
    FindXMLContent(line_);
    removeChildByTag(dialogue_tag::Panel);
    addTalkBox(*this, speaker_, text_,
               {.speakerSize = 30,
                .textSize = line_ == 0 ? 26.0F : 28.0F,
                .speakerColor = {0, 143, 206},
                .speakerAlign = speaksFromTheRight(line_) ? Align::Right : Align::Left});
}
