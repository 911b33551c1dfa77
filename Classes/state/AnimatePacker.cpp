/*
 * Reads animation packs and turns their animations into actions. The delegator first gathers a
 * whole pack from the parser's events, then loadAnimations moves it into the engine's frame and
 * animation caches. getAnimate, playOnce and playLoop draw on those caches by name, so a pack has
 * to be loaded before its animations are played.
 */
#include "state/AnimatePacker.h"

#include "engine/actions/Actions.h"
#include "engine/core/Files.h"
#include "engine/graphics/Caches.h"
#include "state/LeadingNumber.h"

void AnimateSaxDelegator::startElement(std::string_view name, const Attributes& /*attributes*/) {
    element_ = name;
    if (name == "animation") animates.emplace_back();
}

void AnimateSaxDelegator::endElement(std::string_view /*name*/) {
    // Without this, the white space after a closing tag would be taken as more text of that
    // element.
    element_.clear();
}

void AnimateSaxDelegator::textHandler(std::string_view text) {
    // Sheets are taken before the check for an animation, as a pack may list them ahead of its
    // first one.
    if (element_ == "plist") plists.emplace_back(text);
    if (animates.empty()) return;

    Animate& current = animates.back();
    if (element_ == "name") current.name = text;
    if (element_ == "delay") current.delay = static_cast<float>(leadingNumber<double>(text));
    if (element_ == "spriteFrame") current.frames.emplace_back(text);
    if (element_ == "flipX") current.flipX = text == "true";
    if (element_ == "flipY") current.flipY = text == "true";
}

void AnimatePacker::loadAnimations(std::string_view path) {
    AnimateSaxDelegator pack;
    if (!engine::parseSax(path, pack)) return;

    // The sheets go in first because the frames below are looked up by name among them.
    for (const std::string& plist : pack.plists) {
        engine::frameCache().addSheet(engine::files::sibling(path, plist));
    }
    for (const Animate& animate : pack.animates) {
        engine::Animation animation{.delay = animate.delay};
        for (const std::string& name : animate.frames) {
            animation.frames.push_back(engine::frameCache().frame(name));
        }
        engine::animationCache().add(animate.name, std::move(animation));
    }
}

engine::ActionPtr AnimatePacker::getAnimate(std::string_view name) const {
    return engine::act::animate(engine::animationCache().animation(name));
}

engine::ActionPtr playOnce(anim::Index animation) {
    return Singleton<AnimatePacker>::getInstance()->getAnimate(animationNames()[animation]);
}

engine::ActionPtr playLoop(anim::Index animation) {
    return engine::act::forever(playOnce(animation));
}
