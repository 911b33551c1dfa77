/*
 * Implements the scene graph: ownership, entering and leaving, placement and the gathering of
 * quads. The child list stays sorted by z, which drawing relies on. A removed node moves to a
 * shared list, so its own code can finish before `freeRemoved` destroys it. Actions and timers are
 * kept by outside runners under the node's identity, so a node withdraws from them both on removal
 * and on destruction.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Immortal.h"

namespace engine {
namespace {

struct Removed {
    std::vector<std::unique_ptr<Node>> nodes;
};

}  // namespace

Node::~Node() {
    stopAllActions();
    unscheduleAll();
}

// The hooks of one child may add or remove others, so both passes walk a copy of the list.
void Node::onEnter() {
    running_ = true;
    for (Node* child : childrenNow()) {
        // An earlier child's hook may have stopped this node, removed the child, or added it anew,
        // in which case `adopt` has already entered it.
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    for (Node* child : childrenNow()) {
        if (child->running_) child->onExit();
    }
}

std::vector<Node*> Node::childrenNow() const {
    std::vector<Node*> list;
    list.reserve(children_.size());
    for (const auto& child : children_) list.push_back(child.get());
    return list;
}

void Node::adopt(std::unique_ptr<Node> child, int z, int tag) {
    Node& node = *child;
    node.parent_ = this;
    node.z_ = z;
    if (tag != kNoTag) node.tag_ = tag;
    insertByZ(std::move(child));
    if (running_) node.onEnter();
}

void Node::insertByZ(std::unique_ptr<Node> child) {
    // The last place among equals: with z 0, 0, 1, a new 0 goes in at index 2.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::takeOut(const Node& child) {
    // The child must be in the list, as the result is used unchecked.
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> owned = std::move(*place);
    children_.erase(place);
    return owned;
}

void Node::setZ(int z) {
    z_ = z;
    // The child is found by address, so it does not matter that its new z leaves the list briefly
    // out of order.
    if (parent_ != nullptr) parent_->insertByZ(parent_->takeOut(*this));
}

void Node::removeFromParent() {
    if (parent_ == nullptr) return;
    immortal<Removed>().nodes.push_back(parent_->takeOut(*this));
    // Cleared before the exit hooks run, so a hook that removes this node again returns at the
    // top.
    parent_ = nullptr;
    if (running_) onExit();
    stopSubtree();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = findChild(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    for (Node* child : childrenNow()) child->removeFromParent();
}

void Node::freeRemoved() {
    auto& nodes = immortal<Removed>().nodes;
    while (!nodes.empty()) {
        // Takes one node at a time and unlists it before it dies, because a destructor may remove
        // further nodes and so grow the list.
        const std::unique_ptr<Node> last = std::move(nodes.back());
        nodes.pop_back();
    }
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found != children_.end() ? found->get() : nullptr;
}

bool Node::isShown() const {
    return visible_ && (parent_ == nullptr || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    // Clamps before narrowing, since 256 would otherwise wrap to 0.
    opacity_ = static_cast<std::uint8_t>(std::clamp<int>(opacity, 0, kOpaque));
}

Affine Node::toParent() const {
    Affine map{scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0) {
        // Negated because rotation is clockwise, while the matrix turns counter-clockwise with y
        // pointing up.
        const float radians = -rotation_ * std::numbers::pi_v<float> / 180;
        map = Affine{std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians)} * map;
    }
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // Size 100 x 50, anchor 0.5, scale 2 and position (200, 100): the pivot (50, 25) maps to (100,
    // 50), so the corner is (100, 50). With the anchor ignored for placing it is (150, 75).
    const Vec2 corner = (anchorPlaces_ ? position_ : position_ + pivot) - map.apply(pivot);
    map.tx = corner.x;
    map.ty = corner.y;
    return map;
}

Affine Node::toWorld() const {
    return parent_ != nullptr ? parent_->toWorld() * toParent() : toParent();
}

void Node::runAction(ActionPtr action, int tag) {
    // Stays set after the actions finish; it means only that the runner may know this node.
    hadActions_ = true;
    actionRunner().add(*this, std::move(action), tag);
}

void Node::stopActionByTag(int tag) {
    actionRunner().stop(*this, tag);
}

void Node::stopAllActions() {
    if (std::exchange(hadActions_, false)) actionRunner().stop(*this);
}

bool Node::isRunningAction(int tag) const {
    return actionRunner().isRunning(*this, tag);
}

void Node::addTimer(Scheduler::Callback callback, float interval, bool once) {
    hadTimers_ = true;
    scheduler().add(*this, callback, interval, once);
}

void Node::unscheduleAll() {
    if (std::exchange(hadTimers_, false)) scheduler().remove(*this);
}

void Node::stopSubtree() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : children_) child->stopSubtree();
}

void Node::collectQuads(Quads& quads, const Affine& parentToWorld) const {
    if (!visible_) return;
    const Affine map = parentToWorld * toParent();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->collectQuads(quads, map);
    // Zero opacity skips only the node's own quads, whereas a hidden node drops its whole subtree
    // above.
    if (opacity_ > 0) draw(quads, map);
    for (; child != children_.end(); ++child) (*child)->collectQuads(quads, map);
}

}  // namespace engine
