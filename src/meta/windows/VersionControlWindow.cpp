/*
 * Shows two saves side by side and turns one click into a single, confirmed choice. Load keeps
 * both saves and their stamps; a select button opens the alert for its side, and only a confirmed
 * answer reaches OnConfirmed, which records the choice, closes the window and then calls the
 * caller's callback. The flag _chosen lets one confirmation through per Load. The closed handler
 * is separate and runs later, from PerformClosed.
 */
#include "meta/windows/VersionControlWindow.h"

#include "base/fields/Json.h"
#include "framework/game/TimeUtil.h"
#include "framework/util/DateTime.h"
#include "meta/windows/VersionControlItem.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/records/MetaRecords.h"
#include "net/errors/DebugLogger.h"
#include "net/server/methods/InitControlData.h"
#include "player/save/PlayerData.h"
#include "player/save/level/LevelData.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"
#include "ui/windows/dialogs/VersionAlertWindow.h"

namespace Quorlin::Game {

STAGE_REGISTER(VersionControlWindow);

namespace {

constexpr std::string_view kDateFormat = "{2}.{1}.{0}";  // day.month.year
constexpr std::string_view kSyncEvent = "SYNC_PROGRESS_META";
constexpr std::string_view kSyncLogType = "syncSelect";

/// What the error log keeps of the choice.
struct SyncSelectRecord {
    std::string select;
    std::vector<std::uint32_t> local;
    std::vector<std::uint32_t> remote;
    void Bind(Core::Fields& fields) { FIELDS(fields, select, local, remote); }
};

}  // namespace

void VersionControlWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _leftSelectBtn, _rightSelectBtn, _description, _leftItem, _rightItem);
}

// Each call starts a new choice: handlers and saves are replaced and _chosen is cleared, so the
// same window can serve another conflict.
void VersionControlWindow::Load(const InitControlData* responseControl, const Core::Shared<Save::PlayerData>& localData,
                                const Core::Shared<Save::PlayerData>& remoteData, std::int64_t serverSyncStamp,
                                Core::Callback<void(bool)> callback, Core::Callback<void()> onClosed) {
    SetClosedByHiderClick(false);
    SetClosedByTriggered(false);
    _callback = std::move(callback);
    _onClosedHandler = std::move(onClosed);
    // Kept as a plain pointer and handed to the alert at each click, so the control data has to
    // outlive the window's use of it.
    _responseControl = responseControl;
    _localData = localData;
    _remoteData = remoteData;
    _chosen = false;

    // Static, because texts is a reference and needs an object to bind to when there is no control
    // data; the labels then get the default texts.
    static const InitControlData::VersionControlTexts none;
    const auto& texts = responseControl ? responseControl->window.versionControl : none;
    SetTitle(texts.title);
    if (_description) _description->SetText(texts.description);
    SetButtonLabel(_leftSelectBtn, texts.selectBtn);
    SetButtonLabel(_rightSelectBtn, texts.selectBtn);

    // The local side is stamped and dated with the moment of opening; nothing is read from the
    // local save for it.
    _localTimestamp = static_cast<std::uint32_t>(Utils::TimeUtil::GetTimestamp());
    if (_leftItem) _leftItem->Load(texts.date + Core::Utils::TimeUtil::GetDateTimeFormat(kDateFormat), localData.Get());
    // Keeps the low 32 bits of the millisecond stamp, so 4294967301 (2^32 + 5) becomes 5. The
    // result serves the analytics record; the date shown below is made from the full 64-bit stamp,
    // in UTC.
    _remoteTimestamp = static_cast<std::uint32_t>(serverSyncStamp & 0xFFFFFFFFu);
    if (_rightItem)
        _rightItem->Load(texts.date + Core::Utils::TimeUtil::GetDateTimeFormat(serverSyncStamp, true, kDateFormat,
                                                                               Core::Utils::DateTimeKind::Utc),
                         remoteData.Get());
}

// The order is part of the record: for stamp 100, level 12, 5 hard and 340 soft the result is
// {100, 12, 5, 340}. A null save gives its stamp and three zeros, so both sides have four entries
// in every case.
std::vector<std::uint32_t> VersionControlWindow::Progress(std::uint32_t timestamp, const Save::PlayerData* data) {
    const auto level = data && data->levels ? data->levels->currentLevelOrder : 0u;
    const auto hard = data ? SavedCurrencyCount(*data, VersionAlertWindow::HardCurrencyId) : 0;
    const auto soft = data ? SavedCurrencyCount(*data, VersionAlertWindow::SoftCurrencyId) : 0;
    return {timestamp, level, static_cast<std::uint32_t>(hard), static_cast<std::uint32_t>(soft)};
}

void VersionControlWindow::AttachListeners() {
    if (_leftSelectBtn) _leftSelectBtn->AddClickListener(this, &VersionControlWindow::OnLeftSelect);
    if (_rightSelectBtn) _rightSelectBtn->AddClickListener(this, &VersionControlWindow::OnRightSelect);
    Window::AttachListeners();
}

void VersionControlWindow::DetachListeners() {
    if (_leftSelectBtn) _leftSelectBtn->RemoveClickListener(this, &VersionControlWindow::OnLeftSelect);
    if (_rightSelectBtn) _rightSelectBtn->RemoveClickListener(this, &VersionControlWindow::OnRightSelect);
    Window::DetachListeners();
}

void VersionControlWindow::OnLeftSelect(Core::Ref<BaseButton> /*button*/) { AskConfirmation(true); }

void VersionControlWindow::OnRightSelect(Core::Ref<BaseButton> /*button*/) { AskConfirmation(false); }

// Choosing a side only asks. If the player declines, _chosen stays false and either button can be
// used again.
void VersionControlWindow::AskConfirmation(bool local) {
    if (_chosen) return;
    GameWindowManager::OpenVersionAlertWindow(_responseControl, local ? _localData : _remoteData, false,
                                              Core::Callback<void(bool)>(this, [this, local](bool confirmed) {
                                                  // The side is captured by value, since the answer
                                                  // may come after AskConfirmation has returned.
                                                  if (confirmed) OnConfirmed(local);
                                              }));
}

void VersionControlWindow::OnConfirmed(bool local) {
    // Checked again here because _chosen is set only on confirmation: two alerts opened before an
    // answer would otherwise both report a choice.
    if (_chosen) return;
    _chosen = true;
    const auto& choice = local ? SyncProgressChoice::SetLocal : SyncProgressChoice::SetRemote;
    SyncProgressMetaData record(choice, kSyncEvent, EBroadcastChannel::Default);
    record.progress_local = Progress(_localTimestamp, _localData.Get());
    record.progress_remote = Progress(_remoteTimestamp, _remoteData.Get());
    GameAnalyticsController::LogEvent(record);
    // The log line reuses the numbers of the analytics record, so the two agree. Without a logger
    // the choice still goes through.
    if (auto logger = Debugging::DebugLogger::Instance()) {
        SyncSelectRecord line{choice.Name(), record.progress_local, record.progress_remote};
        logger->CustomLog(Core::Json::ToJson(line), std::string(kSyncLogType));
    }
    Close();
    // Called through a local copy, so the callable stays alive during its own call even if the
    // handler loads this window again and replaces the member.
    if (auto callback = _callback) callback(local);
}

void VersionControlWindow::PerformClosed() {
    Window::PerformClosed();
    // The member is emptied before the call, so the handler runs at most once per Load, and one
    // set by a new Load during the call is not lost.
    if (auto onClosed = std::exchange(_onClosedHandler, {})) onClosed();
}

}  // namespace Quorlin::Game
