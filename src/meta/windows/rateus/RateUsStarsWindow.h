#pragma once

#include <vector>

#include "meta/windows/rateus/BaseRateUsWindow.h"

namespace Quorlin::Stage {
class Animator;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// A rate-us window whose answer is one of a row of star buttons under `starsRoot`: each star's
/// own animator, its lighting child "playBtnLighting" and its filled child "full" (where the
/// template has one). A tap on a star is the answer: the window locks, records the rating and
/// leaves the rest to `OnStarClick`.
class RateUsStarsWindow : public BaseRateUsWindow {
public:
    int StarCount() const { return static_cast<int>(_stars.size()); }
    /// The star at `index` (0 to 4) gives the rating `index + 1`; ignored once answered.
    void OnStarClick(int index);

    void Bind(Core::Fields& fields) override;

protected:
    struct Star {
        Core::Ref<BaseButton> button;
        Core::Ref<Stage::Node> full;
        Core::Ref<Stage::Animator> animator;
        Core::Ref<Stage::Animator> lighting;
    };

    /// The answer was taken: interaction is locked and the rating recorded; the window fills its stars.
    virtual void OnStarAnswer(int index) = 0;
    /// The stars have filled: interaction is allowed again.
    void AllowAfterFill();

    /// Finds the stars under the root once; the row is kept for every later showing.
    void CollectStars();
    void AttachListeners() override;
    void DetachListeners() override;

    Core::Ref<Stage::Text> _description;
    std::vector<Star> _stars;

private:
    void OnStarButton(Core::Ref<BaseButton> button);

    Core::Ref<Stage::Node> _starsRoot;
};

}  // namespace Quorlin::Game
