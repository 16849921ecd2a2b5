#pragma once

#include "shell/hud/transitions/OverlayTransition.h"

namespace Quorlin::Game {

/// The transitions of the chapter-complete, decor and return rewards: the show lifts the
/// location's curtain and is complete at once; the hide is complete at once.
class CurtainRewardTransition : public OverlayTransition {
public:
    void Show() override;
    void Hide() override { OnCompleteHide(); }
};

class ChapterCompleteTransition : public CurtainRewardTransition {
    STAGE_COMPONENT(ChapterCompleteTransition)
};
class DecorRewardTransition : public CurtainRewardTransition {
    STAGE_COMPONENT(DecorRewardTransition)
};
class ReturnRewardTransition : public CurtainRewardTransition {
    STAGE_COMPONENT(ReturnRewardTransition)
};

}  // namespace Quorlin::Game
