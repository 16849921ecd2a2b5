/*
 * Shows the amount of the sign-in gift and pays the gift as the window closes. Close runs the base
 * closing, then GrantOnce, then the callback, so the caller is told only after the grant was dealt
 * with. Whether anything is paid rests on the save's fbRewardReceived flag, not on the state of
 * the window.
 */
#include "meta/windows/signin/SocialLoginRewardWindow.h"

#include "meta/windows/settings/SettingsAccess.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/records/MetaRecords.h"
#include "player/Player.h"
#include "player/SyncManager.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(SocialLoginRewardWindow);

Drops SocialLoginRewardWindow::Reward() {
    const auto control = SettingsAccess::Control();
    return control ? Drops(control->fbReward) : Drops();
}

int SocialLoginRewardWindow::ShownAmount(const Drops& reward) {
    // Only the first entry counts: money of 50 and 20 shows 50, and a null first entry shows 0
    // even if others follow. The grant applies the whole set, not just this amount.
    return reward.money.empty() || !reward.money.front() ? 0 : reward.money.front()->value;
}

void SocialLoginRewardWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    REQUIRED(fields, _description, _okButton, _rewardLabel);
    // The panel is optional, unlike the fields above, so each use of it tests it first.
    FIELDS(fields, _hardCurrencyPanel);
}

void SocialLoginRewardWindow::Load(ESocialService service, bool showCurrencyPanel, Core::Callback<void()> callback) {
    _service = service;
    _showCurrencyPanel = showCurrencyPanel;
    _callback = std::move(callback);
    const auto& texts = Locale().signInReward;
    SetTitle(texts.title);
    _description->SetText(texts.description);
    SetButtonLabel(_okButton, texts.okBtn);
    _rewardLabel->SetText(std::to_string(ShownAmount(Reward())));
}

void SocialLoginRewardWindow::AnimateShow(Core::Callback<void()> onDone) {
    Window::AnimateShow(std::move(onDone));
    if (_showCurrencyPanel && _hardCurrencyPanel && _hardCurrencyPanel->IsInitialized() &&
        !_hardCurrencyPanel->IsDisposed())
        _hardCurrencyPanel->Show();
}

void SocialLoginRewardWindow::AnimateHide(Core::Callback<void()> onDone) {
    Window::AnimateHide(std::move(onDone));
    if (_showCurrencyPanel && _hardCurrencyPanel) _hardCurrencyPanel->Hide();
}

void SocialLoginRewardWindow::AttachListeners() {
    DetachListeners();
    Window::AttachListeners();
    _okButton->AddClickListener(this, &SocialLoginRewardWindow::OnOkClick);
}

void SocialLoginRewardWindow::DetachListeners() {
    Window::DetachListeners();
    if (_okButton) _okButton->RemoveListenersOf(this);
}

void SocialLoginRewardWindow::OnOkClick(Core::Ref<BaseButton>) { Close(); }

void SocialLoginRewardWindow::Close() {
    Window::Close();
    GrantOnce();
    // Moved out before the call, so a callback that closes the window again is not run twice.
    if (auto callback = std::exchange(_callback, {})) callback();
}

void SocialLoginRewardWindow::GrantOnce() {
    // The gift belongs to the save, not to the window: a second closing, or a second showing,
    // finds it received and pays nothing more.
    const auto data = SettingsAccess::Data();
    // With no save there is nowhere to mark the gift as received, so nothing is paid either.
    if (!data || data->fbRewardReceived) return;
    const auto control = SettingsAccess::Control();
    // This copy serves the analytics event alone; null entries are left out because each one is
    // dereferenced. The payment below reads the reward afresh.
    std::vector<DropData> records;
    if (control)
        for (const auto& record : control->fbReward)
            if (record) records.push_back(*record);
    GameAnalyticsController::LogEvent(
        CheckInMeta(_service, "reward", records, GameEventName::CheckInMeta, EBroadcastChannel::Default));
    Reward().ApplyDrops(true);
    // Must stay ahead of SaveData and UpdateData: set after them, the flag would be absent from
    // the save and the upload made here.
    data->fbRewardReceived = true;
    // The gift is the account's, given once: it goes up now, so that another phone signing in to
    // the account finds it taken rather than a copy from before it, until the next periodic upload.
    auto player = Player::Instance();
    if (!player) return;
    player->SaveData();
    if (auto sync = SyncManager::Instance()) sync->UpdateData({}, true);
}

void SocialLoginRewardWindow::ClearOnDestroy(bool restart) {
    // The panel is disposed here only on a restart, and before the base class clears the window.
    if (restart && _hardCurrencyPanel && !_hardCurrencyPanel->IsDisposed()) _hardCurrencyPanel->Dispose();
    Window::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
