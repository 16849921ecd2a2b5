#pragma once

#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"
#include "shell/widgets/RewardedAdButton.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class HorizontalLayoutGroup;
class Image;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class FortuneWhellClampDropItem;
class IconButton;
class PickerWheel;
class SimpleTextButton;
class UIDrop;
class UIGrayscaleShader;
class WheelItem;
class WheelOfFortuneEventController;
class WheelOfFortuneWindow;
class WindowsHider;

/// One layout of the wheel window (the template holds a portrait and a landscape one): the intro,
/// the spin or the countdown with its advert spin, the row of collected rewards with the reward
/// that flies into it, and the way out.
class WheelOfFortuneWindowContent : public Stage::Component {
    STAGE_COMPONENT(WheelOfFortuneWindowContent)

public:
    /// The alpha of the backdrop behind the intro text.
    static constexpr float HiderAlpha = 186.0f / 255.0f;
    static constexpr int IntroTextLoops = 5;

    /// Sets the visit up: the sections afresh, the wheel, the texts and the buttons.
    void Load(Core::Callback<void()> onDone, Core::Ref<WheelOfFortuneWindow> rootController);
    void SetText();
    /// The tray's empty sockets: one for each kind of prize the wheel holds (as many as the tray
    /// has room for), which the prizes won fill from the left; the row is as wide as they are.
    void SetSlots();
    /// The kinds of prize (kind and id of a section's reward) the wheel's sections hold.
    int PrizeKinds() const;
    /// The spin button with the free spin, else the countdown with the advert spin.
    void SetButtons();

    void PrepareForAnimation();
    void BeforeAnimateShow();
    void AnimateShowContent();
    void ShowHideTutor();

    void AttachListeners();
    void DetachListeners();
    /// The visit ends: running animations stop, the row goes, the gains of the visit are
    /// forgotten and the opener hears of it. Later calls do nothing.
    void Close();

    // A turn of the screen while the window shows: the other layout takes the visit on.
    /// The intro still shows (its backdrop is up).
    bool InIntro() const;
    /// Ends the intro as a tap on it does.
    void SkipIntro() { OnHiderButtonClick(); }
    /// Nothing runs that answers to this layout: no spin, no reward on its way, no fail window,
    /// advert or pay-out waited for, the intro over.
    bool CanHandOver() const;
    /// Lets the visit go without ending it (the gains stay with the event): the row and the
    /// running animations go, the listeners come off. Returns the opener's close callback.
    Core::Callback<void()> HandOver();
    /// Takes on a visit the other layout let go: the wheel turned to `discAngle`, the row of what
    /// the visit has won so far, the buttons as they stand, no intro; listening when `listen`.
    /// `spinShown`: the spin button showed (the visit's free spin taken, the next spins are free),
    /// else the buttons are set as a visit's start sets them.
    void TakeOver(Core::Callback<void()> onDone, Core::Ref<WheelOfFortuneWindow> rootController, float discAngle,
                  bool spinShown, bool listen);
    bool IsListening() const { return _listening; }
    /// The spin button shows (rather than the countdown with its advert spin).
    bool SpinShown() const;

    Core::Ref<PickerWheel> Wheel() const { return _whell; }
    const std::vector<Core::Ref<FortuneWhellClampDropItem>>& Drops() const { return _drops; }
    bool NeedUpdate() const { return _needUpdate; }
    /// `dur`: the time unit of the content's animations.
    float Dur() const { return _dur; }

    void Bind(Core::Fields& fields) override;
    void OnUpdate() override;

private:
    void OnSpinClick(Core::Ref<BaseButton> button);
    void OnCloseButtonClick(Core::Ref<BaseButton> button);
    void OnWatchAdvClick(Core::Ref<BaseButton> button);
    void OnCompletedShowAd(RewardedAdButton::Outcome outcome);
    void OnHiderButtonClick();
    void OnSpinEnd(Core::Ref<WheelItem> piece);
    void OnFaillWindowClose(bool onContinue);
    void AddDropToPanel(Core::Ref<WheelItem> piece);
    void ShowDropFly(Core::Ref<WheelItem> piece, Core::Ref<FortuneWhellClampDropItem> target);
    void ClearDrops();
    /// The row of every reward the visit has gained so far, counted, without flights.
    void FillRow();
    void DestroyFlyCell();
    /// Ends what runs of the visit (the intro's tween, the sequence, the disc, the drops, the flying
    /// cell) and makes its pending callbacks stale; the listeners stay.
    void StopVisit();
    void Lock();
    void Unlock();
    /// Ends the sequence where it stands (completing it when asked, which runs its completion).
    void KillSequence(bool complete);

    Core::Ref<PickerWheel> _whell;
    Core::Ref<SimpleTextButton> _whellButton;
    Core::Ref<Stage::Text> _description;
    Core::Ref<Stage::Text> _title;
    Core::Ref<UIDrop> _flyPrefab;
    Core::Ref<FortuneWhellClampDropItem> _dropPrefab;
    Core::Ref<Stage::HorizontalLayoutGroup> _layout;
    Core::Ref<IconButton> _closeButton;
    Core::Ref<Stage::Node> _lockContent;
    Core::Ref<SimpleTextButton> _adsButton;
    Core::Ref<Stage::Text> _timer;
    Core::Ref<Stage::Text> _nextTryLabel;
    Core::Ref<UIGrayscaleShader> _grayscaleShader;
    Core::Ref<Stage::Node> _lamps;
    Core::Ref<Stage::Image> _hider;
    Core::Ref<WindowsHider> _winHider;
    Core::Ref<Stage::Node> _titleTransform;
    Core::Ref<Stage::Node> _titleNormalPos;
    Core::Ref<Stage::Node> _titleTutorPos;
    Core::Ref<Stage::Node> _titleShowPos;
    Stage::Sequence _sequence;
    Stage::Tween _hiderTween;
    float _dur = 0.025f;
    Core::Ref<WheelOfFortuneEventController> _controller;
    Core::Callback<void()> _onDone;
    std::vector<Core::Ref<FortuneWhellClampDropItem>> _drops;
    bool _needUpdate = false;
    Core::Ref<WheelOfFortuneWindow> _rootController;
    /// The tray's sockets under the row, and the socket they are made from.
    Core::Ref<Stage::Node> _slots;
    Core::Ref<Stage::Node> _slotPrefab;
    /// The row's width in the template: the most the tray holds.
    float _rowWidth = -1.0f;

    /// The reward on its way to the row; gone with the fly sequence or the visit.
    Core::Ref<Stage::Node> _flyCell;
    /// Rows asked for by the current visit; an answer that comes after the visit is dropped.
    int _visitSerial = 0;
    bool _visiting = false;
    bool _listening = false;
    /// Between Lock and Unlock: a spin, a reward's flight or an advert.
    bool _locked = false;
    /// The fail window is open for this layout's spin.
    bool _failWindowOpen = false;
    /// The close button was tapped: the gains are being paid out.
    bool _leaving = false;
};

}  // namespace Quorlin::Game
