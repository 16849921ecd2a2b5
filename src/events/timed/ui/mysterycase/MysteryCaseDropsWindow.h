#pragma once

#include <vector>

#include "base/Ref.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Node;
class ScrollRect;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

using Core::Ref;

class BaseButton;
class DummyButton;
class MysteryCaseDropItem;
class MysteryCaseEventController;
struct UIDropData;

/// What the mystery case's side windows share: their explanation, the row of the rewards the game
/// has collected with its two arrows, and the event they speak for.
class MysteryCaseDropsWindow : public Window {
public:
    void Bind(Core::Fields& fields) override;

protected:
    /// Takes the player's mystery case; none without a player.
    void TakeController();
    /// Fills the row anew with the game's rewards, crossed out or not; once laid out it shows its start.
    void SetDrops(bool crossed);
    /// Destroys the row's views; a fill still on its way is dropped.
    void ClearDrops();
    /// The arrows' listeners, wired by the windows' AttachListeners and DetachListeners.
    void AttachRowListeners();
    void DetachRowListeners();

    Ref<Stage::Text> _description;
    Ref<MysteryCaseEventController> _controller;

private:
    void FillDrops(const std::vector<UIDropData>& rows, bool crossed);
    void OnLeftArrClick(Ref<BaseButton> button);
    void OnRightArrClick(Ref<BaseButton> button);

    Ref<MysteryCaseDropItem> _dropItem;
    Ref<Stage::ScrollRect> _scrollRect;
    Ref<Stage::Node> _layout;
    Ref<DummyButton> _leftArrowBtn, _rightArrowBtn;
    std::vector<Ref<MysteryCaseDropItem>> _drops;
    float _scrollStep = 0.0f;
    /// Bumped by every fill and clearing: picture loads answering an earlier fill are dropped.
    int _dropsFill = 0;
};

}  // namespace Quorlin::Game
