// The verb that rewrites a tutorial step's message in the library the running game has loaded, so
// that a scenario can show how the real step's bubble fits a text of any length.
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "library/records/tutorial/TutorialStepLibItem.h"
#include "library/records/tutorial/TutorialStepLibrary.h"

namespace Quorlin::Game::Drive {
namespace {

DRIVE_VERB("tutorial text", "tutorial text STEP_ID \"TEXT\"", 2, 2, [](Session&, const Words& words) {
    auto library = TutorialStepLibrary::Instance();
    if (!library) throw ScriptError("the tutorial steps are not loaded yet");
    auto step = library->GetItem(ParseInt(words[0], "a tutorial step id"));
    if (!step) throw ScriptError("no tutorial step " + words[0]);
    // The runner holds the library's own records, so it shows the new text from the next start on.
    step->bubble.text = words[1];
});

}  // namespace
}  // namespace Quorlin::Game::Drive
