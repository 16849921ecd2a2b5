#pragma once

#include <string_view>

#include "base/Callback.h"
#include "base/Event.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Animator;
}

namespace Quorlin::Game {

/// Plays named animator states for its owner (a window's content, a HUD element) and tells it
/// when the clips reach their marks: the clips call `OnStartShow`, `OnCompleteShow` and
/// `OnCompleteHide`. Without an animator only the events are raised.
class UiTransition : public Stage::Component {
    STAGE_COMPONENT(UiTransition)

public:
    /// Assigned by the owner; raised by the clip marks.
    Core::Callback<void()> OnStartShowing;
    Core::Callback<void()> OnCompleteShowing;
    Core::Callback<void()> OnCompleteHiding;
    Core::Callback<void(Core::Ref<UiTransition>)> OnCompleteHidingWithTransition;

    Core::Event<> OnEnterPreparedState;
    Core::Event<> OnEnterShowState;
    Core::Event<> OnEnterHideState;

    Core::Ref<Stage::Animator> Animator() const { return _animator; }

    void Show(std::string_view stateName);
    void Hide(std::string_view stateName);
    /// Holds the first frame of the state (speed 0).
    void Prepare(std::string_view stateName);

    // Clip marks.
    void OnStartShow();
    void OnCompleteShow();
    void OnCompleteHide();
    void ZeroFrame() {}
    void FirstFrame() {}

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDestroy() override;

protected:
    virtual void RegisterListeners() {}
    virtual void RemoveListeners() {}

private:
    Core::Ref<Stage::Animator> _animator;
};

}  // namespace Quorlin::Game
