// The verbs that answer the desktop stand-ins' dialogs: the store's payment sheet, adverts, the
// consent form.
#include "device/desktop/StandInDialogs.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"

namespace Quorlin::Game::Drive {
namespace {

using Device::StandInDialogs;

// The whole name has to match: asking for "ads" does not find a dialog whose sdk is "ads.x".
bool IsOpen(const std::string& sdk) {
    for (const auto& dialog : StandInDialogs::Open())
        if (dialog.sdk == sdk) return true;
    return false;
}

// Neither looks for an open dialog nor steps a frame, so it can come before the dialog does, as
// `store plant` scripts "pay" before it starts its purchase.
DRIVE_VERB("standin script", "standin script SDK CHOICE", 2, 2,
           [](Session&, const Words& words) { StandInDialogs::Script(words[0], words[1]); });

DRIVE_VERB("standin choose", "standin choose SDK CHOICE", 2, 2, [](Session& session, const Words& words) {
    session.StepUntil([&] { return IsOpen(words[0]); }, session.WaitLimit(), "a dialog of " + words[0]);
    // The wait has already seen the dialog open, so a false here means the choice was not taken.
    if (!StandInDialogs::Choose(words[0], words[1])) throw ScriptError("the dialog of " + words[0] + " is answered");
    session.Step();
});

// Looks once, at the current frame; unlike `standin choose` it does not wait for the dialog to
// appear.
DRIVE_VERB("expect standin", "expect standin SDK", 1, 1, [](Session&, const Words& words) {
    if (!IsOpen(words[0])) throw ScriptError("no dialog of " + words[0] + " is open");
});

}  // namespace
}  // namespace Quorlin::Game::Drive
