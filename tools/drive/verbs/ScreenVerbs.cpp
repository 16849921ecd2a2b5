// Driver verbs of the screens: a language chosen as the language list's entry would be.
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "framework/app/AppContent.h"
#include "shell/widgets/LanguageButton.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "ui/widgets/buttons/DummyButton.h"

namespace Quorlin::Game::Drive {

namespace {
constexpr const char* kEntryTemplate = "screens/LanguageButton";
constexpr int kScreenSettleFrames = 2;
}  // namespace

// The settings' language list comes with a later part of the game; until then the entry is made on
// the lower UI layer (under the windows), loaded as the list loads it (closing with the list) and tapped through its
// button.
DRIVE_VERB("language", "language CODE (taps the language list's entry of CODE)", 1, 1,
           [](Session& session, const Words& words) {
               auto* content = Core::AppContent::Instance();
               if (!content || !content->Layers.UiLower) throw ScriptError("no UI layer to put the entry on");
               auto entry = Stage::Templates::Instantiate<LanguageButton>(kEntryTemplate, content->Layers.UiLower);
               if (!entry) throw ScriptError(std::string("no template ") + kEntryTemplate);
               auto node = entry->NodeRef();
               entry->Load(words[0], Core::Callback<void()>::Unowned([node] {
                               if (node) node->Destroy();
                           }));
               entry->GetNode().GetComponent<DummyButton>()->Press();
               // Offline the entry stays under the internet alert, as the list would.
               session.Step(kScreenSettleFrames);
           });

}  // namespace Quorlin::Game::Drive
