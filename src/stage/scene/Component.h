#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Handle.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "base/fields/Fields.h"

namespace Quorlin::Stage {

using Core::Ref;
using Core::Routine;
using Core::Shared;

class Node;
struct SceneDetail;

/// A started routine; stopping it through a handle whose routine has ended is harmless.
using RoutineHandle = Core::Handle<struct RoutineTag>;

/// Which hooks a component type overrides, so the scene calls only those.
enum HookBits : std::uint32_t {
    HookUpdate = 1u << 0,
    HookLateUpdate = 1u << 1,
    HookEndOfFrame = 1u << 2,
    HookRectChanged = 1u << 3,
    HookPause = 1u << 4,
    HookFocus = 1u << 5,
    HookQuit = 1u << 6,
    HookStart = 1u << 7,
};

/// Behaviour attached to a node. The node owns it; Destroy marks it and memory goes at the end
/// of the frame. Hooks are public so the scene can tell which ones a type overrides; game code
/// never calls them. An exception from a hook is logged and the frame goes on.
class Component : public Core::Object {
public:
    Component() = default;
    ~Component() override = default;

    /// The node this component lives on; valid for as long as the component.
    Node& GetNode() const;
    Ref<Node> NodeRef() const;
    const std::string& Name() const;  // the node's name

    bool Enabled() const { return _enabled; }
    /// Disabling calls OnDisable (when it was enabled on an active node); routines keep running.
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;
    /// Marks the component (OnDisable and OnDestroy run now); memory goes at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return IsGone(); }

    /// Starts a routine owned by this component: its first step runs inside this call, and it
    /// ends when the component goes or its node is deactivated. On a component that is not
    /// active it does nothing and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops a routine of this component; harmless for ended routines, also from inside it.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// The registered type name (as written in templates).
    virtual std::string_view TypeName() const = 0;
    /// The fields a template sets and a clone copies. Call the base first.
    virtual void Bind(Core::Fields& fields) { (void)fields; }

    // Hooks, called by the scene.
    virtual void OnCreated() {}  ///< at instantiation or first activation, synchronously
    virtual void OnStart() {}    ///< before the first update after creation
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnRectChanged() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool paused) { (void)paused; }
    virtual void OnFocus(bool focused) { (void)focused; }
    virtual void OnQuit() {}
    /// After a template, a clone or an animation clip wrote fields through Bind.
    virtual void OnFieldsChanged() {}
    /// Whenever SetEnabled changes the flag, on an active node or not (OnEnable and OnDisable
    /// follow only on an active node).
    virtual void OnEnabledChanged() {}

private:
    friend class Node;
    friend class World;
    friend struct SceneDetail;
    Node* _node = nullptr;
    std::uint32_t _hooks = 0;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _startQueued = false;
    bool _enabledCalled = false;
};

/// Hook bits that T overrides; computed where T's type is known (AddComponent, the registry).
template <class T>
constexpr std::uint32_t HooksOf() {
    std::uint32_t bits = 0;
    if (!std::is_same_v<decltype(&T::OnUpdate), decltype(&Component::OnUpdate)>) bits |= HookUpdate;
    if (!std::is_same_v<decltype(&T::OnLateUpdate), decltype(&Component::OnLateUpdate)>) bits |= HookLateUpdate;
    if (!std::is_same_v<decltype(&T::OnEndOfFrame), decltype(&Component::OnEndOfFrame)>) bits |= HookEndOfFrame;
    if (!std::is_same_v<decltype(&T::OnRectChanged), decltype(&Component::OnRectChanged)>) bits |= HookRectChanged;
    if (!std::is_same_v<decltype(&T::OnPause), decltype(&Component::OnPause)>) bits |= HookPause;
    if (!std::is_same_v<decltype(&T::OnFocus), decltype(&Component::OnFocus)>) bits |= HookFocus;
    if (!std::is_same_v<decltype(&T::OnQuit), decltype(&Component::OnQuit)>) bits |= HookQuit;
    if (!std::is_same_v<decltype(&T::OnStart), decltype(&Component::OnStart)>) bits |= HookStart;
    return bits;
}

/// What kind of asset a text field names, so the checkers can refuse a missing one.
/// `InlineStates` is a state list written in the field itself; the clips it names are checked.
enum class AssetKind { Sprite, Clip, Sound, Template, States, Font, InlineStates };

/// A Fields visitor that wants to know which fields must be set and which name assets.
class FieldHintSink {
public:
    virtual ~FieldHintSink() = default;
    virtual void Require(std::string_view key) = 0;
    virtual void Asset(std::string_view key, AssetKind kind) = 0;
};

/// Tells a checking visitor that `key` must be bound; other visitors ignore it.
inline void MarkRequired(Core::Fields& fields, std::string_view key) {
    if (auto* sink = dynamic_cast<FieldHintSink*>(&fields)) sink->Require(key);
}
/// Tells a checking visitor that the text field `key` names an asset. Without the mark, keys
/// named "sprite", "sound", "clip" or ending so ("iconSprite") count as such.
inline void MarkAsset(Core::Fields& fields, std::string_view key, AssetKind kind) {
    if (auto* sink = dynamic_cast<FieldHintSink*>(&fields)) sink->Asset(key, kind);
}

}  // namespace Quorlin::Stage

/// Inside a component class: STAGE_COMPONENT(QuestionWindow) names its type for templates.
/// Register it once in a source file with STAGE_REGISTER(QuestionWindow) (see ComponentRegistry.h).
/// StaticTypeName is read only where a type is registered or named, so a component local to one
/// file often leaves it unused.
#define STAGE_COMPONENT(Type)                                                  \
public:                                                                        \
    [[maybe_unused]] static constexpr std::string_view StaticTypeName = #Type; \
    std::string_view TypeName() const override { return #Type; }               \
                                                                               \
private:

#define STAGE_REQUIRED_ONE(fields, member)                                      \
    ::Quorlin::Core::Field(fields, ::Quorlin::Core::FieldKey(#member), member); \
    ::Quorlin::Stage::MarkRequired(fields, ::Quorlin::Core::FieldKey(#member));
/// REQUIRED(fields, _question, _yes) in Bind: like FIELDS, and the template checker refuses an
/// instance that leaves one of them unset.
#define REQUIRED(fields, ...)                                    \
    do {                                                         \
        LUMORA_FOR_EACH(STAGE_REQUIRED_ONE, fields, __VA_ARGS__) \
    } while (false)
