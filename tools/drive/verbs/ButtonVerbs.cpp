// The verbs that lock and unlock a button of the kit, as the game's own code does while a button
// must not be pressed.
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::Drive {
namespace {

Core::Ref<BaseButton> ButtonAt(Session& session, const std::string& path) {
    auto button = session.Need(path)->GetComponent<BaseButton>();
    if (!button) throw ScriptError(path + " has no button of the kit");
    return button;
}

DRIVE_VERB("lock", "lock PATH", 1, 1,
           [](Session& session, const Words& words) { ButtonAt(session, words[0])->Lock(); });

DRIVE_VERB("unlock", "unlock PATH", 1, 1,
           [](Session& session, const Words& words) { ButtonAt(session, words[0])->Unlock(); });

}  // namespace
}  // namespace Quorlin::Game::Drive
