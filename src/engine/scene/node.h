#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace frellow {

/// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace Anchor

/// While one exists, components that would wake wait; they wake in order when the outermost ends. It lets a builder
/// add components and fill in their fields before any OnCreate runs. Scenes and Build are already inside one.
class Assembly {
public:
    Assembly();
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;
    ~Assembly();
};

/// A place in the tree, with a transform, a rectangle, children and components. Its parent owns it.
///
/// x runs right, y up, and a lower z is nearer the viewer. Under a canvas the world is that canvas, with the origin
/// in the middle of the screen. Setters return the node, so that a layout reads as one sentence.
class Node final : public Object {
public:
    /// A node at the top of the current scene.
    static Node& Create(std::string name);

    ~Node() override;

    const std::string& Name() const { return name_; }
    Node& SetName(std::string name);
    const std::string& Tag() const { return tag_; }
    Node& SetTag(std::string tag);

    /// 0 to 31. Cameras and physics choose what they see by masks of layers. A new child takes its parent's.
    int Layer() const { return layer_; }
    Node& SetLayer(int layer);

    // The tree

    /// Null at the top of a scene.
    Node* Parent() const;
    Node& AddChild(std::string name);

    /// Back to front. The list is live: copy it before a walk that adds, moves or reorders children.
    /// A destroyed child stays in it until the end of the frame.
    const std::vector<Node*>& Children() const { return children_; }

    /// The first node of this name beneath this one, at any depth.
    Node* Find(std::string_view name) const;

    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    enum class Keep { World, Local };

    /// Becomes the last child of `parent`, or with null goes to the top of the current scene.
    /// Keep::World keeps the position, the scale and the angle about z.
    Node& SetParent(Node* parent, Keep keep = Keep::World);

    Node& SetSiblingIndex(int index);
    Node& BringToFront();

    // Life

    bool IsActive() const { return active_; }
    bool IsActiveInTree() const { return activeInTree_; }
    Node& SetActive(bool active);

    /// Destroys the node and all beneath it at the end of the frame. Nothing of it runs or is drawn before that.
    void Destroy();

    /// Makes the closing calls and takes the node out of the tree at once; only its memory waits for the frame's end.
    void DestroyNow();
    void DestroyChildren();

    /// Lets the topmost node above this one, and so this one, outlive scene loads.
    Node& KeepAcrossScenes();

    /// For a topmost node: it and all beneath it go on running while the application is paused.
    Node& SetRunsWhilePaused(bool runs);
    bool RunsWhilePaused() const override;

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// A new child with a T on it.
    template <class T, class... Args>
    T& Spawn(std::string name, Args&&... args) {
        return AddChild(std::move(name)).Add<T>(std::forward<Args>(args)...);
    }

    /// The searches take any base or interface, and pass over what is being destroyed.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = component->IsDoomed() ? nullptr : dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// On this node or the nearest above it.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent_ ? match : parent_->GetInParents<T>();
    }

    /// On this node or beneath it, active or not, in tree order.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (auto child = children_.begin(); !match && child != children_.end(); ++child) {
            match = (*child)->GetInChildren<T>();
        }
        return match;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Transform

    Vec3 LocalPosition() const;
    Node& SetLocalPosition(Vec3 position);
    Vec3 Position() const { return ToWorld().origin; }
    Node& SetPosition(Vec3 position);

    /// Euler angles in degrees, relative to the parent.
    Vec3 Rotation() const { return rotation_; }
    Node& SetRotation(Vec3 degrees);

    /// The rotation about z alone, counter-clockwise.
    float Angle() const { return rotation_.z; }
    Node& SetAngle(float degrees);
    float WorldAngle() const;
    Node& SetWorldAngle(float degrees);

    Vec3 Scale() const { return scale_; }
    Node& SetScale(Vec3 scale);
    Node& SetScale(float scale) { return SetScale(Vec3(scale)); }
    Vec3 WorldScale() const;

    const Affine& ToWorld() const;

    // Rectangle. The anchors span a part of the parent's rectangle; the size is that span plus the size delta, and
    // the pivot, which is the node's origin, lies at the offset from the matching point of the span.

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Node& SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    Node& SetPivot(Vec2 pivot);
    Vec2 Offset() const { return Vec2(offset_); }
    Node& SetOffset(Vec2 offset);
    Vec2 SizeDelta() const { return sizeDelta_; }
    Node& SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    Node& SetSize(Vec2 size);

    /// Puts the pivot at `offset` from one point of the parent, by default its middle.
    Node& Place(Vec2 offset, Vec2 size, Vec2 anchor = Anchor::kCenter);

    /// Fills the parent, or the part of it between the two anchors, less the insets.
    Node& Stretch(Insets insets = {}, Vec2 anchorMin = Anchor::kBottomLeft, Vec2 anchorMax = Anchor::kTopRight);

    Rect LocalRect() const;
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

private:
    friend class Component;
    friend class World;

    explicit Node(std::string name);

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (T* match = component->IsDoomed() ? nullptr : dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const Node* child : children_) child->Collect(found);
    }

    bool CanRunRoutines() const override { return activeInTree_; }
    Component& Attach(std::unique_ptr<Component> component);
    void Link(Node& parent);
    void Unlink();
    void DoomTree();
    void RefreshActivity();
    void MarkActivity(std::vector<Ref<Component>>& affected);
    const Node& Topmost() const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void Invalidate();
    void Resolve() const;

    template <class T>
    Node& Change(T& field, const T& value);

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInTree_ = true;
    bool persistent_ = false;
    bool runsWhilePaused_ = false;
    bool dismantled_ = false;

    Vec3 offset_{};
    Vec3 rotation_{};
    Vec3 scale_{1};
    Vec2 anchorMin_ = Anchor::kCenter;
    Vec2 anchorMax_ = Anchor::kCenter;
    Vec2 pivot_ = Anchor::kCenter;
    Vec2 sizeDelta_{};

    // A stale node has only stale nodes beneath it.
    mutable bool stale_ = true;
    mutable Vec2 size_{};
    mutable Affine toWorld_;
};

}  // namespace frellow
