#pragma once

#include <vector>

#include "meta/windows/rateus/RateUsStarsWindow.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class RectTransform;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The "stars" window: five stars that light up in turn until the player taps one; the tapped
/// star and those before it fill, then the answer routine runs. A character peeks in from the side.
class RateUsWindow1 : public RateUsStarsWindow {
    STAGE_COMPONENT(RateUsWindow1)

public:
    static constexpr float CharacterShownX = 147.2f;
    static constexpr float CharacterHiddenX = -400.0f;

    void Load(Core::Callback<void()> onDone) override;
    void OnCloseTriggered() override;

    void Bind(Core::Fields& fields) override;

protected:
    void OnStarAnswer(int index) override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void ClearOnDestroy(bool restart) override;

private:
    Core::Routine Highlight();
    void AfterFill();
    void KillTweens();

    Core::Ref<Stage::RectTransform> _character;
    std::vector<Stage::Tween> _tweens;
    Stage::RoutineHandle _highlight;
};

}  // namespace Quorlin::Game
