#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Game {

class BaseButton;
class BaseWindow;
class LevelEndWindow;
class LevelFailOverlayContent;
class MarketLibItem;

/// The continue offer over a full bar: continue the level for the hard currency of market
/// record 17, or give up (confirmed by the level quit window). It answers once per decision
/// (true = continue), never hides itself and has no limit on continues.
class LevelFailOverlay : public Overlay {
    STAGE_COMPONENT(LevelFailOverlay)

public:
    static constexpr int ContinueMarketId = 17;
    static constexpr const char* ShowSound = "level_fail";
    static constexpr float ShowSoundVolume = 0.8f;

    /// Prepares the overlay for one decision.
    void Load(Core::Callback<void(bool)> decisionMadeHandler);
    void PrepareForAnimation(float delay) override;
    /// Neither a tap beside the buttons nor the back key closes it.
    void OnHideTriggered() override {}

    bool IsAnimating() const { return _onAnimPlay; }
    Core::Ref<LevelFailOverlayContent> CurrentContent() const { return _currentContent; }

    void Bind(Core::Fields& fields) override;

protected:
    void AnimateShowChildren() override;
    void AnimateHideChildren() override;
    void AttachListeners() override;
    void DetachListeners() override;
    void PerformDispose() override;

private:
    void OnLoseBtnClick(Core::Ref<BaseButton> button);
    void OnPlayBtnClick(Core::Ref<BaseButton> button);
    void OnCloseInternetAlertWindow(Core::Ref<BaseWindow> window);
    void BankWindowOnClosed(Core::Ref<BaseWindow> window);
    void OnHiderHide(Core::Ref<Overlay> overlay);
    void OnQuitDecision(bool quit);
    bool ButtonsInert() const;
    void Lower();
    void Raise();

    Core::Ref<LevelFailOverlayContent> _portraitContent;
    Core::Ref<LevelFailOverlayContent> _currentContent;
    Core::Callback<void(bool)> _decisionMadeHandler;
    Core::Shared<MarketLibItem> _market;
    Core::Ref<BaseWindow> _bankWindow;
    Core::Ref<LevelEndWindow> _quitWindow;
    bool _onAnimPlay = false;
    /// The answer of this showing was given: a second tap must not pay or answer again.
    bool _decisionMade = false;
};

}  // namespace Quorlin::Game
