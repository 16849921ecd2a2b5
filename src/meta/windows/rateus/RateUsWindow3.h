#pragma once

#include <vector>

#include "meta/windows/rateus/RateUsStarsWindow.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class Node;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The "starsAndDrops" window: the record's reward shown under five stars that play an intro and
/// then glow in turn. The top rating runs the good action, marks the reward as owed in the save
/// and closes; half a second later the rate-us rules hand it out through the reward overlay, and
/// only its end runs the done callback. A player who quits in between gets it at the next start.
class RateUsWindow3 : public RateUsStarsWindow {
    STAGE_COMPONENT(RateUsWindow3)

public:
    static constexpr float RewardDelay = 0.5f;

    void Load(Core::Callback<void()> onDone) override;
    void OnCloseTriggered() override;
    bool IntroPlaying() const { return _introPlaying; }
    /// The reward cells made for this showing.
    const std::vector<Core::Ref<Stage::Node>>& RewardCells() const { return _cells; }

    void Bind(Core::Fields& fields) override;

protected:
    void OnStarAnswer(int index) override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void ClearOnDestroy(bool restart) override;

private:
    void LoadRewardCells();
    void DestroyRewardCells();
    void PlayAll(const char* state);
    Core::Routine Intro();
    Core::Routine HighlightLoop();
    Core::Routine Fill();
    void AfterFill();
    void SetParticleVisible(bool visible);

    Core::Ref<Stage::Node> _starParticle;
    Core::Ref<Stage::Node> _rewardRoot;
    Core::Ref<Stage::Node> _rewardCellTemplate;
    std::vector<Core::Ref<Stage::Node>> _cells;
    bool _introPlaying = false;
    /// Counts the showings: rows that arrive for an earlier one are dropped.
    int _cellsSerial = 0;
    Stage::RoutineHandle _intro;
    Stage::RoutineHandle _highlight;
    Stage::RoutineHandle _fill;
};

}  // namespace Quorlin::Game
