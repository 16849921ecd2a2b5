// The verb that keeps the stored save of a game reached by play, so that a measure or another
// scenario can start from exactly that state.
#include <filesystem>

#include "base/fields/Json.h"
#include "base/files/Files.h"
#include "drive/Environment.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"

namespace Quorlin::Game::Drive {
namespace {

DRIVE_SETUP_VERB("save keep", "save keep NAME (writes the stored save, deciphered, to <pictures>/NAME.json)", 1, 1,
                 [](Session& session, const Words& words) {
                     const auto& name = words[0];
                     if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.starts_with("."))
                         throw ScriptError("a save is named plainly: " + name);
                     auto text = session.NeedEnv().ReadSave();
                     if (text.empty()) throw ScriptError("no save is stored");
                     auto save = Core::Json::ParseTree(text);
                     if (!save) throw ScriptError("the stored save is no JSON");
                     std::filesystem::create_directories(session.Pictures());
                     auto path = (std::filesystem::path(session.Pictures()) / (name + ".json")).string();
                     if (!Core::Files::Write(path, Core::Json::WriteTree(*save, true) + "\n"))
                         throw ScriptError("cannot write " + path);
                     session.Out() << "save: " << path << "\n";
                 });

}  // namespace
}  // namespace Quorlin::Game::Drive
