#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "stage/scene/Component.h"
#include "stage/scene/ComponentCast.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {

class Scene;

/// A scene object: a name, a 3D transform, ordered children, an active flag, a layer and
/// components. Parents own their children and scenes own their roots.
class Node final : public Core::Object {
public:
    /// A new active node under `parent`, or a root of the main scene when `parent` is empty.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});
    /// A new root node of the given scene.
    static Ref<Node> Create(std::string name, Scene& scene);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Hierarchy
    Ref<Node> Parent() const;
    /// The parent as a plain pointer, for the walks up the tree that run every frame (a `Ref` is
    /// made and dropped at each step otherwise). Valid for the length of the call only.
    const Node* ParentNode() const { return _parent; }
    /// Moves the node under `parent` (a root of its scene when empty), last among its siblings.
    /// With `keepWorldPosition` the world position, rotation and scale stay as they were.
    /// Refused (logged) for a parent inside the node's own subtree.
    void SetParent(Ref<Node> parent, bool keepWorldPosition = true);
    /// Children still marked for release count until the end of the frame.
    std::size_t ChildCount() const { return _children.size(); }
    Ref<Node> Child(std::size_t index) const;
    std::span<const Shared<Node>> Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A descendant by a relative path of names, "frame/title"; empty when none. "" is this node.
    Ref<Node> Find(std::string_view path) const;
    /// The first descendant with the name, depth first.
    Ref<Node> FindDeep(std::string_view name) const;
    /// Names from the scene root to this node joined with "/".
    std::string Path() const;
    /// The path from `ancestor` down to this node ("" for the ancestor itself).
    std::string PathFrom(const Node& ancestor) const;
    bool IsDescendantOf(const Node& ancestor) const;
    Scene& GetScene() const { return *_scene; }

    // Activity and layer
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs created/enable or disable hooks in the subtree, synchronously.
    void SetActive(bool active);
    int Layer() const { return _layer; }
    void SetLayer(int layer, bool recursive = false);

    // Transform. Rotations are quaternions; Euler angles are in degrees, each in [0, 360).
    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 position);
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(glm::quat rotation);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 scale);
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const;
    void SetRotation(glm::quat rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const;
    const glm::mat4& LocalToWorld() const;
    /// The inverse of LocalToWorld; a zero scale gives a finite matrix (that axis maps to 0).
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    /// Changes whenever this node's world transform may have changed.
    std::uint64_t TransformVersion() const;

    // Components
    template <class T>
    Ref<T> AddComponent() {
        auto component = Core::MakeShared<T>();
        Attach(component, HooksOf<T>());
        return Ref<T>(component);
    }
    /// By registered type name; empty (and logged) when the name is unknown.
    Ref<Component> AddComponent(std::string_view typeName);
    template <class T>
    Ref<T> GetComponent() const {
        for (auto& c : _components)
            if (auto* typed = ComponentCast<T>(c.Get()); typed && !c->IsDestroyed()) return Ref<T>(typed);
        return {};
    }
    /// The first live component whose registered type name is `typeName`.
    Ref<Component> GetComponent(std::string_view typeName) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        for (auto& c : _components)
            if (auto* typed = ComponentCast<T>(c.Get()); typed && !c->IsDestroyed()) found.emplace_back(typed);
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return {};
        if (auto self = GetComponent<T>()) return self;
        for (auto& child : _children)
            if (auto found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Node* node = this; node; node = node->_parent)
            if (auto found = node->GetComponent<T>()) return found;
        return {};
    }
    std::span<const Shared<Component>> Components() const { return _components; }

    /// Tells the components that ask for it (OnRectChanged) that the node's rectangle changed.
    void NotifyRectChanged();

    // Tween shortcuts: owned and targeted by this node, so they end with it and
    // Tweens::KillTarget(node) stops them. Start values are read when the tween starts.
    Tween DOMove(glm::vec3 to, float duration, bool snapping = false);
    Tween DOMoveX(float to, float duration, bool snapping = false);
    Tween DOMoveY(float to, float duration, bool snapping = false);
    Tween DOMoveZ(float to, float duration, bool snapping = false);
    Tween DOLocalMove(glm::vec3 to, float duration, bool snapping = false);
    Tween DOLocalMoveX(float to, float duration, bool snapping = false);
    Tween DOLocalMoveY(float to, float duration, bool snapping = false);
    Tween DOLocalMoveZ(float to, float duration, bool snapping = false);
    Tween DOScale(glm::vec3 to, float duration);
    Tween DOScale(float to, float duration);
    Tween DOScaleX(float to, float duration);
    Tween DOScaleY(float to, float duration);
    Tween DOScaleZ(float to, float duration);
    /// Euler degrees of the world rotation, the short way round unless `mode` says otherwise.
    Tween DORotate(glm::vec3 to, float duration, RotateMode mode = RotateMode::Fast);
    Tween DOLocalRotate(glm::vec3 to, float duration, RotateMode mode = RotateMode::Fast);
    Tween DOLocalRotateQuaternion(glm::quat to, float duration);
    Tween DOPunchScale(glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween DOPunchPosition(glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween DOJump(glm::vec3 to, float power, int jumps, float duration, bool snapping = false);
    Tween DOLocalJump(glm::vec3 to, float power, int jumps, float duration, bool snapping = false);
    Tween DOPath(std::vector<glm::vec3> points, float duration, PathType type = PathType::Linear, int resolution = 10);
    Tween DOLocalPath(std::vector<glm::vec3> points, float duration, PathType type = PathType::Linear,
                      int resolution = 10);

    // Life
    /// Marks the node and its subtree: disable and destroy hooks run now, routines stop, and
    /// memory goes at the end of the frame. Harmless when called again.
    void Destroy();
    bool IsDestroyed() const { return IsGone(); }
    /// A deep copy under `parent` (a root of this node's scene when empty) with components copied
    /// through their fields; references that point inside the copied subtree are remapped to the
    /// copy. Hooks of the copy run as for any new node.
    Ref<Node> Clone(Ref<Node> parent = {}) const;

    Node(std::string name, Scene* scene);  // use Create
    ~Node() override;

private:
    friend class Scene;
    friend class World;
    friend class Component;
    friend struct SceneDetail;

    void Attach(Shared<Component> component, std::uint32_t hooks);
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto& c : GetComponents<T>()) found.push_back(c);
        for (auto& child : _children) child->CollectInChildren<T>(found, includeInactive);
    }
    void MarkTransformDirty();
    void UpdateWorld() const;

    std::string _name;
    Scene* _scene = nullptr;
    Node* _parent = nullptr;
    std::vector<Shared<Node>> _children;
    std::vector<Shared<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    int _layer = 0;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::mat4 _worldToLocal{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool _worldDirty = true;
    mutable std::uint64_t _transformVersion = 1;
};

}  // namespace Quorlin::Stage
