/*
 * Turns a row of star buttons into a single rating. The row is collected once from the children of
 * the root, a tap is matched back to its position, and the first valid one locks input, stores the
 * rating and passes control to `OnStarAnswer`. The derived window then plays its fill and calls
 * `AllowAfterFill` to release the locks taken here.
 */
#include "meta/windows/rateus/RateUsStarsWindow.h"

#include "stage/animation/Animator.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

void RateUsStarsWindow::Bind(Core::Fields& fields) {
    BaseRateUsWindow::Bind(fields);
    FIELDS(fields, _description, _starsRoot);
}

void RateUsStarsWindow::CollectStars() {
    if (!_stars.empty() || !_starsRoot) return;
    for (std::size_t i = 0; i < _starsRoot->ChildCount(); ++i) {
        auto child = _starsRoot->Child(i);
        auto button = child->GetComponent<BaseButton>();
        // Children without a button are skipped, so an index counts stars and not children: with a
        // label as child 0, star 0 is child 1.
        if (!button) continue;
        Star star{button, child->Find("full"), child->GetComponent<Stage::Animator>(), {}};
        if (auto lighting = child->Find("playBtnLighting")) star.lighting = lighting->GetComponent<Stage::Animator>();
        _stars.push_back(star);
    }
}

void RateUsStarsWindow::AttachListeners() {
    // Listeners need the row, and a repeated call costs nothing once it is filled.
    CollectStars();
    for (auto& star : _stars) star.button->AddClickListener(this, &RateUsStarsWindow::OnStarButton);
    BaseRateUsWindow::AttachListeners();
}

void RateUsStarsWindow::DetachListeners() {
    for (auto& star : _stars)
        if (star.button) star.button->RemoveClickListener(this, &RateUsStarsWindow::OnStarButton);
    BaseRateUsWindow::DetachListeners();
}

void RateUsStarsWindow::OnStarButton(Core::Ref<BaseButton> button) {
    for (std::size_t i = 0; i < _stars.size(); ++i)
        if (_stars[i].button.Get() == button.Get()) OnStarClick(static_cast<int>(i));
}

void RateUsStarsWindow::OnStarClick(int index) {
    if (_onRateClicked || index < 0 || index >= StarCount()) return;
    LockInteraction();
    LockHiderClick();
    // Set before `OnStarAnswer`, so loops that watch the flag stop and further taps are ignored.
    // Index 3 gives rating 4.
    _onRateClicked = true;
    _currentRate = index + 1;
    LogRate(_currentRate);
    OnStarAnswer(index);
}

void RateUsStarsWindow::AllowAfterFill() {
    AllowInteraction();
    AllowHiderClick();
}

}  // namespace Quorlin::Game
