#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "framework/process/AsyncActionProcess.h"
#include "location/characters/CharacterStand.h"
#include "location/characters/NpcsStorage.h"
#include "stage/scene/Component.h"

namespace Quorlin::Core {
class Process;
}

namespace Quorlin::Game {

class NpcLibItem;
class SceneCharacter;

/// One character slot of the conversation: it borrows the story character from the character
/// store, shows it large in its place, and plays the speaker's emotions. The character becomes
/// visible only once it is loaded; the lease is given back whenever the slot is cleared or set to
/// another character, and when the slot goes.
///
/// The character does not stand under the slot itself: the canvas draws only for its own camera,
/// and the character is the character camera's to draw (into the viewer's picture). It stands on
/// a plain node outside the canvas that keeps the slot's place, size and visibility and faces
/// the viewer.
class DialogCharacter : public Stage::Component, public INpcOwner {
    STAGE_COMPONENT(DialogCharacter)

public:
    /// The scale of the character model in the slot, before the character's own camera scale.
    static constexpr float DialogScale = 1500.0f;

    void SetCharacter(Core::Shared<NpcLibItem> npc, Core::Callback<void()> onPreloaded);
    void Enable(Core::Callback<void()> onEnabled);
    void Disable();
    void SetEmotion(const std::string& emotion, bool force);
    void Clear();

    const Core::Shared<NpcLibItem>& Npc() const { return _npc; }
    const std::string& CurrentEmotion() const { return _currentEmotion; }
    /// Whether the slot holds a borrowed character now.
    bool HoldsCharacter() const;

    /// The node outside the canvas the borrowed character stands on (made with the first lease).
    const Core::Ref<Stage::Node>& Stand() const { return _stand.Node(); }

    std::string NpcOwnerName() const override { return "DialogCharacter"; }
    void Bind(Core::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void StartLoading(Core::Callback<void()> onPreloaded);
    void Preload(Core::ProcessDone done);
    void WaitForEnable(Core::ProcessDone done);
    void TakeCharacter(Core::ProcessDone done);
    void ReleaseLease();
    Core::Ref<Stage::Node> MakeStand();

    float _verticalYPosition = 0;
    float _horizontalYPosition = 0;
    Core::Shared<NpcLibItem> _npc;
    std::string _currentEmotion;
    Core::Shared<Core::Process> _characterLoadingProcess;
    Core::Callback<void()> _onEnabled;
    Core::Callback<void()> _onCharLoaded;
    bool _onceEnabled = false;
    Core::Shared<NpcsStorage::NpcHandler> _npcHandler;
    CharacterStand _stand;
};

}  // namespace Quorlin::Game
