// The verbs of the account windows: the privacy consent a new save meets at its first start, and
// the sign-in and notification windows that no player's way opens (the chooser of several
// services, the error notice, the notification prompt), opened as their callers would.
#include "drive/Privacy.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "meta/windows/settings/EnableNotificationsWindow.h"
#include "meta/windows/signin/SocialLoginErrorWindow.h"
#include "meta/windows/signin/SocialLoginWindow.h"
#include "net/social/SocialLoginHelper.h"
#include "shell/windows/GameWindowManager.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Drive {
namespace {

constexpr const char* kDimmer = "Windows/WindowsHider";

// The player of a new save reads the policy and accepts it: the loading goes on.
DRIVE_VERB("accept privacy", "accept privacy (waits for the privacy window and taps its accept)", 0, 0,
           [](Session& session, const Words&) {
               session.StepUntil([&session] { return Privacy::WindowOpen(session); }, session.WaitLimit(),
                                 "the privacy window");
               session.Tap(session.ActiveCentre(Privacy::kAcceptButton));
               session.StepUntil(
                   [&session] {
                       auto node = session.Find(Privacy::kWindow);
                       if (node && node->ActiveInHierarchy()) return false;
                       // The dimming leaves after the window: until it has, it takes the taps.
                       auto hider = session.Find(kDimmer);
                       auto image = hider ? hider->GetComponent<Stage::Image>() : Core::Ref<Stage::Image>();
                       return !image || !hider->ActiveInHierarchy() || image->Color().a <= 0.0f;
                   },
                   session.WaitLimit(), "the privacy window and its dimming to go");
           });

// Each window's answers are counted: "signin-None", "signin-Facebook", "signin-error", "notes".
DRIVE_VERB("account open", "account open chooser|error|notes", 1, 1, [](Session& session, const Words& words) {
    if (!GameWindowManager::Instance()) throw ScriptError("there is no window manager yet");
    if (words[0] == "chooser") {
        // Both services, as a build that offers the phone's own sign-in beside the social network's.
        SocialLoginHelper::SetAvailablePlatforms({ESocialService::Apple, ESocialService::Facebook});
        Session* counted = &session;
        GameWindowManager::OpenSocialLoginWindow(
            Core::Callback<void(ESocialService)>::Unowned([counted](ESocialService service) {
                counted->CountCall("signin-" + std::string(Core::EnumName(service)));
                SocialLoginHelper::Init();
            }),
            false);
    } else if (words[0] == "error") {
        GameWindowManager::OpenSocialLoginErrorWindow(Counted(session, "signin-error"), false);
    } else if (words[0] == "notes") {
        GameWindowManager::OpenEnableNotificationsWindow(NotesType::Lives, false, Counted(session, "notes"));
    } else {
        throw ScriptError("account open takes chooser, error or notes, not " + words[0]);
    }
    session.Step();
});

}  // namespace
}  // namespace Quorlin::Game::Drive
