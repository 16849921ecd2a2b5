// A developer widget opened by its template name, as its node opens it, for
// scenarios that drive one widget without walking the overlay's menu.
#include <string>

#include "devtools/hud/HUDDelegate.h"
#include "devtools/hud/core/HUDNode.h"
#include "devtools/hud/core/HUDWidget.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Verbs.h"
#include "framework/app/AppContent.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game::Drive {
namespace {

// devtools open NAME: the widget of the template devtools/NAME, named NAME_hud as a node names it,
// under the overlay's widgets root (the upper HUD layer while there is no overlay), opened without
// a node: its own close button then leaves it open, as a close from code does on a node not laid out.
DRIVE_VERB("devtools open", "devtools open WIDGET", 1, 1, [](Session& session, const Words& words) {
    Core::Ref<Stage::Node> parent;
    if (auto hud = HUDDebug::HUDDelegate::Instance()) parent = hud->WidgetsRoot();
    if (!parent)
        if (auto* content = Core::AppContent::Instance()) parent = content->Layers.UiUpper;
    if (!parent) throw ScriptError("there is no layer for a widget yet");
    auto node = Stage::Templates::Instantiate("devtools/" + words[0], parent);
    if (!node) throw ScriptError("the template devtools/" + words[0] + " did not load");
    node->SetName(words[0] + std::string(HUDDebug::HUDNode::postfix));
    auto widget = node->GetComponentInChildren<HUDDebug::HUDWidget>();
    if (!widget) throw ScriptError("devtools/" + words[0] + " holds no widget");
    widget->Open({});
    session.Step();
});

}  // namespace
}  // namespace Quorlin::Game::Drive
