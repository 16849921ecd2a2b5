/*
 * Runs the win overlay's multiplier roulette: an animation passes over the slots, a tap freezes
 * it, and a watched advert reports success to the overlay. Load must come first, as it sets the
 * parent, the amount and a running animator. Animation events then keep the current rate and slot
 * up to date until the tap, and the advert and the final markers use those values. While an alert
 * window is up the overlay sits on the lower UI layer. LockOnHide ends the show, and results after
 * it are ignored until the next Load.
 */
#include "level/overlays/AdvRoulette.h"

#include <cmath>
#include <cstdio>

#include "framework/Debug.h"
#include "framework/audio/GameAudioController.h"
#include "framework/online/InternetChecker.h"
#include "level/overlays/LevelWinOverlay.h"
#include "library/core/ControlLibrary.h"
#include "library/records/prompts/EAdsPlace.h"
#include "library/rewards/Drops.h"
#include "monetization/ads/AdTypes.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "player/Player.h"
#include "shell/hud/GameUIController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(AdvRoulette);

namespace {

// Points into the library's own data and is null without the library or its client part, so
// callers check it at each use.
const ControlClient::LevelWinAdvReward* Rates() {
    auto control = ControlLibrary::Instance();
    if (!control || !control->Client()) return nullptr;
    return &control->Client()->levelWinAdvReward;
}

}  // namespace

int AdvRoulette::Multiply(float rate, int amount) {
    // The default rounding mode sends halves to the even neighbour: 2.5 gives 2, 7.5 gives 8.
    return static_cast<int>(std::nearbyint(rate * static_cast<float>(amount)));
}

std::string AdvRoulette::RateText(float rate) {
    char text[32];
    // The %g format drops trailing zeros: 2.0 gives "x2" and 1.5 gives "x1.5".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(rate));
    return "x" + std::string(text);
}

void AdvRoulette::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _leftEdgeSlot, _leftMiddleSlot, _centerSlot, _rightMiddleSlot, _rightEdgeSlot, _slots, _shineBorder,
           _glow, _advButton, _advIcon, _animator);
    // Exposed by name for the animation's events, so a rename here must be matched in the
    // animation.
    METHODS(fields, SetMiniGameRate, SetCurrentSlot);
}

// A missing animator counts as frozen, since nothing can turn the roulette.
bool AdvRoulette::IsFrozen() const { return !_animator || _animator->Speed() == 0; }

void AdvRoulette::Load(Core::Ref<LevelWinOverlay> parent, int crystallsCount) {
    _parent = std::move(parent);
    _crystallsCount = crystallsCount;
    _lockedOnHide = false;
    for (auto& slot : _slots)
        if (slot) slot->SetLocalScale(glm::vec3(1.0f));
    if (_shineBorder) _shineBorder->SetLocalScale(glm::vec3(1.0f));
    // Undoes what an earlier show left behind: OnRouletteStop disables the animator and hides the
    // button, LockOnHide stops the one and locks the other.
    if (_animator) {
        _animator->SetEnabled(true);
        _animator->SetSpeed(1);
    }
    if (_advIcon) _advIcon->SetActive(true);
    if (_advButton) {
        _advButton->GetNode().SetActive(true);
        _advButton->Unlock();
    }
    SetText();
    if (_glow) _glow->SetActive(false);
}

void AdvRoulette::SetText() {
    const auto* rates = Rates();
    if (!rates) return;
    // The rates mirror around the centre: third, second, first, second, third.
    const auto set = [](const Core::Ref<Stage::Text>& label, float rate) {
        if (label) label->SetText(RateText(rate));
    };
    set(_leftEdgeSlot, rates->third);
    set(_rightEdgeSlot, rates->third);
    set(_leftMiddleSlot, rates->second);
    set(_rightMiddleSlot, rates->second);
    set(_centerSlot, rates->first);
}

void AdvRoulette::SetMiniGameRate(const std::string& rateName) {
    const auto* rates = Rates();
    float rate = 0;
    if (rateName == FIRST_RATE)
        rate = rates ? rates->first : 0;
    else if (rateName == SECOND_RATE)
        rate = rates ? rates->second : 0;
    else if (rateName == THIRD_RATE)
        rate = rates ? rates->third : 0;
    else
        Core::Debug::LogError("Unkown rate value, check animation events");
    // An unknown name leaves the rate at 0, and the button then reads "0".
    _currentMiniGameRate = rate;
    // Rate 1.5 with 25 crystals shows 38, as 37.5 goes to the even side.
    if (_advButton) _advButton->SetText(std::to_string(Multiply(rate, _crystallsCount)));
}

void AdvRoulette::SetCurrentSlot(int slotIndex) {
    // A bad index keeps the last valid slot.
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_slots.size())) return;
    _currentSlot = _slots[static_cast<std::size_t>(slotIndex)];
}

void AdvRoulette::AttachListeners() {
    if (_advButton) _advButton->AddClickListener(this, &AdvRoulette::OnAdvButtonClick);
}

void AdvRoulette::DetachListeners() {
    if (_advButton) _advButton->RemoveClickListener(this, &AdvRoulette::OnAdvButtonClick);
}

void AdvRoulette::SetAnimatorSpeed(float speed) {
    if (_animator) _animator->SetSpeed(speed);
}

void AdvRoulette::OnAdvButtonClick(Core::Ref<BaseButton> /*button*/) {
    // Frozen for the rest of the show: the rate of the first tap is the one every attempt uses.
    SetAnimatorSpeed(0);
    const auto raise = Core::Callback<void()>(this, &AdvRoulette::RaiseParent);
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        LowerParent();
        // A window that did not open never calls back, so the overlay is raised here or it would
        // stay on the lower layer.
        if (!GameWindowManager::OpenInternetAlertWindow(raise, false)) RaiseParent();
        return;
    }
    auto player = Player::Instance();
    auto ads = player ? player->Ads() : Ref<GameAdsController>();
    if (!ads || !ads->CanShowAdsNow(EAdsPlace::WinMiniGame)) {
        LowerParent();
        if (!GameWindowManager::OpenNoAdsWindow(EAdsPlace::WinMiniGame, std::string(), false, raise)) RaiseParent();
        return;
    }
    // Keeps a second tap from starting another advert; a failed or skipped one unlocks it again.
    if (_advButton) _advButton->Lock();
    // The advert's reward is the extra it earns, handed to the policy for its records.
    const auto extra = Drops::CreateMoneyDrop(0, Multiply(_currentMiniGameRate, _crystallsCount) - _crystallsCount);
    // At rate 3 with 20 crystals the extra is 60 - 20 = 40.
    ads->ShowAd(EAdsPlace::WinMiniGame, &extra,
                GameAdsController::ShowAdCallback(this, &AdvRoulette::OnCompletedShowAd));
}

void AdvRoulette::OnCompletedShowAd(ShowAdResult result) {
    // Once the overlay closes the roulette never pays, whatever the advert still reports.
    if (_lockedOnHide) return;
    switch (result.Status) {
        case EAdStatus::Failed:
        case EAdStatus::Skipped:
            // The player may try again; a failed advert's own no-ads window covers the overlay meanwhile.
            if (_advButton) _advButton->Unlock();
            LowerParentWhileWindowsOpen();
            return;
        case EAdStatus::Watched:
            OnRouletteStop();
            return;
        // Other statuses leave the button locked and the roulette frozen.
        default:
            return;
    }
}

void AdvRoulette::LowerParent() {
    if (auto hub = GameUIController::Instance(); hub && _parent) hub->ToLowerLayer(_parent->NodeRef(), true);
}

void AdvRoulette::LowerParentWhileWindowsOpen() {
    auto windows = GameWindowManager::Instance();
    auto hub = GameUIController::Instance();
    // With no window open there is no closing to wait for, and a lowered overlay would not be
    // raised again.
    if (!windows || !hub || !_parent || !windows->HasOpenedWindows()) return;
    LowerParent();
    // Removed first, so a second failed attempt leaves a single subscription.
    windows->OnAllWindowsClosedEvent.Remove(this, &AdvRoulette::RaiseParent);
    windows->OnAllWindowsClosedEvent.Add(this, &AdvRoulette::RaiseParent);
}

void AdvRoulette::RaiseParent() {
    // Drops its own subscription, so later closings of unrelated windows do not move the overlay.
    if (auto windows = GameWindowManager::Instance())
        windows->OnAllWindowsClosedEvent.Remove(this, &AdvRoulette::RaiseParent);
    auto hub = GameUIController::Instance();
    if (hub && _parent) hub->ToUpperLayer(_parent->NodeRef(), true);
}

void AdvRoulette::OnRouletteStop() {
    Core::GameAudioController::PlaySound(*this, StopSound, StopSoundVolume, false, Core::EType::Sound);
    if (_advButton) _advButton->GetNode().SetActive(false);
    // Off before the nodes move, so the animation does not write over their places.
    if (_animator) _animator->SetEnabled(false);
    if (_currentSlot) {
        // The frame and the glow lie beside the slots in the tray: they take the slot's place
        // across and keep their own height.
        auto slotRect = _currentSlot->GetComponent<Stage::RectTransform>();
        for (const auto& marker : {_shineBorder, _glow}) {
            if (!marker) continue;
            if (auto rect = marker->GetComponent<Stage::RectTransform>(); rect && slotRect) {
                rect->SetAnchoredPosition({slotRect->AnchoredPosition().x, rect->AnchoredPosition().y});
                continue;
            }
            const auto at = marker->Position();
            marker->SetPosition({_currentSlot->Position().x, at.y, at.z});
        }
        _currentSlot->SetSiblingIndex(CurrentSlotSiblingIndex);
    }
    // Comes last, when the markers already stand at the winning slot.
    if (_parent) _parent->OnMiniGameAdsShowedSuccess();
}

void AdvRoulette::LockOnHide() {
    // Stays set until the next Load, so an advert still running cannot pay out after the hide.
    _lockedOnHide = true;
    if (_advButton) _advButton->Lock();
    SetAnimatorSpeed(0);
}

void AdvRoulette::OnDestroy() {
    // The window manager may outlive the roulette, and its event must not keep a handler to a
    // destroyed object.
    if (auto windows = GameWindowManager::Instance())
        windows->OnAllWindowsClosedEvent.Remove(this, &AdvRoulette::RaiseParent);
}

}  // namespace Quorlin::Game
