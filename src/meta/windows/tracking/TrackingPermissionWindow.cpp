/*
 * Carries the explain-then-ask flow shared by the tracking windows. LoadCommon fills the texts and
 * logs the opening; a tap on OK or a close request leads to Ask, and the system's answer returns
 * through OnDone_TrackingAuthorization to the derived OnAnswer. The _asking flag spans the time
 * from request to answer and guards both ends. A derived class ends with Finish, or calls
 * RunCloseCallback and Close separately when something must happen between them.
 */
#include "meta/windows/tracking/TrackingPermissionWindow.h"

#include <string>
#include <thread>
#include <utility>

#include "base/Enum.h"
#include "framework/Debug.h"
#include "monetization/ads/AdsEventExecutor.h"
#include "monetization/ads/consent/ATTracking.h"
#include "net/analytics/EBroadcastChannel.h"
#include "net/analytics/GameAnalyticsController.h"
#include "net/analytics/GameEventName.h"
#include "net/analytics/records/MetaRecords.h"
#include "player/Player.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

namespace {
constexpr std::string_view OurWindowMeta = GameEventName::IDFAOurWindowMeta;
}  // namespace

void TrackingPermissionWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _description, _okBtn, _picture, _canvasGroup);
}

void TrackingPermissionWindow::LoadCommon(Core::Callback<void()> onClose) {
    _onClose = std::move(onClose);
    // Lets a window that is loaded again ask again.
    _asking = false;
    const auto& texts = Locale().askIDFA;
    SetTitle(texts.title1);
    if (_description) _description->SetText(texts.description1);
    if (_okBtn) _okBtn->SetText(texts.okBtn1);
    AfterLoad();
    GameAnalyticsController::LogEvent(
        IDFAWindowOurMetaData(Open, WindowCounter(), OurWindowMeta, EBroadcastChannel::Default));
}

void TrackingPermissionWindow::ReloadContent() {
    AttachListeners();
    Window::ReloadContent();
}

void TrackingPermissionWindow::AttachListeners() {
    // ReloadContent attaches on top of listeners that may already be there; detaching first keeps
    // one, so a tap is handled once.
    DetachListeners();
    Window::AttachListeners();
    if (_okBtn) _okBtn->AddClickListener(this, &TrackingPermissionWindow::OnClick_OkBtn);
}

void TrackingPermissionWindow::DetachListeners() {
    if (_okBtn) _okBtn->RemoveClickListener(this, &TrackingPermissionWindow::OnClick_OkBtn);
    Window::DetachListeners();
}

void TrackingPermissionWindow::OnClick_OkBtn(Core::Ref<BaseButton>) { Ask(Next); }

// A close request does not close the window: it makes the same system request as OK, and only the
// logged status differs.
void TrackingPermissionWindow::OnCloseTriggered() { Ask(Closed); }

void TrackingPermissionWindow::Ask(const char* status) {
    // Between the tap and the system's answer the window stays, deaf to every further tap.
    if (_asking) return;
    _asking = true;
    DetachListeners();
    // Logged before asking: a system without the service answers within the request.
    GameAnalyticsController::LogEvent(
        IDFAWindowOurMetaData(status, WindowCounter(), OurWindowMeta, EBroadcastChannel::Default));
    GameAnalyticsController::LogEvent(
        IDFAWindowMetaData(Open, GameEventName::IDFAWindowMeta, EBroadcastChannel::Default));
    // The system may answer on a thread of its own: the answer is taken on the asking one, through
    // the executor that the adverts' start has made.
    ATTracking::RequestTrackingAuthorization([window = Core::Ref<TrackingPermissionWindow>(this),
                                              asking = std::this_thread::get_id()](EAuthorizationStatus answer) {
        // The window is tested when the answer is taken, not when the request is made, as the two
        // may lie far apart.
        auto take = [window, answer] {
            if (window) window->OnDone_TrackingAuthorization(answer);
        };
        // An answer given within the request arrives on the asking thread and is taken
        // immediately; one from another thread waits for the executor's update.
        if (std::this_thread::get_id() == asking)
            take();
        else
            AdsEventExecutor::ExecuteInUpdate(take);
    });
}

void TrackingPermissionWindow::OnDone_TrackingAuthorization(EAuthorizationStatus status) {
    // Drops a second answer, and one that arrives after ClearOnDestroy or a new LoadCommon has
    // reset the flag.
    if (!_asking) return;
    _asking = false;
    Core::Debug::Log("OnDone_TrackingAuthorization: " + std::string(Core::EnumName(status)));
    // Marked whatever the answer was, and before OnAnswer, which may run the close callback and
    // close the window.
    if (auto player = Player::Instance()) player->SetIDFARequested();
    OnAnswer(status);
}

void TrackingPermissionWindow::RunCloseCallback() {
    // Emptied before the call, so the callback runs once per load even if both Finish and a
    // presentation reach this point.
    if (auto onClose = std::exchange(_onClose, {})) onClose();
}

void TrackingPermissionWindow::Finish() {
    // The callback runs while the window is still open; closing follows it.
    RunCloseCallback();
    Close();
}

void TrackingPermissionWindow::ClearOnDestroy(bool restart) {
    DetachListeners();
    // With the flag down, an answer still on its way is ignored instead of reaching OnAnswer on a
    // cleared window.
    _asking = false;
    Window::ClearOnDestroy(restart);
}

}  // namespace Quorlin::Game
