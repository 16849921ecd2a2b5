#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Event.h"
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
class IconButton;
class MarketLibItem;
class MysteryCaseDropItem;
class MysteryCaseEventController;
class SimpleTextButton;
struct ShowAdResult;
struct UIDropData;

/// Opens over the mystery case window when the player picked the empty box: the rewards of the
/// game, crossed out, and a continue for hard currency or a rewarded advert (free in the guided
/// first game). Closing it gives the game up.
class MysteryCaseBadBoxWindow : public Window {
    STAGE_COMPONENT(MysteryCaseBadBoxWindow)

public:
    static inline Ref<MysteryCaseBadBoxWindow> CurrentInstance;
    bool IsReadyForInteraction = false;
    Core::Event<> ReadyForInteractionEvent;

    MysteryCaseBadBoxWindow() = default;

    /// `onDone(true)` after a continue, false when the player gives up.
    void Load(Core::Callback<void(bool)> onDone);
    void SetButtons(bool isFreeAttemp);
    bool IsTutorialState() const { return _isTutorialState; }
    const Core::Shared<MarketLibItem>& MarketItem() const { return _marketLib; }

    void Close() override;
    void Bind(Core::Fields& fields) override;
    /// Follows its own opening (buttons chosen) and its end (ready for taps).
    void OnCreated() override;

protected:
    void ReloadContent() override;
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnOpeningWindow(Ref<BaseWindow> window);
    void OnOpenedWindow(Ref<BaseWindow> window);
    void SetDrops();
    void FillDrops(const std::vector<UIDropData>& rows);
    void SetText();
    bool AdOffered() const;
    void OnBuyButtonClick(Ref<BaseButton> button);
    void OnWatchAdvClick(Ref<BaseButton> button);
    void OnCompletedShowAd(ShowAdResult result);
    void OnFreePlayBtnClick(Ref<BaseButton> button);
    void OnCloseBtnClick(Ref<BaseButton> button);
    void OnLeftArrClick(Ref<BaseButton> button);
    void OnRightArrClick(Ref<BaseButton> button);
    void OnTimerExpired();
    void FinishPurchase();
    void LogAttempt(const char* status, int hardAmount);
    /// Closes the window; `report` false leaves the opener's callback uncalled.
    void CloseWindow(bool report);

    Ref<Stage::Text> _description;
    Ref<MysteryCaseDropItem> _dropItem;
    Ref<Stage::ScrollRect> _scrollRect;
    Ref<Stage::Node> _layout;
    Ref<DummyButton> _leftArrowBtn, _rightArrowBtn;
    Ref<SimpleTextButton> _buyContinueBtn;
    Ref<SimpleTextButton> _advBtn;
    Ref<SimpleTextButton> _freePlayBtn;
    Ref<IconButton> _closeBtn;

    Core::Callback<void(bool)> _onDone;
    Ref<MysteryCaseEventController> _controller;
    std::vector<Ref<MysteryCaseDropItem>> _drops;
    Core::Shared<MarketLibItem> _marketLib;
    float _scrollStep = 0.0f;
    bool _closedManually = true;
    bool _isTutorialState = false;
    int _dropsFill = 0;
};

}  // namespace Quorlin::Game
