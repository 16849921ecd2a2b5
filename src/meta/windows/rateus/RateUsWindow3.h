#pragma once

#include <vector>

#include "meta/windows/rateus/BaseRateUsWindow.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Animator;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class Drops;

/// The "starsAndDrops" window: the record's reward shown under five stars that play an intro and
/// then glow in turn. The top rating runs the good action and closes; half a second later the
/// reward overlay credits the reward and only its end runs the done callback.
class RateUsWindow3 : public BaseRateUsWindow {
    STAGE_COMPONENT(RateUsWindow3)

public:
    static constexpr float RewardDelay = 0.5f;

    void Load(Core::Callback<void()> onDone) override;
    void OnCloseTriggered() override;
    void OnStarClick(int index);
    bool IntroPlaying() const { return _introPlaying; }
    /// The reward cells made for this showing.
    const std::vector<Core::Ref<Stage::Node>>& RewardCells() const { return _cells; }

    void Bind(Core::Fields& fields) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void ClearOnDestroy(bool restart) override;

private:
    struct Star {
        Core::Ref<BaseButton> button;
        Core::Ref<Stage::Animator> animator;
        Core::Ref<Stage::Animator> lighting;
    };

    void CollectStars();
    void OnStarButton(Core::Ref<BaseButton> button);
    void LoadRewardCells();
    void DestroyRewardCells();
    void PlayAll(const char* state);
    Core::Routine Intro();
    Core::Routine HighlightLoop();
    Core::Routine Fill();
    void AfterFill();
    static void ShowReward(const Drops& reward, Core::Callback<void()> done);
    void SetParticleVisible(bool visible);

    Core::Ref<Stage::Text> _description;
    Core::Ref<Stage::Node> _starsRoot;
    Core::Ref<Stage::Node> _starParticle;
    Core::Ref<Stage::Node> _rewardRoot;
    Core::Ref<Stage::Node> _rewardCellTemplate;
    std::vector<Star> _stars;
    std::vector<Core::Ref<Stage::Node>> _cells;
    bool _introPlaying = false;
    /// Counts the showings: rows that arrive for an earlier one are dropped.
    int _cellsSerial = 0;
    Stage::RoutineHandle _intro;
    Stage::RoutineHandle _highlight;
    Stage::RoutineHandle _fill;
};

}  // namespace Quorlin::Game
