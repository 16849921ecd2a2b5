/*
 * Tells the player that no advert is available, logs that fact and runs a callback after the
 * close. Load places the frame for the current orientation, writes the log entry, fills in the
 * texts and subscribes to OnClosed. The button calls Close, and the OnClosed handler unsubscribes
 * and runs the callback.
 */
#include "ui/windows/dialogs/NoAdsWindow.h"

#include "base/Enum.h"
#include "framework/screen/ScreenUtil.h"
#include "library/records/prompts/EAdsPlace.h"
#include "monetization/ads/policy/GameAdsController.h"
#include "net/analytics/GameAnalyticsController.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(NoAdsWindow);

namespace {
constexpr std::string_view kNoAdsStatus = "not_ads";
}  // namespace

void NoAdsWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _description, _okBtn, _verticalYPosition, _horizontalYPosition);
}

void NoAdsWindow::Load(EAdsPlace place, const std::optional<std::string>& logPlaceOverride,
                       Core::Callback<void()> onClose) {
    if (auto dummy = Dummy())
        if (auto rect = dummy->GetNode().GetComponent<Stage::RectTransform>()) {
            // Orientation is read at load time, so each Load picks the height again. Only y
            // changes; x stays as laid out.
            const float y = Core::ScreenUtil::IsVertical() ? _verticalYPosition : _horizontalYPosition;
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        }
    // An override wins even when it is empty, because only its presence is tested. The advert type
    // still follows `place`, whichever name is logged.
    const std::string placeName = logPlaceOverride ? *logPlaceOverride : std::string(Core::EnumName(place));
    GameAnalyticsController::LogAdsEvent(placeName, GameAdsController::GetAdTypeByPlace(place), kNoAdsStatus);
    _onClose = std::move(onClose);
    const auto& texts = Locale().noAds;
    SetTitle(texts.title);
    if (_description) _description->SetText(texts.description);
    SetButtonLabel(_okBtn, texts.okBtn);
    OnClosed.Remove(this, &NoAdsWindow::OnClosedWindow);
    OnClosed.Add(this, &NoAdsWindow::OnClosedWindow);
}

void NoAdsWindow::AttachListeners() {
    if (_okBtn) _okBtn->AddClickListener(this, &NoAdsWindow::OnClick_OkBtn);
    Window::AttachListeners();
}

void NoAdsWindow::DetachListeners() {
    if (_okBtn) _okBtn->RemoveClickListener(this, &NoAdsWindow::OnClick_OkBtn);
    Window::DetachListeners();
}

void NoAdsWindow::OnClosedWindow(Core::Ref<BaseWindow> /*window*/) {
    OnClosed.Remove(this, &NoAdsWindow::OnClosedWindow);
    // Emptying the member first means that a repeated close event finds no callback to run.
    if (auto onClose = std::exchange(_onClose, {})) onClose();
}

}  // namespace Quorlin::Game
