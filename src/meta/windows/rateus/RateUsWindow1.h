#pragma once

#include <vector>

#include "meta/windows/rateus/BaseRateUsWindow.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Animator;
class Node;
class RectTransform;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The "stars" window: five stars that light up in turn until the player taps one; the tapped
/// star and those before it fill, then the answer routine runs. A character peeks in from the side.
class RateUsWindow1 : public BaseRateUsWindow {
    STAGE_COMPONENT(RateUsWindow1)

public:
    static constexpr float CharacterShownX = 147.2f;
    static constexpr float CharacterHiddenX = -400.0f;

    void Load(Core::Callback<void()> onDone) override;
    void OnCloseTriggered() override;
    /// The star at `index` (0 to 4) is the rating minus one.
    void OnStarClick(int index);
    int StarCount() const { return static_cast<int>(_stars.size()); }

    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void ClearOnDestroy(bool restart) override;

private:
    struct Star {
        Core::Ref<BaseButton> button;
        Core::Ref<Stage::Node> full;
        Core::Ref<Stage::Animator> lighting;
        Core::Ref<Stage::Animator> jump;
    };

    void CollectStars();
    void OnStarButton(Core::Ref<BaseButton> button);
    Core::Routine Highlight();
    void AfterFill();
    void KillTweens();

    Core::Ref<Stage::Text> _description;
    Core::Ref<Stage::Node> _starsRoot;
    Core::Ref<Stage::RectTransform> _character;
    std::vector<Star> _stars;
    std::vector<Stage::Tween> _tweens;
    Stage::RoutineHandle _highlight;
};

}  // namespace Quorlin::Game
