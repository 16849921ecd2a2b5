/*
 * Implements the scene tree: ownership of children, activity, transforms and the attaching of
 * components. A change of activity goes through SceneDetail::UpdateActivity, which sets the flags
 * of the whole subtree first and then runs hooks over copied lists, since a hook may change the
 * tree. Transform setters only mark the subtree dirty; UpdateWorld computes the matrices,
 * ancestors first, when one is next read. SceneDetail::SetParentRaw moves a node between lists of
 * children or roots and leaves transform and activity to its caller.
 */
#include "stage/scene/Node.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "base/Log.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Parenting.h"
#include "stage/scene/SceneDetail.h"
#include "stage/scene/World.h"

namespace Quorlin::Stage {
namespace {

std::uint64_t NextTransformVersion() {
    static std::uint64_t version = 1;
    // The first value handed out is 2, which differs from the 1 a node starts with. All nodes
    // share the counter, so a version is not given out twice.
    return ++version;
}

// A zero scale gives 0 instead of infinity, which keeps the inverse matrix finite.
float SafeInverse(float value) { return value == 0.0f ? 0.0f : 1.0f / value; }

// a x b, each term summed in the order glm's product sums it (the same result to the bit), in
// plain arithmetic the compiler keeps inline.
glm::mat4 NodeMatrixProduct(const glm::mat4& a, const glm::mat4& b) {
    glm::mat4 product;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            product[c][r] = a[0][r] * b[c][0] + a[1][r] * b[c][1] + a[2][r] * b[c][2] + a[3][r] * b[c][3];
    return product;
}

float Wrap360(float degrees) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below. A tiny negative such as
    // -0.000001 rounds to exactly 360 when 360 is added, and the last test turns that into 0.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    if (wrapped >= 360.0f) wrapped = 0;
    return wrapped;
}

glm::vec3 ToEuler(glm::quat q) {
    glm::vec3 d = glm::degrees(glm::eulerAngles(q));
    return {Wrap360(d.x), Wrap360(d.y), Wrap360(d.z)};
}

}  // namespace

// Hook walks ------------------------------------------------------------------------------

void SceneDetail::SetHierarchyFlags(Node& node, bool parentActive) {
    // Runs no hooks, so by the time the first one runs the flags agree throughout the subtree.
    node._activeInHierarchy = parentActive && node._activeSelf;
    for (auto& child : node._children) SetHierarchyFlags(*child, node._activeInHierarchy);
}

void SceneDetail::UpdateActivity(Node& node) {
    bool parentActive = !node._parent || node._parent->_activeInHierarchy;
    bool now = parentActive && node._activeSelf;
    // Covers a node switched on or off under an inactive parent: its effective state stays false,
    // and so does that of everything below it.
    if (now == node._activeInHierarchy) return;
    SetHierarchyFlags(node, parentActive);
    if (now)
        Activate(node);
    else
        Deactivate(node);
}

void SceneDetail::Activate(Node& node) {
    if (!node._activeInHierarchy || node.IsGone()) return;
    // Copied because a hook may add components and move the vector's storage. One added meanwhile
    // is awakened by Attach, so the copy need not contain it.
    std::vector<Component*> components;
    for (auto& c : node._components) components.push_back(c.Get());
    for (auto* c : components) {
        // Tested again for each component, since the hook before it may have deactivated or
        // destroyed the node.
        if (!node._activeInHierarchy || node.IsGone()) return;
        Awaken(*c);
    }
    std::vector<Node*> children;
    for (auto& child : node._children) children.push_back(child.Get());
    // A hook may have moved the child under another parent, in which case this walk leaves it
    // alone.
    for (auto* child : children)
        if (child->_parent == &node) Activate(*child);
}

void SceneDetail::Deactivate(Node& node) {
    if (node._activeInHierarchy) return;
    std::vector<Component*> components;
    for (auto& c : node._components) components.push_back(c.Get());
    for (auto* c : components) {
        // A disable hook may switch the node back on; the rest of the walk is then out of date.
        if (node._activeInHierarchy) return;
        // Routines stop even on a component that was never enabled, which gets no OnDisable.
        StopRoutines(*c);
        if (!c->_enabledCalled) continue;
        // Cleared before the hook runs, so a nested walk started from OnDisable does not call it a
        // second time.
        c->_enabledCalled = false;
        Core::Log::Guard([c] { c->OnDisable(); });
    }
    std::vector<Node*> children;
    for (auto& child : node._children) children.push_back(child.Get());
    for (auto* child : children)
        if (child->_parent == &node) Deactivate(*child);
}

namespace {

std::uint64_t& Parenting() {
    static std::uint64_t version = 1;
    return version;
}

}  // namespace

std::uint64_t ParentingVersion() { return Parenting(); }

void SceneDetail::SetParentRaw(Node& node, Node* parent, Scene* scene, int index) {
    // A change of order under the same parent keeps the version.
    if (parent != node._parent) ++Parenting();
    // The node must be in the list of its current parent, or of its scene when it is a root.
    auto& from = node._parent ? node._parent->_children : node._scene->_roots;
    auto it = std::find_if(from.begin(), from.end(), [&node](auto& s) { return s.Get() == &node; });
    // Holds the node while it is in neither list; otherwise the erase could drop its last owner.
    Shared<Node> keep = *it;
    from.erase(it);
    auto& to = parent ? parent->_children : scene->_roots;
    // The index counts after the removal: moving A to 1 in A, B, C gives B, A, C. A negative index
    // appends, and one past the end is cut to the end.
    std::size_t at = index < 0 ? to.size() : std::min<std::size_t>(static_cast<std::size_t>(index), to.size());
    to.insert(to.begin() + static_cast<std::ptrdiff_t>(at), std::move(keep));
    node._parent = parent;
    if (node._scene != scene) {
        std::vector<Node*> subtree{&node};
        // The list grows while it is walked, so it goes by index: push_back may invalidate
        // iterators.
        for (std::size_t i = 0; i < subtree.size(); ++i) {
            subtree[i]->_scene = scene;
            for (auto& child : subtree[i]->_children) subtree.push_back(child.Get());
        }
    }
}

// Node ------------------------------------------------------------------------------------

Node::Node(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene) {}

Node::~Node() {
    // Components and children can outlive the node through other owners, so their pointers back to
    // it are cleared.
    for (auto& c : _components) {
        c->_node = nullptr;
        c->MarkGone();
    }
    for (auto& child : _children) child->_parent = nullptr;
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    if (auto* p = parent.Get()) {
        auto node = Core::MakeShared<Node>(std::move(name), p->_scene);
        node->_parent = p;
        // Taken from the parent so that components attached under an inactive parent are not
        // awakened.
        node->_activeInHierarchy = p->_activeInHierarchy;
        // A child made under a destroyed parent starts out destroyed as well.
        if (p->IsGone()) node->MarkGone();
        p->_children.push_back(node);
        return node;
    }
    return Create(std::move(name), World::Instance().MainScene());
}

Ref<Node> Node::Create(std::string name, Scene& scene) {
    auto node = Core::MakeShared<Node>(std::move(name), &scene);
    scene._roots.push_back(node);
    return node;
}

Ref<Node> Node::Parent() const { return _parent ? Ref<Node>(_parent) : Ref<Node>(); }

void Node::SetParent(Ref<Node> parent, bool keepWorldPosition) {
    Node* target = parent.Get();
    // Passing the current parent does nothing, but an empty parent on a root goes on and moves it
    // last among the roots.
    if (target == _parent && target) return;
    if (target && (target == this || target->IsDescendantOf(*this))) {
        Core::Log::Error("'{}' cannot become a child of its own descendant '{}'", _name, target->_name);
        return;
    }
    if (IsGone() || (target && target->IsGone())) return;
    // Read before the move, since afterwards they would be worked out from the new parent.
    glm::vec3 position = Position(), scale = LossyScale();
    glm::quat rotation = Rotation();
    SceneDetail::SetParentRaw(*this, target, target ? target->_scene : _scene, -1);
    _worldDirty = false;  // force the walk below
    MarkTransformDirty();
    if (keepWorldPosition) {
        SetPosition(position);
        SetRotation(rotation);
        glm::vec3 parentScale = target ? target->LossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent of scale 2 gives a local 3. An axis on which the parent's
        // scale is 0 cannot be divided and gets 1.
        for (int i = 0; i < 3; ++i) _localScale[i] = parentScale[i] == 0 ? 1.0f : scale[i] / parentScale[i];
        MarkTransformDirty();
    }
    // Comes last so that the hooks it runs see the final place and transform.
    SceneDetail::UpdateActivity(*this);
}

Ref<Node> Node::Child(std::size_t index) const {
    return index < _children.size() ? Ref<Node>(_children[index]) : Ref<Node>();
}

int Node::SiblingIndex() const {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Get() == this) return static_cast<int>(i);
    return -1;
}

// Clamped because SetParentRaw reads a negative index as "append": -3 means first here, not last.
void Node::SetSiblingIndex(int index) { SceneDetail::SetParentRaw(*this, _parent, _scene, std::max(0, index)); }

void Node::SetAsLastSibling() { SceneDetail::SetParentRaw(*this, _parent, _scene, -1); }

Ref<Node> Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts and "." stay on the same node, so "a//b" and "./a/b" both mean "a/b".
        if (part.empty() || part == ".") continue;
        const Node* next = nullptr;
        for (auto& child : node->_children)
            if (!child->IsGone() && child->_name == part) {
                // The first match is final: if it lacks the rest of the path, a later sibling of
                // the same name is not tried.
                next = child.Get();
                break;
            }
        node = next;
    }
    return node ? Ref<Node>(const_cast<Node*>(node)) : Ref<Node>();
}

Ref<Node> Node::FindDeep(std::string_view name) const {
    for (auto& child : _children) {
        if (child->IsGone()) continue;
        if (child->_name == name) return child;
        // Searches the whole subtree of one child before looking at the next sibling's name.
        if (auto found = child->FindDeep(name)) return found;
    }
    return {};
}

std::string Node::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

std::string Node::PathFrom(const Node& ancestor) const {
    if (this == &ancestor || !_parent) return {};
    // For title in scene/ui/title, counted from scene, the call for ui finds nothing above it and
    // returns "ui", which makes "ui/title" here.
    std::string above = _parent->PathFrom(ancestor);
    return above.empty() ? _name : above + "/" + _name;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
    for (const Node* n = _parent; n; n = n->_parent)
        if (n == &ancestor) return true;
    return false;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // A destroyed node keeps the new flag but runs no hooks.
    if (IsGone()) return;
    SceneDetail::UpdateActivity(*this);
}

void Node::SetLayer(int layer, bool recursive) {
    _layer = layer;
    if (recursive)
        for (auto& child : _children) child->SetLayer(layer, true);
}

// Transform -------------------------------------------------------------------------------

void Node::SetLocalPosition(glm::vec3 position) {
    _localPosition = position;
    MarkTransformDirty();
}

void Node::SetLocalRotation(glm::quat rotation) {
    // UpdateWorld inverts the rotation by transposing its matrix, which holds only for a unit
    // quaternion.
    _localRotation = glm::normalize(rotation);
    MarkTransformDirty();
}

glm::vec3 Node::LocalEulerAngles() const { return ToEuler(_localRotation); }
void Node::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(glm::quat(glm::radians(degrees))); }

void Node::SetLocalScale(glm::vec3 scale) {
    _localScale = scale;
    MarkTransformDirty();
}

glm::vec3 Node::Position() const {
    UpdateWorld();
    return glm::vec3(_localToWorld[3]);
}

void Node::SetPosition(glm::vec3 position) {
    // The parent's inverse takes the world point into the parent's space: with an unrotated,
    // unscaled parent at x = 10, world 12 becomes local 2.
    SetLocalPosition(_parent ? glm::vec3(_parent->WorldToLocal() * glm::vec4(position, 1.0f)) : position);
}

glm::quat Node::Rotation() const {
    UpdateWorld();
    return _worldRotation;
}

void Node::SetRotation(glm::quat rotation) {
    // World rotation is parent times local, so the parent's inverse has to be multiplied on the
    // left.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

glm::vec3 Node::EulerAngles() const { return ToEuler(Rotation()); }
void Node::SetEulerAngles(glm::vec3 degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

// Multiplies scales axis by axis up the tree and ignores rotations, so under a rotated, unevenly
// scaled parent it only approximates the real scale.
glm::vec3 Node::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

const glm::mat4& Node::LocalToWorld() const {
    UpdateWorld();
    return _localToWorld;
}

glm::mat4 Node::WorldToLocal() const {
    UpdateWorld();
    return _worldToLocal;
}

glm::vec3 Node::TransformPoint(glm::vec3 local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f)); }

glm::vec3 Node::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

std::uint64_t Node::TransformVersion() const {
    // Clears the dirty flag, without which the next change would return early in
    // MarkTransformDirty and leave the version as the caller last saw it.
    UpdateWorld();
    return _transformVersion;
}

void Node::MarkTransformDirty() {
    if (_worldDirty) return;  // a dirty node's subtree is dirty already
    _worldDirty = true;
    _transformVersion = NextTransformVersion();
    for (auto& child : _children) child->MarkTransformDirty();
}

void Node::UpdateWorld() const {
    if (!_worldDirty) return;
    // Translation x rotation x scale, and its inverse (inverse scale x transposed rotation x the
    // opposite translation), written out: the products of the full matrices add and multiply
    // nothing but zeros and ones beyond these terms, and a tweened node is placed every frame.
    const glm::mat3 rotation = glm::mat3_cast(_localRotation);
    const glm::vec3 inverseScale(SafeInverse(_localScale.x), SafeInverse(_localScale.y), SafeInverse(_localScale.z));
    glm::mat4 local(1.0f), inverse(1.0f);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            local[c][r] = rotation[c][r] * _localScale[c];
            inverse[c][r] = inverseScale[r] * rotation[r][c];
        }
    // With position 10 and scale 2 on x, local 1 lands at 1 x 2 + 10 = 12. The inverse has scale
    // 0.5 and translation -5, so 12 x 0.5 - 5 gives 1 again.
    local[3] = glm::vec4(_localPosition, 1.0f);
    // In the order the product sums its terms, so that the result is the same to the bit.
    for (int r = 0; r < 3; ++r)
        inverse[3][r] =
            inverse[0][r] * -_localPosition.x + inverse[1][r] * -_localPosition.y + inverse[2][r] * -_localPosition.z;
    if (_parent) {
        // Cleans the ancestors first, so a clean node has no dirty ancestor; the early return in
        // MarkTransformDirty relies on that.
        _parent->UpdateWorld();
        _localToWorld = NodeMatrixProduct(_parent->_localToWorld, local);
        // The inverse of a product reverses its order: the parent's inverse applies first, then
        // this node's.
        _worldToLocal = NodeMatrixProduct(inverse, _parent->_worldToLocal);
        _worldRotation = _parent->_worldRotation * _localRotation;
    } else {
        _localToWorld = local;
        _worldToLocal = inverse;
        _worldRotation = _localRotation;
    }
    _worldDirty = false;
}

// Components ------------------------------------------------------------------------------

void Node::Attach(Shared<Component> component, std::uint32_t hooks) {
    // Refers to the component itself, so it stays usable after the pointer is moved into the list.
    auto& c = *component;
    c._node = this;
    c._hooks = hooks;
    _components.push_back(std::move(component));
    // On a destroyed node the component is kept but marked gone, without being registered or
    // awakened.
    if (IsGone()) {
        c.MarkGone();
        return;
    }
    SceneDetail::Register(c);
    if (_activeInHierarchy) SceneDetail::Awaken(c);
}

Ref<Component> Node::AddComponent(std::string_view typeName) {
    auto* entry = ComponentRegistry::Instance().Find(typeName);
    if (!entry) {
        Core::Log::Error("unknown component type '{}'", typeName);
        return {};
    }
    auto component = entry->create();
    // Taken before the pointer is moved away in the next call.
    Ref<Component> result(component);
    Attach(std::move(component), entry->hooks);
    return result;
}

Ref<Component> Node::GetComponent(std::string_view typeName) const {
    for (auto& c : _components)
        if (!c->IsDestroyed() && c->TypeName() == typeName) return c;
    return {};
}

void Node::NotifyRectChanged() {
    // Collected first because a hook may add components, then tested again before each call
    // because an earlier hook may have disabled or destroyed a later target.
    std::vector<Component*> targets;
    for (auto& c : _components)
        if ((c->_hooks & HookRectChanged) && c->_enabledCalled && !c->IsGone()) targets.push_back(c.Get());
    for (auto* c : targets)
        if (c->_enabledCalled && !c->IsGone()) Core::Log::Guard([c] { c->OnRectChanged(); });
}

void Node::Destroy() { SceneDetail::DestroyNode(*this); }

}  // namespace Quorlin::Stage
