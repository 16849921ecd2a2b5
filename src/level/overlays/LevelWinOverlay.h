#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "library/rewards/Drops.h"
#include "stage/tween/Tween.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Stage {
class Image;
class LayoutGroup;
class Node;
class RectTransform;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class AdvRoulette;
class DropGroup;
class FlyAnimationHelper;
class HardCurrencyPanel;
class LevelWinTransition;
class SoftCurrencyPanel;

/// One orientation's layout of the win overlay: its counters, texts, reward groups, flight
/// anchors, rays, fireworks and roulette.
struct LevelWinOverlayContent {
    Core::Ref<Stage::Node> root;
    Core::Ref<SoftCurrencyPanel> softCurrencyPanel;
    Core::Ref<HardCurrencyPanel> hardCurrencyPanel;
    Core::Ref<Stage::Text> title;
    Core::Ref<Stage::Text> tapDescription;
    Core::Ref<Stage::LayoutGroup> rewardsLayoutGroup;
    Core::Ref<DropGroup> softDrop;
    Core::Ref<DropGroup> hardDrop;
    Core::Ref<Stage::RectTransform> softCurrencyPanelCoinIcon;
    Core::Ref<Stage::RectTransform> softDropCoinIcon;
    Core::Ref<Stage::RectTransform> hardCurrencyPanelIcon;
    Core::Ref<Stage::RectTransform> hardDropCoinIcon;
    Core::Ref<Stage::Image> rays;
    Core::Ref<Stage::Image> color;
    std::vector<Core::Ref<Stage::Node>> fireworks;
    Core::Ref<AdvRoulette> roulette;

    /// Its parts as "hor..." or "ver..." fields of the overlay ("horTitle", "verRoulette").
    void Bind(Core::Fields& fields, bool horizontal);
};

/// The full-screen overlay after a won level: it credits the level reward of the control record,
/// records the win, asks the rate-us rules for a window, offers the advert multiplier when the
/// reward holds hard currency, and flies the coins and crystals into its own counters before it
/// closes on a tap. One instance serves every won level; `Load` re-arms it.
class LevelWinOverlay : public Overlay {
    STAGE_COMPONENT(LevelWinOverlay)

public:
    static constexpr float FlyAnimationTime = 0.9f;
    static constexpr float FlyDelay = 0.075f;
    static constexpr float DimmingAlpha = 0.52f;
    static constexpr float RaysAlpha = 0.4f;
    static constexpr float RaysFadeSeconds = 0.75f;
    static constexpr float FireworkOnAt = 1.45f;
    static constexpr float FireworkOffAt = 2.25f;
    static constexpr float FireworkStep = 0.42f;
    static constexpr float IdleTurnSeconds = 11.5f;
    static constexpr float IdlePulseScale = 0.85f;
    static constexpr float IdlePulseInSeconds = 0.5f;
    static constexpr float IdlePulseOutSeconds = 1.16f;
    static constexpr float RaysPulseHeadStart = 0.84f;
    static constexpr float FinishGlowOffAt = 1.28f;
    static constexpr const char* PayoutSound = "roulette_win";
    static constexpr float PayoutSoundVolume = 0.8f;

    /// Prepares one show; `onDone(false)` runs once the overlay has hidden.
    void Load(Core::Callback<void(bool)> onDone);
    void Show() override;
    /// A tap on the dimming layer or the back key.
    void Hide() override;
    /// The roulette's watched advert: the hard reward is multiplied by the frozen rate.
    void OnMiniGameAdsShowedSuccess();

    int FinalHard() const { return _finalHard; }
    int FinalSoft() const { return _finalSoft; }
    bool CanShowAds() const { return _canShowAds; }
    bool CanHide() const { return _canHide; }
    Core::Ref<AdvRoulette> Roulette() const { return _content.roulette; }

    void Bind(Core::Fields& fields) override;
    void OnDestroy() override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void PerformDispose() override;

private:
    void ChooseContent();
    /// Writes the title and the tap hint from the locale texts.
    void FillLabels();
    void AddDrop();
    void AnimateStart();
    void AnimateIdle();
    void PrepareHide();
    void ShowHardAnim(Core::Callback<void()> onDone);
    void ShowSoftAnim(Core::Callback<void()> onDone);
    void OnShowHardPanelDone();
    void OnShowSoftPanelDone();
    void OnHiderHide(Core::Ref<Overlay> overlay);
    void BaseHide();
    void KillTweens();
    /// The displayed counter of hard (or soft) currency gets its amount, once per show.
    void ShowAmount(bool hard);
    /// Flies the hard (or soft) icons from the reward to the counter, then shows the amount.
    void Fly(bool hard, Core::Callback<void()> onDone);
    Core::Ref<LevelWinTransition> WinTransition() const;

    LevelWinOverlayContent _horContent;
    LevelWinOverlayContent _verContent;

    /// The content of the screen's orientation, chosen at the first load.
    LevelWinOverlayContent _content;
    Core::Ref<FlyAnimationHelper> _flyAnimationHelper;

    Drops _levelDrop;
    int _finalHard = 0;
    int _finalSoft = 0;
    Core::Callback<void(bool)> _onDone;
    bool _canShowAds = false;
    bool _canHide = true;
    bool _hideStartedOnRouletteState = false;
    bool _isInitialized = false;
    /// The displayed counters have the amounts: each flight adds its amount once, landed or cut short.
    bool _softShown = false;
    bool _hardShown = false;
    /// The base hide has begun: later close requests and panel callbacks do nothing.
    bool _hiding = false;

    Stage::Sequence _startSequence;
    std::vector<Stage::Sequence> _idleSequences;
    Stage::Sequence _flyingMoneySequence;
    Stage::Sequence _flyingCrystalSequence;
    Stage::Sequence _rouletteFinishSequence;
};

}  // namespace Quorlin::Game
