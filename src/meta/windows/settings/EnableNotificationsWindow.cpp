/*
 * Prompts the player about notifications, records the prompt in the save and leads on to the
 * advanced settings if the player agrees. Load does the recording and keeps the caller's callback;
 * the texts are set separately, when the content is prepared or reloaded. Both buttons go through
 * Close, which detaches the listeners and then runs the callback, so a window used again depends
 * on Load to attach them.
 */
#include "meta/windows/settings/EnableNotificationsWindow.h"

#include "meta/windows/settings/SettingsAccess.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(EnableNotificationsWindow);

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
// 719,162 days of 86,400 seconds, at 10,000,000 ticks a second.
constexpr std::int64_t kTicksTo1970 = 621'355'968'000'000'000;  // from 1 January of year 1
constexpr std::uint64_t kLocalKindBit = 1ULL << 63;

}  // namespace

std::int64_t EnableNotificationsWindow::ToLocalBinaryDate(std::chrono::system_clock::time_point time) {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count();
    // One microsecond is 10 ticks. One second after the start of 1970 gives 1,000,000
    // microseconds, so 10,000,000 ticks are added and the sum is 621,355,968,010,000,000.
    const auto ticks = kTicksTo1970 + sinceEpoch * (kTicksPerSecond / 1'000'000);
    // The bit is set on the unsigned value and is the sign bit of the result, so the stored number
    // is negative. Mask the bit off before comparing or subtracting such times.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalKindBit);
}

void EnableNotificationsWindow::CheckNotifications(NotesType /*notesType*/, Core::Callback<void()> onDone) {
    if (onDone) onDone();
}

void EnableNotificationsWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    REQUIRED(fields, _description, _okButton, _laterButton);
    FIELDS(fields, _title);
}

void EnableNotificationsWindow::Load(NotesType notesType, Core::Callback<void()> onClose) {
    SetClosedByHiderClick(true);
    // Counted on loading, whatever the player then answers.
    if (auto data = SettingsAccess::Data()) {
        // Written with the next save.
        ++data->notesPermissionCount;
        data->lastEnableNotesPermissionTime = ToLocalBinaryDate(std::chrono::system_clock::now());
    }
    _notesType = notesType;
    _onClose = std::move(onClose);
    // A reused window gets its buttons back: the last closing took them away.
    AttachListeners();
}

void EnableNotificationsWindow::PrepareContent() {
    ShowTexts();
    Window::PrepareContent();
}

void EnableNotificationsWindow::ReloadContent() {
    ShowTexts();
    Window::ReloadContent();
}

// The locale is read anew on each call, so a reload picks up the texts current at that moment. The
// title goes both to the window's own label, if bound, and to the base window.
void EnableNotificationsWindow::ShowTexts() {
    const auto& texts = Locale().notesPermissionWindow;
    if (_title) _title->SetText(texts.title);
    SetTitle(texts.title);
    _description->SetText(texts.description);
    SetButtonLabel(_okButton, texts.okBtn);
    SetButtonLabel(_laterButton, texts.laterBtn);
}

void EnableNotificationsWindow::AttachListeners() {
    DetachListeners();
    Window::AttachListeners();
    _okButton->AddClickListener(this, &EnableNotificationsWindow::OnOkClick);
    _laterButton->AddClickListener(this, &EnableNotificationsWindow::OnLaterClick);
}

void EnableNotificationsWindow::DetachListeners() {
    Window::DetachListeners();
    if (_okButton) _okButton->RemoveListenersOf(this);
    if (_laterButton) _laterButton->RemoveListenersOf(this);
}

void EnableNotificationsWindow::OnOkClick(Core::Ref<BaseButton>) {
    // The settings are requested before Close, so the request precedes whatever `onClose` starts.
    GameWindowManager::OpenAdvancedSettingsWindow(true);
    Close();
}

void EnableNotificationsWindow::OnLaterClick(Core::Ref<BaseButton>) { Close(); }

void EnableNotificationsWindow::Close() {
    Window::Close();
    // With the listeners gone, another tap during the closing cannot call Close again.
    DetachListeners();
    // Emptying the field first makes a second Close harmless to the caller: the callback runs once
    // per Load.
    if (auto onClose = std::exchange(_onClose, {})) onClose();
}

}  // namespace Quorlin::Game
