/*
 * Shows the notice that a play-time rule calls for and acts on the player's tap. showBox() veils
 * the running scene and createTips() notes the time and schedules the texts. Once the deaf period
 * is over, a tap anywhere counts as the button. Two statics carry the state: m_realNameSystem is
 * the box that is up and bars a second one, and buttonType is the action still to be taken.
 */
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/core/Clock.h"
#include "engine/ui/Label.h"
#include "platform/RealNameSystem.h"

using namespace engine;

namespace {

constexpr const char* kTitle = "实名认证";
constexpr int kVeilOpacity = 150;
constexpr int kAboveEverything = 999999;
constexpr int kTouchPriority = -130;
// The texts have thus been visible for about half a second when taps begin to count.
constexpr float kTextDelay = 0.5F;
// So that a tap meant for the game does not dismiss the box unread.
constexpr std::int64_t kDeafMilliseconds = 1000;

std::int64_t millisecondNow() {
    return clock::microseconds() / 1000;
}

ActionPtr doubleBeat() {
    // A function rather than a shared action, so that each beat is an object of its own. One round
    // lasts 1.8 seconds: two beats of 0.4 and a rest of 1.
    const auto beat = [] { return act::sequence(act::scaleTo(0.2F, 1.1F), act::scaleTo(0.2F, 1.0F)); };
    return act::sequence(beat(), beat(), act::delay(1.0F));
}

}  // namespace

void RealNameSystem::showBox(const char* text, const char* buttonText, Button type) {
    Scene* scene = director().runningScene();
    // With no scene running the notice is dropped; a rule that still holds calls again on the next
    // tick.
    if (m_realNameSystem || !scene) return;
    m_realNameSystem = &scene->addChild(make<RealNameSystem>(), kAboveEverything);
    m_realNameSystem->createTips(kTitle, text, buttonText, type);
}

RealNameSystem::RealNameSystem() : ColorLayer(kBlack, kVeilOpacity) {}

// A dismissed box lives until the frame ends, and by then its successor may be up.
RealNameSystem::~RealNameSystem() {
    // This also covers a box destroyed along with its scene; a stale pointer would bar every later
    // box.
    if (m_realNameSystem == this) m_realNameSystem = nullptr;
}

void RealNameSystem::init() {
    setTouchEnabled(true);
}

void RealNameSystem::registerWithTouchDispatcher() {
    swallowTouches(kTouchPriority);
}

void RealNameSystem::createTips(const char* title, const char* text, const char* buttonText, Button type) {
    title_ = title;
    text_ = text;
    buttonText_ = buttonText;
    tipsBoxTime = millisecondNow();
    buttonType = type;
    scheduleOnce<&RealNameSystem::createTipsBox>(kTextDelay);
}

void RealNameSystem::createTipsBox() {
    const auto addText = [this](const char* text, float size, float boxHeight, Align align,
                                float y) -> Label& {
        const TextStyle style{.size = size, .box = {width() - 100, boxHeight}, .align = align};
        Label& label = addChild(make<Label>(text, style));
        label.setPosition({width() / 2, y});
        return label;
    };
    // At a height of 800 the title sits at 600, the text hangs from 550 down to 250, and the
    // button's words are centred on 250.
    const float titleY = 0.75F * height();
    addText(title_, 50, 60, Align::Centre, titleY);
    addText(text_, 40, 300, Align::Left, titleY - 50).setAnchor({0.5, 1});
    addText(buttonText_, 40, 60, Align::Centre, titleY - 350).runAction(act::forever(doubleBeat()));
}

bool RealNameSystem::ccTouchBegan(const Touch& /*touch*/) {
    // An early tap is still claimed, so it does not reach the game below either.
    if (millisecondNow() - tipsBoxTime < kDeafMilliseconds) return true;
    // Spent before acting: the host's answer may put up the next box, whose button must stay live.
    const Button pressed = std::exchange(buttonType, Button::Nothing);
    if (pressed == Button::AskAgain) buttonCall1();
    if (pressed == Button::Quit) buttonCall2();
    return true;
}

void RealNameSystem::buttonCall1() {
    // The pointer is cleared before the host is asked, since showBox() refuses while it is set and
    // the answer may call for a new box at once.
    std::exchange(m_realNameSystem, nullptr)->removeFromParent();
    getCertificationInfo();
}

void RealNameSystem::buttonCall2() {
    director().end();
}
