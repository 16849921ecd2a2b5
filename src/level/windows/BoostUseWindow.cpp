/*
 * Offers one boost to the player and reports, through a callback given to Load, whether it was
 * taken. Load stores the boost and the callback, resets the answer to false and subscribes to the
 * window's own close event. A click on the accept button either sets the answer and closes, or
 * opens the purchase window when none is owned. The answer is sent from the close handler, not
 * from the click, so closing without accepting reports false.
 */
#include "level/windows/BoostUseWindow.h"

#include "level/windows/LevelWindowPlaces.h"
#include "library/records/level/BoostLibItem.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/DropChangedMetaData.h"
#include "net/assets/GameAssetsController.h"
#include "player/Player.h"
#include "player/controllers/BoostsController.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(BoostUseWindow);

namespace {
constexpr const char* kBoostUseDescription = "description";
constexpr const char* kBuyPlace = "bank_advice_level";
}  // namespace

void BoostUseWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _boostImage, _description, _boostDescription, _acceptButton);
}

void BoostUseWindow::Load(Core::Shared<BoostLibItem> boost, Core::Callback<void(bool)> callback) {
    _boost = std::move(boost);
    _callback = std::move(callback);
    _taken = false;
    const auto& texts = Locale().boostHint;
    SetTitle(texts.title);
    if (_description) _description->SetText(texts.description);
    SetButtonLabel(_acceptButton, texts.button);
    if (_boostDescription) _boostDescription->SetText(kBoostUseDescription);
    if (_boostImage && _boost)
        if (auto assets = GameAssetsController::Instance())
            if (auto sprite = assets->GetUiBoostSprite(_boost->id, true)) _boostImage->SetSprite(sprite->Name());
    // Removing first leaves a single subscription when Load runs again on a window that has not
    // closed since the last one.
    OnClosed.Remove(this, &BoostUseWindow::OnClosedWindow);
    OnClosed.Add(this, &BoostUseWindow::OnClosedWindow);
}

void BoostUseWindow::AttachListeners() {
    DetachListeners();
    Window::AttachListeners();
    if (_acceptButton) _acceptButton->AddClickListener(this, &BoostUseWindow::OnAcceptClick);
}

void BoostUseWindow::DetachListeners() {
    Window::DetachListeners();
    if (_acceptButton) _acceptButton->RemoveClickListener(this, &BoostUseWindow::OnAcceptClick);
}

void BoostUseWindow::OnAcceptClick(Core::Ref<BaseButton> /*button*/) {
    if (!_boost) return;
    auto player = Player::Instance();
    auto boosts = player ? player->Boosts() : Ref<BoostsController>();
    // A missing controller is treated like a count of 0: the purchase window opens, this one stays
    // open and the answer stays false. With a count of 1 or more the boost is marked as taken.
    if (!boosts || boosts->GetBoostCount(_boost->id) <= 0) {
        GameWindowManager::OpenBoostBuyWindow(_boost, {}, false, {}, kBuyPlace, false);
        return;
    }
    // Taking it only marks it: the level spends the boost when it is used.
    _taken = true;
    GameAnalyticsController::LogEvent(
        DropChangedMetaData(LevelWindowPlaces::AdviceLevel, EBroadcastChannel::Default, 0, 0, 0, {_boost->id}, {-1}));
    Close();
}

void BoostUseWindow::OnClosedWindow(Core::Ref<BaseWindow> /*window*/) {
    OnClosed.Remove(this, &BoostUseWindow::OnClosedWindow);
    // The member is emptied before the call, so one Load gives at most one answer, and a callback
    // stored by a new Load from inside the call is kept.
    if (auto callback = std::exchange(_callback, {})) callback(_taken);
}

}  // namespace Quorlin::Game
