// The verbs of one player with two phones: the game on another phone (a data folder of its own,
// beside the same server) and the person the phone's sign-in service knows, so that both phones
// sign in to the same account.
#include <fstream>

#include "base/fields/Json.h"
#include "base/files/Files.h"
#include "device/DataFolder.h"
#include "device/desktop/DesktopSocialSignIn.h"
#include "drive/Environment.h"
#include "drive/Runner.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"

namespace Quorlin::Game::Drive {
namespace {

bool PlainName(const std::string& name) {
    if (name.empty() || name.size() > 16) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// "phone b": the game on this phone is quit (when it runs), and the scenario goes on with the
// phone b in hand: a new process on b's data folder, its line and its disk.
DRIVE_SETUP_VERB("phone", "phone NAME (lower-case letters and digits; the first phone is a)", 1, 1,
                 [](Session& session, const Words& words) {
                     if (!PlainName(words[0]))
                         throw ScriptError("a phone is named with lower-case letters and digits: " + words[0]);
                     if (!session.SeparateProcesses())
                         throw ScriptError("phone needs a process for each start of the game (not --in-process)");
                     auto& environment = session.NeedEnv();
                     if (words[0] == environment.Phone()) return;
                     environment.AskForPhone(words[0]);
                     throw ProcessEnd{session.GameRunning(), false};
                 });

// "account user 100000000001": the phone's sign-in service knows that person, so its next login
// signs in as that user (the same user on two phones reaches the same account).
DRIVE_SETUP_VERB("account user", "account user ID (before the start)", 1, 1, [](Session& session, const Words& words) {
    if (session.GameRunning()) throw ScriptError("account user comes before the game starts");
    const auto& id = words[0];
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos)
        throw ScriptError("a user id is a number: " + id);
    const auto path = Device::DataFolder::File(Device::DesktopSocialSignIn::FileName);
    Device::DesktopSocialSignIn::State state;
    std::string text;
    if (Core::Files::Read(path, text).Ok() && !Core::Json::FromJson(text, state))
        throw ScriptError("the sign-in stand-in's file does not read: " + path);
    state.userId = id;
    // The driver's own write, past the file seam: a full disk is the game's, not ours.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Core::Json::ToJson(state, true);
    if (!out.flush()) throw ScriptError("cannot write " + path);
});

}  // namespace
}  // namespace Quorlin::Game::Drive
