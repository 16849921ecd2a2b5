#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class Node;
class ScrollRect;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

using Core::Ref;
using Core::Shared;

class BaseButton;
class DummyButton;
class MysteryCaseDropItem;
class MysteryCaseEventController;
class SimpleTextButton;
struct UIDropData;

/// Asks a player who leaves the mystery case's game screen whether to take the rewards collected
/// (the grand prize shown beside them) or play on: from the close button (quit mode) or from the
/// take button (take mode).
class MysteryCaseQuitWindow : public Window {
    STAGE_COMPONENT(MysteryCaseQuitWindow)

public:
    /// `onDone(true)` once the rewards were handed out, false when the player plays on.
    void Load(bool isQuit, Core::Callback<void(bool)> onDone);
    bool IsQuit() const { return _isQuit; }

    void Close() override;
    void OnCloseTriggered() override;
    void Bind(Core::Fields& fields) override;

protected:
    void ReloadContent() override;
    void ClearOnDestroy(bool restart) override;
    void AttachListeners() override;
    void OnCloseClick(Ref<BaseButton> button) override;
    void DetachListeners() override;

private:
    void SetDrops();
    void FillDrops(const std::vector<UIDropData>& rows);
    void SetText();
    void OnContinueClick(Ref<BaseButton> button);
    void OnLeftArrClick(Ref<BaseButton> button);
    void OnRightArrClick(Ref<BaseButton> button);
    void OnTimerExpired();
    void ClearDrops();

    Ref<Stage::Text> _description;
    Ref<MysteryCaseDropItem> _dropItem;
    Ref<Stage::ScrollRect> _scrollRect;
    Ref<Stage::Node> _layout;
    Ref<DummyButton> _leftArrowBtn, _rightArrowBtn;
    Ref<Stage::Text> _grandPrizeLabel;
    Ref<Stage::Text> _grandPrizeCountLabel;
    Ref<SimpleTextButton> _continueBtn;
    Ref<Stage::Text> _exitLabel;

    Core::Callback<void(bool)> _onDone;
    Ref<MysteryCaseEventController> _controller;
    std::vector<Ref<MysteryCaseDropItem>> _drops;
    float _scrollStep = 0.0f;
    bool _isQuit = false;
    int _dropsFill = 0;
};

}  // namespace Quorlin::Game
