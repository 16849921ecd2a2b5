// The battle-pass window as a scenario reaches it: it waits until a pass runs with its bundles,
// opens the pass window through its opener as the HUD's chain and side icon do, gives tickets as
// won levels would, and answers a purchase started from the window as the store would.
#include <string>

#include "base/Callback.h"
#include "base/Log.h"
#include "drive/PassDrive.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/window/BattlePassWindow.h"
#include "monetization/purchasing/PurchasingTypes.h"
#include "player/Player.h"
#include "shell/windows/GameWindowManager.h"

namespace Quorlin::Game::Drive {
namespace {

constexpr double kPassBundleWaitSeconds = 30;

// "passwindow wait regular": until the pass runs and its bundles are open.
DRIVE_VERB("passwindow wait", "passwindow wait regular|short", 1, 1, [](Session& session, const Words& words) {
    WaitForPassWithBundles(session, words[0], kPassBundleWaitSeconds);
});

// "passwindow open regular [manual]": the window through its opener, as the start-popup chain
// ("auto", at the session's start) or the side icon ("manual") opens it; its close callback is
// counted as "passwindow".
DRIVE_VERB("passwindow open", "passwindow open regular|short [auto|manual]", 1, 2,
           [](Session& session, const Words& words) {
               auto pass = NeedPass(words[0]);
               const std::string place = words.size() > 1 ? words[1] : "auto";
               if (place != "auto" && place != "manual") throw ScriptError("the places are auto and manual");
               const std::string from(place == "auto" ? pass->SessionStartTag() : pass->MainWindowTag());
               auto window = GameWindowManager::OpenBattlePassWindow(
                   pass, place, from, Core::Callback<void()>::Unowned([&session] { session.CountCall("passwindow"); }),
                   true);
               if (!window) throw ScriptError("the pass window did not open");
               session.Step();
           });

// "passwindow tickets regular 7": the pass's ticket count becomes 7, as won levels would leave it.
DRIVE_VERB("passwindow tickets", "passwindow tickets regular|short COUNT", 2, 2,
           [](Session& session, const Words& words) {
               auto pass = NeedPass(words[0]);
               pass->SetTicketsCount(PassNumber(words[1], "passwindow tickets regular|short COUNT"));
               session.Step();
           });

// "passwindow bought regular": the gold pass is bought, as a completed store purchase records it.
DRIVE_VERB("passwindow bought", "passwindow bought regular|short", 1, 1, [](Session& session, const Words& words) {
    NeedPass(words[0])->OnBought();
    session.Step();
});

// "passwindow answer canceled": the store's answer to a purchase started from the open pass
// window reaches it (canceled, error or none).
DRIVE_VERB("passwindow answer", "passwindow answer canceled|error|none", 1, 1,
           [](Session& session, const Words& words) {
               auto window = BattlePassWindow::CurrentInstance;
               if (!window) throw ScriptError("no pass window is shown");
               PurchasingResult result;
               if (words[0] == "canceled")
                   result.FailureReason = EFailureReason::Canceled;
               else if (words[0] == "error")
                   result.FailureReason = EFailureReason::Error;
               else if (words[0] != "none")
                   throw ScriptError("usage: passwindow answer canceled|error|none");
               window->OnCompleted_PurchaseProcess(&result);
               session.Step();
           });

}  // namespace
}  // namespace Quorlin::Game::Drive
