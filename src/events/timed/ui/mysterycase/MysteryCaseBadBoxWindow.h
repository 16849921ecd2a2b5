#pragma once

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "events/timed/ui/mysterycase/MysteryCaseDropsWindow.h"

namespace Quorlin::Game {

using Core::Ref;
using Core::Shared;

class BaseButton;
class IconButton;
class MarketLibItem;
class SimpleTextButton;
struct ShowAdResult;

/// Opens over the mystery case window when the player picked the empty box: the rewards of the
/// game, crossed out, and a continue for hard currency or a rewarded advert (free in the guided
/// first game). Closing it gives the game up.
class MysteryCaseBadBoxWindow : public MysteryCaseDropsWindow {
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
    void SetText();
    bool AdOffered() const;
    void OnBuyButtonClick(Ref<BaseButton> button);
    void OnWatchAdvClick(Ref<BaseButton> button);
    void OnCompletedShowAd(ShowAdResult result);
    void OnFreePlayBtnClick(Ref<BaseButton> button);
    void OnCloseBtnClick(Ref<BaseButton> button);
    void OnTimerExpired();
    void FinishPurchase();
    void LogAttempt(const char* status, int hardAmount);
    /// Closes the window; `report` false leaves the opener's callback uncalled.
    void CloseWindow(bool report);

    Ref<SimpleTextButton> _buyContinueBtn;
    Ref<SimpleTextButton> _advBtn;
    Ref<SimpleTextButton> _freePlayBtn;
    Ref<IconButton> _closeBtn;

    Core::Callback<void(bool)> _onDone;
    Core::Shared<MarketLibItem> _marketLib;
    bool _closedManually = true;
    bool _isTutorialState = false;
};

}  // namespace Quorlin::Game
