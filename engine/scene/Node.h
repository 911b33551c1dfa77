#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/graphics/Quad.h"
#include "engine/scene/Scheduler.h"

namespace engine {

inline constexpr int kNoTag = -1;

// An element of the scene graph. It owns its children, which are placed from its bottom-left corner
// and drawn by z, then by arrival, those of negative z behind it. They inherit neither its opacity
// nor its colour.
class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The second step of construction, run by `make`: here a screen builds its children.
    virtual void init() {}
    // The node joins or leaves the running scene. Overrides call the base, which tells the children.
    virtual void onEnter();
    virtual void onExit();
    // Runs every frame after `scheduleUpdate`.
    virtual void update(float /*elapsed*/) {}
    bool isRunning() const { return running_; }

    template <std::derived_from<Node> T>
    T& addChild(std::unique_ptr<T> child, int z = 0, int tag = kNoTag) {
        T& added = *child;
        adopt(std::move(child), z, tag);
        return added;
    }
    // Stops its actions and timers and those of its descendants. It is kept alive until the frame
    // ends, so a popup may close itself from its own button.
    void removeFromParent();
    // Does nothing if there is no such child.
    void removeChildByTag(int tag);
    void removeAllChildren();
    // The first child with that tag, or null if there is none or it is not a T.
    template <std::derived_from<Node> T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    // In drawing order.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node* parent() const { return parent_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    // Counts as arriving anew: the node goes in front of its siblings of that z.
    void setZ(int z);

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    // The point of the node, in fractions of its size, that `position` places and that scaling and
    // turning leave still.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size) { size_ = size; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Visible, and under no hidden ancestor.
    bool isShown() const;
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(int opacity);

    Affine toParent() const;
    Affine toWorld() const;
    Vec2 worldToLocal(Vec2 world) const { return toWorld().inverse().apply(world); }
    Rect boundsInParent() const { return toParent().apply(Rect{{}, size_}); }
    Rect boundsInWorld() const { return toWorld().apply(Rect{{}, size_}); }

    // Actions and timers advance only while the node is running.
    void runAction(ActionPtr action, int tag = kNoTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool isRunningAction(int tag) const;

    // `Callback` is a member function of this node's class or a free function, with or without the
    // elapsed seconds: schedule<&Hub::tick>(). An interval of 0 is every frame.
    template <auto Callback>
    void schedule(float interval = 0) {
        addTimer(&invoke<Callback>, interval, false);
    }
    template <auto Callback>
    void scheduleOnce(float delay) {
        addTimer(&invoke<Callback>, delay, true);
    }
    template <auto Callback>
    void unschedule() {
        scheduler().remove(*this, &invoke<Callback>);
    }
    void scheduleUpdate() { schedule<&Node::update>(); }
    void unscheduleAll();

    // Appends what the node and its descendants show.
    void collectQuads(Quads& quads, const Affine& parentToWorld) const;
    // The name of the picture or the text that the node shows, for tools and tests.
    virtual std::string content() const { return {}; }

    // Frees the nodes that were removed; the director calls it when a frame ends.
    static void freeRemoved();

protected:
    virtual void draw(Quads& /*quads*/, const Affine& /*toWorld*/) const {}
    // From now on `position` places the bottom-left corner; the anchor stays the centre of scaling.
    void ignoreAnchorForPosition() { anchorPlaces_ = false; }

private:
    template <class Result, class Class, class... Elapsed>
    static void callWith(Result (Class::*method)(Elapsed...), Node& node, [[maybe_unused]] float elapsed) {
        (static_cast<Class&>(node).*method)(static_cast<Elapsed>(elapsed)...);
    }
    template <class Result, class... Elapsed>
    static void callWith(Result (*function)(Elapsed...), Node&, [[maybe_unused]] float elapsed) {
        function(static_cast<Elapsed>(elapsed)...);
    }
    template <auto Callback>
    static void invoke(Node& node, float elapsed) {
        callWith(Callback, node, elapsed);
    }

    void adopt(std::unique_ptr<Node> child, int z, int tag);
    void insertByZ(std::unique_ptr<Node> child);
    std::unique_ptr<Node> takeOut(const Node& child);
    Node* findChild(int tag) const;
    std::vector<Node*> childrenNow() const;
    void addTimer(Scheduler::Callback callback, float interval, bool once);
    void stopSubtree();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    int tag_ = kNoTag;
    int z_ = 0;
    Color color_;
    std::uint8_t opacity_ = kOpaque;
    bool visible_ = true;
    bool running_ = false;
    bool anchorPlaces_ = true;
    bool hadActions_ = false;  // most nodes never have any, and need not be searched for
    bool hadTimers_ = false;
};

// Constructs a node and runs its `init`.
template <std::derived_from<Node> T, class... Arguments>
std::unique_ptr<T> make(Arguments&&... arguments) {
    auto node = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    static_cast<Node&>(*node).init();
    return node;
}

}  // namespace engine
