#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Animator;
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

using Core::Ref;

/// The gift box of the reward overlays, driven by its animator: its opening clip calls
/// `StartOpening` (the glow comes on) and then `Open`.
class RewardOverlayPresent : public Stage::Component {
    STAGE_COMPONENT(RewardOverlayPresent)

public:
    void StartOpening();
    /// Raises `OnOpened` once per opening; nothing before `StartOpening`.
    void Open();

    Ref<Stage::Animator> Animator() const { return _animator; }
    Core::Event<> OnStartOpening;
    Core::Event<> OnOpened;

    void Bind(Core::Fields& fields) override;
    void OnDisable() override;

private:
    Ref<Stage::Animator> _animator;
    Ref<Stage::Node> _glow;
    bool _startedOpening = false;
};

}  // namespace Quorlin::Game
