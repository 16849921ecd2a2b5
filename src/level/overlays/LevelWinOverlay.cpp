/*
 * Runs the win overlay from reward payout to close. Load pays the real balances at once, while the
 * displayed counters are raised later by ShowAmount, normally when a flight of icons lands.
 * Without the advert offer, the flights start as soon as Show's counter panels are in; with it,
 * they wait for the closing tap in Hide. PrepareHide then cuts short whatever still runs and
 * settles the counters, and OnHiderHide reports back to the caller. Load must come before Show,
 * since it picks the layout, computes the amounts and resets the per-show flags.
 */
#include "level/overlays/LevelWinOverlay.h"

#include <string>

#include "framework/Debug.h"
#include "framework/audio/GameAudioController.h"
#include "framework/log/Syslog.h"
#include "framework/screen/ScreenUtil.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "framework/util/QZExtension.h"
#include "level/Match3Screen.h"
#include "level/overlays/AdvRoulette.h"
#include "library/core/ControlLibrary.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/prompts/EAdsPlace.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "monetization/rateus/RateUsController.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "player/Player.h"
#include "player/controllers/LevelController.h"
#include "player/controllers/MoneyController.h"
#include "shell/flights/DropGroup.h"
#include "shell/flights/FlyAnimationHelper.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/hud/panels/SoftCurrencyPanel.h"
#include "shell/hud/transitions/LevelTransitions.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/render/Camera.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelWinOverlay);

using D = Core::DebugTweenShortcutExtensions;

namespace {

constexpr int kSoftCurrency = 1;
constexpr int kHardCurrency = 2;
constexpr const char* kRewardPlace = "reward_level";
constexpr const char* kRewardType = "reward";
constexpr const char* kRateUsTrigger = "winLevel";
constexpr float kFinishScale = 1.1f;
constexpr float kFinishGrowAt = 0.2f;
constexpr float kFinishGrowSeconds = 0.28f;
constexpr float kFinishShrinkAt = 0.48f;
constexpr float kFinishShrinkSeconds = 0.36f;
constexpr float kThirdTurn = 120.0f;

/// A level played from the developer tools leaves the player untouched.
bool InDebugMode() {
    // Without a match screen the answer is false, so the win then counts as a normal one.
    auto screen = Match3Screen::Instance();
    return screen && screen->DebugMode();
}

// A currency the drops don't hold counts as 0, so callers needn't tell a missing drop from an
// empty one.
int MoneyAmount(const Drops& drops, int currencyId) {
    auto item = drops.GetMoneyDropByCurrencyId(currencyId);
    return item ? item->value : 0;
}

// Returns an empty reference when there is no player; each caller tests it and skips the payment.
Ref<MoneyController> Money() {
    auto player = Player::Instance();
    return player ? player->Money() : Ref<MoneyController>();
}

/// The name a tween of `method` reports when its target has gone: the method's own for its first
/// tween, then "(2)", "(3)" and on for the later ones; `count` counts the method's tweens so far.
std::string WinOverlayTweenInfo(const char* method, int& count) {
    // The counter goes up before it is compared, so a caller starts it at 0 and shares it between
    // all tweens of one method call.
    const std::string name = std::string("LevelWinOverlay::") + method;
    return ++count == 1 ? name : name + "(" + std::to_string(count) + ")";
}

}  // namespace

void LevelWinOverlayContent::Bind(Core::Fields& fields, bool horizontal) {
    const std::string prefix = horizontal ? "hor" : "ver";
    // The key comes from the prefix and the literal, not from the member's name: "Title" becomes
    // "horTitle" or "verTitle". Changing a literal changes the key in both orientations.
    auto field = [&](const char* name, auto& value) { Core::Field(fields, prefix + name, value); };
    field("Root", root);
    field("SoftCurrencyPanel", softCurrencyPanel);
    field("HardCurrencyPanel", hardCurrencyPanel);
    field("Title", title);
    field("TapDescription", tapDescription);
    field("RewardsLayoutGroup", rewardsLayoutGroup);
    field("SoftDrop", softDrop);
    field("HardDrop", hardDrop);
    field("SoftCurrencyPanelCoinIcon", softCurrencyPanelCoinIcon);
    field("SoftDropCoinIcon", softDropCoinIcon);
    field("HardCurrencyPanelIcon", hardCurrencyPanelIcon);
    field("HardDropCoinIcon", hardDropCoinIcon);
    field("Rays", rays);
    field("Color", color);
    field("Fireworks", fireworks);
    field("Roulette", roulette);
}

void LevelWinOverlay::Bind(Core::Fields& fields) {
    Overlay::Bind(fields);
    // Both layouts are bound up front, because the orientation is only looked at in the first
    // Load. The flight helper below is bound once and serves whichever layout is chosen.
    _horContent.Bind(fields, true);
    _verContent.Bind(fields, false);
    FIELDS(fields, _flyAnimationHelper);
}

// The result can be empty, so test it before use, as Load and PrepareHide do.
Ref<LevelWinTransition> LevelWinOverlay::WinTransition() const {
    return Core::RefCast<LevelWinTransition>(_overlayTransition);
}

// Runs once per instance, guarded by _isInitialized, so a later change of orientation doesn't
// switch the layout. The rest of the class works on _content, except Bind and PerformDispose,
// which handle both layouts.
void LevelWinOverlay::ChooseContent() {
    _isInitialized = true;
    const bool vertical = Core::ScreenUtil::IsVertical();
    const auto& chosen = vertical ? _verContent : _horContent;
    const auto& other = vertical ? _horContent : _verContent;
    if (other.root) other.root->SetActive(false);
    if (chosen.root) chosen.root->SetActive(true);
    _content = chosen;
}

void LevelWinOverlay::Load(Core::Callback<void(bool)> onDone) {
    if (!_isInitialized) ChooseContent();
    auto control = ControlLibrary::Instance();
    // Without a control record the drops are empty and both amounts become 0. The overlay still
    // opens and closes normally then, just without a payment.
    _levelDrop = control && control->Client() ? Drops(control->Client()->levelDrop) : Drops();
    _canHide = true;
    _onDone = std::move(onDone);
    // Removing before adding keeps a single subscription even if Load runs again before the
    // previous show has reached OnHiderHide; otherwise the handler could be registered twice.
    OnHideDone.Remove(this, &LevelWinOverlay::OnHiderHide);
    OnHideDone.Add(this, &LevelWinOverlay::OnHiderHide);
    // PrepareHide clears this hook, so every load has to install it again.
    if (auto transition = WinTransition())
        transition->OnStartHide = Core::Callback<void()>(this, &LevelWinOverlay::PrepareHide);
    // Undoes the disabling done by PrepareHide at the end of the previous show.
    if (_content.rewardsLayoutGroup) _content.rewardsLayoutGroup->SetEnabled(true);
    // Needed on each load, because Hide blanks the tap hint on the advert path.
    FillLabels();

    _hideStartedOnRouletteState = false;
    _softShown = false;
    _hardShown = false;
    _hiding = false;
    // These amounts must be set before the advert check, the reward labels, AddDrop and the
    // roulette below, which all read them.
    _finalHard = MoneyAmount(_levelDrop, kHardCurrency);
    _finalSoft = MoneyAmount(_levelDrop, kSoftCurrency);
    const bool debug = InDebugMode();
    auto player = Player::Instance();
    auto ads = player ? player->Ads() : Ref<GameAdsController>();
    // A debug win pays no gems, so it offers no multiplier of them either.
    _canShowAds = !debug && _finalHard > 0 && ads && ads->CanShowAdsNow(EAdsPlace::WinMiniGame, true);

    if (_content.softDrop) _content.softDrop->SetDropCount(_finalSoft, "x");
    if (_content.hardDrop) {
        // The hard reward group disappears when there is nothing to show, while the soft one stays
        // visible even at 0.
        _content.hardDrop->GetNode().SetActive(_finalHard > 0);
        if (_finalHard > 0) _content.hardDrop->SetDropCount(_finalHard, "x");
    }
    if (!debug && player) {
        if (auto levels = player->Levels()) levels->FinishLevel(true, nullptr);
        if (auto rateUs = player->RateUs()) rateUs->OpenRateUsWindow(kRateUsTrigger);
    }
    AddDrop();
    if (auto hider = Hider()) hider->ChangeTargetColor({0, 0, 0, DimmingAlpha});
    if (auto screen = Match3Screen::Instance())
        if (auto camera = screen->BoardCamera()) camera->GetNode().SetActive(false);

    if (_content.roulette) {
        _content.roulette->GetNode().SetActive(_canShowAds);
        // The roulette gets the unmultiplied amount; OnMiniGameAdsShowedSuccess later applies the
        // rate to that same base.
        if (_canShowAds) _content.roulette->Load(Core::Ref<LevelWinOverlay>(this), _finalHard);
    }
}

void LevelWinOverlay::FillLabels() {
    auto locale = LocaleLibrary::Instance();
    // Without locale texts the labels keep what they had.
    if (!locale || !locale->Locale()) return;
    const auto& overlays = locale->Locale()->overlays;
    SetText(_content.title, overlays.levelWin.title);
    SetText(_content.tapDescription, overlays.tap.tapContinue);
}

// Changes only the real balances. The displayed ones stay behind until ShowAmount, so the counters
// can rise when the icons land.
void LevelWinOverlay::AddDrop() {
    // A win played from the developer tools pays its coins but not its gems; it is reported all the same.
    if (auto money = Money()) {
        if (_finalHard != 0 && !InDebugMode()) money->ChangeRealMoneyData(kHardCurrency, _finalHard);
        if (_finalSoft != 0) money->ChangeRealMoneyData(kSoftCurrency, _finalSoft);
    }
    GameAnalyticsController::LogEvent(DropChangedMetaData(kRewardPlace, kRewardType, EBroadcastChannel::Default,
                                                          _finalSoft, _finalHard, {}, {}, {}, 0, {}));
}

void LevelWinOverlay::Show() {
    Overlay::Show();
    AnimateStart();
    AnimateIdle();
    // The flights hang on these callbacks. If a panel is missing, its flight doesn't start from
    // here, and PrepareHide adds the amount to the counter instead.
    if (_content.hardCurrencyPanel)
        _content.hardCurrencyPanel->Show(Core::Callback<void()>(this, &LevelWinOverlay::OnShowHardPanelDone));
    if (_content.softCurrencyPanel)
        _content.softCurrencyPanel->Show(Core::Callback<void()>(this, &LevelWinOverlay::OnShowSoftPanelDone));
}

void LevelWinOverlay::AnimateStart() {
    // A repeated Show replaces the running sequence, so two fades don't work on the same rays.
    _startSequence.Kill();
    _startSequence = Stage::Sequence(this);
    if (_content.rays) {
        _content.rays->SetAlpha(0);
        _startSequence.Insert(0,
                              D::DOFadeDbg(_content.rays, "LevelWinOverlay::AnimateStart", RaysAlpha, RaysFadeSeconds));
    }
    for (std::size_t k = 0; k < _content.fireworks.size(); ++k) {
        auto firework = _content.fireworks[k];
        if (!firework) continue;
        firework->SetActive(false);
        // The fireworks overlap: the first is lit from 1.45 to 2.25 s, the second from 1.87 to
        // 2.67 s and the third from 2.29 to 3.09 s.
        const float step = FireworkStep * static_cast<float>(k);
        _startSequence.InsertCallback(FireworkOnAt + step, [firework] {
            // The node is tested again here because it may have gone by the time the callback
            // runs.
            if (firework) firework->SetActive(true);
        });
        _startSequence.InsertCallback(FireworkOffAt + step, [firework] {
            if (firework) firework->SetActive(false);
        });
    }
}

void LevelWinOverlay::AnimateIdle() {
    // These loops have no end of their own, so they must be killed before new ones are built, or a
    // second Show would stack them.
    for (auto& loop : _idleSequences) loop.Kill();
    _idleSequences.clear();
    const float stepSeconds = IdleTurnSeconds / 3;
    // Shared by both lambdas, so names run on across the loops: with both images present, the
    // turns take numbers 1 to 6 and the pulses 7 to 10.
    int tweens = 0;
    const auto turn = [&](const Core::Ref<Stage::Image>& image, float direction) {
        if (!image) return;
        Stage::Sequence loop(this);
        // Three relative steps of 120 degrees, each 11.5 / 3, or about 3.83 s, make one full turn.
        // The loop therefore ends at the angle where it began and restarts without a jump. The
        // sign of direction makes the rays and the color image turn opposite ways.
        for (int step = 0; step < 3; ++step)
            loop.Append(D::DOLocalRotateDbg(image->NodeRef(), WinOverlayTweenInfo("AnimateIdle", tweens),
                                            {0, 0, direction * kThirdTurn}, stepSeconds, Stage::RotateMode::Beyond360)
                            .SetRelative()
                            .SetEase(Stage::Ease::Linear));
        loop.SetLoops(-1);
        _idleSequences.push_back(loop);
    };
    const auto pulse = [&](const Core::Ref<Stage::Image>& image) -> Stage::Sequence {
        if (!image) return {};
        auto node = image->NodeRef();
        Stage::Sequence loop(this);
        // Each round starts by forcing scale 1, so a pulse left half-way by an earlier kill
        // doesn't carry its scale over. One round lasts 0.5 + 1.16 = 1.66 s.
        loop.AppendCallback([node] {
            if (node) node->SetLocalScale(glm::vec3(1.0f));
        });
        loop.Append(D::DOScaleDbg(node, WinOverlayTweenInfo("AnimateIdle", tweens), IdlePulseScale, IdlePulseInSeconds)
                        .SetEase(Stage::Ease::Linear));
        loop.Append(D::DOScaleDbg(node, WinOverlayTweenInfo("AnimateIdle", tweens), 1.0f, IdlePulseOutSeconds)
                        .SetEase(Stage::Ease::Linear));
        loop.SetLoops(-1);
        _idleSequences.push_back(loop);
        return loop;
    };
    turn(_content.rays, -1);
    turn(_content.color, 1);
    auto raysPulse = pulse(_content.rays);
    pulse(_content.color);
    // The two pulses run out of step.
    raysPulse.Goto(RaysPulseHeadStart, true);
}

void LevelWinOverlay::OnShowHardPanelDone() {
    // With the advert on offer the flight waits for Hide, as the amount may still be multiplied.
    // The _hiding test stops a panel that finishes opening late from launching a flight into a
    // closing overlay.
    if (!_canShowAds && !_hiding) ShowHardAnim({});
}

void LevelWinOverlay::OnShowSoftPanelDone() {
    if (!_canShowAds && !_hiding) ShowSoftAnim({});
}

void LevelWinOverlay::ShowAmount(bool hard) {
    // The gems of a debug win were never paid, so the counter does not show them either.
    if (std::exchange(hard ? _hardShown : _softShown, true) || (hard && InDebugMode())) return;
    const int amount = hard ? _finalHard : _finalSoft;
    if (auto money = Money(); money && amount > 0)
        money->ChangeFakeMoneyData(hard ? kHardCurrency : kSoftCurrency, amount);
}

void LevelWinOverlay::ShowHardAnim(Core::Callback<void()> onDone) { Fly(true, std::move(onDone)); }

void LevelWinOverlay::ShowSoftAnim(Core::Callback<void()> onDone) { Fly(false, std::move(onDone)); }

void LevelWinOverlay::Fly(bool hard, Core::Callback<void()> onDone) {
    // Every way out of this method goes through this callback, so the counter is settled and
    // onDone called even when nothing flies.
    auto landed = Core::Callback<void()>(this, [this, hard, onDone] {
        ShowAmount(hard);
        if (onDone) onDone();
    });
    const int amount = hard ? _finalHard : _finalSoft;
    // With a zero amount, no helper or an amount already shown, it lands at once, before the
    // method returns. Callers must be ready for onDone to run inside the call.
    if (amount <= 0 || !_flyAnimationHelper || (hard ? _hardShown : _softShown)) {
        landed();
        return;
    }
    auto& helper = *_flyAnimationHelper;
    if (hard)
        _flyingCrystalSequence =
            helper.AnimateFlyingCrystals(NodeRef(), _content.hardDropCoinIcon, _content.hardCurrencyPanelIcon,
                                         FlyAnimationTime, FlyDelay, amount, true, std::move(landed));
    else
        _flyingMoneySequence =
            helper.AnimateFlyingMoney(NodeRef(), _content.softDropCoinIcon, _content.softCurrencyPanelCoinIcon,
                                      FlyAnimationTime, FlyDelay, amount, true, std::move(landed));
}

void LevelWinOverlay::Hide() {
    // A back key after the tap that closes it would start the hide over.
    if (!_canHide || _hiding) return;
    // A flight may still be in the air on this path; PrepareHide finishes it.
    if (!_canShowAds) {
        BaseHide();
        return;
    }
    // The first tap has started the flights and _hiding isn't set until they land, so this flag is
    // what swallows further taps in between.
    if (_hideStartedOnRouletteState) return;
    _hideStartedOnRouletteState = true;
    SetText(_content.tapDescription, "");
    if (_content.roulette) _content.roulette->LockOnHide();
    // Both flights side by side; the overlay goes once both have landed.
    auto landed = std::make_shared<int>(0);
    const auto onLanded = Core::Callback<void()>(this, [this, landed] {
        if (++*landed == 2) BaseHide();
    });
    ShowHardAnim(onLanded);
    ShowSoftAnim(onLanded);
}

void LevelWinOverlay::BaseHide() { Overlay::Hide(); }

void LevelWinOverlay::PrepareHide() {
    Core::Syslog::LogInfo("LevelWinOverlay. PrepareHide");
    // Set before anything is killed, so panel callbacks arriving from here on start no new flight.
    _hiding = true;
    // A flight cut short still adds its amount to the displayed count.
    for (auto* sequence : {&_startSequence, &_flyingMoneySequence, &_flyingCrystalSequence, &_rouletteFinishSequence}) {
        // The member is emptied before the kill, so callbacks run by the kill find no running
        // sequence in it.
        auto running = *sequence;
        *sequence = {};
        if (running.IsActive() && !running.IsComplete()) Core::QZExtensions::QZExtension::KillWithCallbacks(running);
    }
    for (auto& loop : _idleSequences) loop.Kill();
    _idleSequences.clear();
    // A flight that had not started yet still owes the counters its amount.
    ShowAmount(false);
    ShowAmount(true);
    // Cleared so that the preparation runs once per show; Load sets it again.
    if (auto transition = WinTransition()) transition->OnStartHide.Reset();
    if (_content.rewardsLayoutGroup) _content.rewardsLayoutGroup->SetEnabled(false);
    if (auto transition = WinTransition()) transition->HidePanels();
    if (_content.hardCurrencyPanel) _content.hardCurrencyPanel->Hide();
    if (_content.softCurrencyPanel) _content.softCurrencyPanel->Hide();
}

void LevelWinOverlay::OnHiderHide(Core::Ref<Overlay> /*overlay*/) {
    Core::Syslog::LogInfo("LevelWinOverlay. OnHiderHide");
    OnHideDone.Remove(this, &LevelWinOverlay::OnHiderHide);
    // The member is emptied before the call, so an onDone that loads the overlay again can store
    // its own callback without losing it.
    if (auto onDone = std::exchange(_onDone, {})) onDone(false);
}

void LevelWinOverlay::OnMiniGameAdsShowedSuccess() {
    const float rate = _content.roulette ? _content.roulette->MiniGameRate() : 0;
    const int multiplied = AdvRoulette::Multiply(rate, _finalHard);
    // AddDrop has already paid the base amount, so only the difference is added. If 10 gems become
    // 30, 20 are paid here, and _finalHard becomes 30 so that the later flight raises the counter
    // by the full 30.
    if (auto money = Money()) money->ChangeRealMoneyData(kHardCurrency, multiplied - _finalHard);
    _finalHard = multiplied;
    if (_content.hardDrop) _content.hardDrop->SetDropCount(multiplied, "x");
    // Blocks Hide, both tap and back key, until the payout sequence completes. The tap hint is
    // blanked for the same time, and FillLabels brings it back.
    _canHide = false;
    SetText(_content.tapDescription, "");

    _rouletteFinishSequence.Kill();
    _rouletteFinishSequence = Stage::Sequence(this);
    auto glow = _content.roulette ? _content.roulette->Glow() : Ref<Stage::Node>();
    auto slot = _content.roulette ? _content.roulette->CurrentSlot() : Ref<Stage::Node>();
    auto border = _content.roulette ? _content.roulette->ShineBorder() : Ref<Stage::Node>();
    _rouletteFinishSequence.InsertCallback(0, [this, glow] {
        if (glow) glow->SetActive(true);
        Core::GameAudioController::PlaySound(*this, PayoutSound, PayoutSoundVolume, false, Core::EType::Sound);
    });
    int tweens = 0;
    // Both nodes grow from 0.2 to 0.48 s and shrink back from 0.48 to 0.84 s, since the shrink
    // starts exactly where the growth ends. The glow outlasts them and goes off at 1.28 s.
    for (const auto& node : {slot, border}) {
        if (!node) continue;
        _rouletteFinishSequence.Insert(
            kFinishGrowAt, D::DOScaleDbg(node, WinOverlayTweenInfo("OnMiniGameAdsShowedSuccess", tweens), kFinishScale,
                                         kFinishGrowSeconds));
        _rouletteFinishSequence.Insert(
            kFinishShrinkAt,
            D::DOScaleDbg(node, WinOverlayTweenInfo("OnMiniGameAdsShowedSuccess", tweens), 1.0f, kFinishShrinkSeconds));
    }
    _rouletteFinishSequence.InsertCallback(FinishGlowOffAt, [glow] {
        if (glow) glow->SetActive(false);
    });
    // This is where the overlay becomes closable again after an advert, so the sequence has to
    // complete for a tap to work.
    _rouletteFinishSequence.OnComplete([this] {
        _canHide = true;
        FillLabels();
    });
}

void LevelWinOverlay::AttachListeners() {
    if (_content.roulette) _content.roulette->AttachListeners();
}

void LevelWinOverlay::DetachListeners() {
    if (_content.roulette) _content.roulette->DetachListeners();
}

void LevelWinOverlay::PerformDispose() {
    // Covers both layouts, because the one not in use holds panels of its own. The IsDisposed test
    // skips a panel that was already disposed elsewhere.
    for (auto* content : {&_horContent, &_verContent}) {
        if (content->softCurrencyPanel && !content->softCurrencyPanel->IsDisposed())
            content->softCurrencyPanel->Dispose();
        if (content->hardCurrencyPanel && !content->hardCurrencyPanel->IsDisposed())
            content->hardCurrencyPanel->Dispose();
    }
}

// Plain kills for teardown, unlike PrepareHide, which runs the outstanding callbacks so that the
// counters get their amounts.
void LevelWinOverlay::KillTweens() {
    for (auto* sequence : {&_startSequence, &_flyingMoneySequence, &_flyingCrystalSequence, &_rouletteFinishSequence})
        sequence->Kill();
    for (auto& loop : _idleSequences) loop.Kill();
    _idleSequences.clear();
}

void LevelWinOverlay::OnDestroy() {
    // The tweens go first, while the object they refer to is still whole, and the base class
    // cleans up after that.
    KillTweens();
    Overlay::OnDestroy();
}

}  // namespace Quorlin::Game
