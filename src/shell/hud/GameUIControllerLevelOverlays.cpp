// The hub's level overlays: the win overlay with its multiplier, the continue offer, the money
// box's level overlay and its help, and the boost lock notice.
#include <stdexcept>

#include "framework/Debug.h"
#include "level/overlays/BoostLockOverlay.h"
#include "level/overlays/LevelFailOverlay.h"
#include "level/overlays/LevelWinOverlay.h"
#include "net/assets/factories/IAssetFactory.h"
#include "offers/MoneyBoxSpecialOfferController.h"
#include "offers/ui/moneybox/MoneyBoxInfoOverlay.h"
#include "offers/ui/moneybox/MoneyBoxLevelFill.h"
#include "offers/ui/moneybox/MoneyBoxLevelOverlay.h"
#include "shell/hud/GameUIController.h"

namespace Quorlin::Game {

namespace {

constexpr const char* kLevelWinOverlayTemplate = "LevelWinOverlay";
constexpr const char* kLevelFailOverlayTemplate = "LevelFailOverlay";
constexpr const char* kBoostLockOverlayTemplate = "BoostLockOverlay";
constexpr const char* kMoneyBoxLevelOverlayTemplate = "MoneyBoxLevelOverlay";
constexpr const char* kMoneyBoxInfoOverlayTemplate = "MoneyBoxInfoOverlay";

// Narrows a fresh overlay to the class its template should hold and throws if it holds another, so
// the result is never empty and callers can use it without a check.
template <class T>
Core::Ref<T> Typed(Core::Ref<Overlay> overlay, const char* templateName) {
    auto typed = Core::RefCast<T>(overlay);
    if (!typed)
        throw std::runtime_error(std::string("GameUIController: template ") + templateName + " has no " +
                                 std::string(T::StaticTypeName));
    return typed;
}

}  // namespace

void GameUIController::PrepareLevelWinOverlay() {
    // Repeated calls cost nothing, so the overlay can be made ahead of the win;
    // ShowLevelWinOverlay calls this itself in case nobody did.
    if (_levelWinOverlay) return;
    _levelWinOverlay = Typed<LevelWinOverlay>(CreateOverlay(kLevelWinOverlayTemplate, true), kLevelWinOverlayTemplate);
}

Core::Ref<LevelWinOverlay> GameUIController::ShowLevelWinOverlay(Core::Callback<void(bool)> onDone) {
    PrepareLevelWinOverlay();
    // The pointer needs no check: preparation either filled it or threw.
    _levelWinOverlay->Load(std::move(onDone));
    ShowOverlay(_levelWinOverlay);
    return _levelWinOverlay;
}

Core::Ref<LevelFailOverlay> GameUIController::ShowLevelFailOverlay(Core::Callback<void(bool)> onDecision) {
    // Only creation is done once; the load below runs for each offer, as every offer has its own
    // decision callback.
    if (!_levelFailOverlay)
        _levelFailOverlay =
            Typed<LevelFailOverlay>(CreateOverlay(kLevelFailOverlayTemplate, true), kLevelFailOverlayTemplate);
    _levelFailOverlay->Load(std::move(onDecision));
    ShowOverlay(_levelFailOverlay);
    return _levelFailOverlay;
}

/// The overlay of that class from the money-box offer's bundle, made on first use; none while the
/// offer or its bundle is missing.
template <class T>
Core::Ref<T> GameUIController::MoneyBoxOverlay(Core::Ref<T>& kept, const char* templateName) {
    // Once made, the overlay is returned without looking at the offer again, even if the offer has
    // gone since.
    if (kept) return kept;
    auto box = CurrentMoneyBox();
    // Without a box the conditional yields a temporary, which the const reference keeps alive to
    // the end of the function.
    const auto& factory = box ? box->Factory() : Core::Shared<IAssetFactory>();
    if (!factory) return {};
    try {
        // kept refers to the hub's own field, so this assignment is what stores the overlay. If
        // creation or the class check throws, it stays empty, the error is logged and a later call
        // tries again.
        kept = Typed<T>(CreateOverlay(templateName, true, factory), templateName);
    } catch (const std::exception& error) {
        Core::Debug::LogError(error.what());
    }
    return kept;
}

void GameUIController::ShowMoneyBoxLevelOverlay(Core::Callback<void()> onDone) {
    auto overlay = MoneyBoxOverlay(_moneyBoxLevelOverlay, kMoneyBoxLevelOverlayTemplate);
    if (!overlay) {
        // The caller goes on at once when the overlay can't be had, just as if it had been shown
        // and closed.
        if (onDone) onDone();
        return;
    }
    overlay->Load(std::move(onDone));
    ShowOverlay(overlay);
}

void GameUIController::ShowMoneyBoxInfoOverlay(Core::Callback<void()> onHidden) {
    auto overlay = MoneyBoxOverlay(_moneyBoxInfoOverlay, kMoneyBoxInfoOverlayTemplate);
    if (!overlay) {
        if (onHidden) onHidden();
        return;
    }
    // The overlay is kept between uses, so the callback of this caller has to replace the earlier
    // one before the show.
    overlay->Load(std::move(onHidden));
    ShowOverlay(overlay);
}

Core::Ref<BoostLockOverlay> GameUIController::ShowBoostLockOverlay() {
    if (!_boostLockOverlay) {
        _boostLockOverlay =
            Typed<BoostLockOverlay>(CreateOverlay(kBoostLockOverlayTemplate, false), kBoostLockOverlayTemplate);
        // Unlike the other overlays here, this one takes no callback, so it is loaded just once,
        // right after it is made, and later calls only show it.
        _boostLockOverlay->Load();
    }
    ShowOverlay(_boostLockOverlay);
    return _boostLockOverlay;
}

}  // namespace Quorlin::Game
