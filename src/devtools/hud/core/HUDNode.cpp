/*
 * Opens and closes a menu node's widget and leads into its sub-menu. CreateWidget and
 * DismissWidget share no reference: the instance is found again by the name from
 * WidgetInstanceName under the overlay's widgets root. Menu state such as the current level lives
 * in HUDDelegate, which OnClick updates directly.
 */
#include "devtools/hud/core/HUDNode.h"

#include "devtools/hud/HUDDelegate.h"
#include "devtools/hud/core/HUDWidget.h"
#include "stage/canvas/controls/Button.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

void HUDNode::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, nType, title, icon, widgetPrefab, isActiveOnStart);
    Stage::MarkAsset(fields, "icon", Stage::AssetKind::Sprite);
}

// "devtools/ConsoleWidget" is cut after its last slash and becomes "ConsoleWidget_hud"; a name
// without a slash is used whole.
std::string HUDNode::WidgetInstanceName() const {
    const auto slash = widgetPrefab.rfind('/');
    const std::string name = slash == std::string::npos ? widgetPrefab : widgetPrefab.substr(slash + 1);
    return name + std::string(postfix);
}

void HUDNode::CreateWidget() {
    auto hud = HUDDelegate::Instance();
    if (!hud) return;
    auto instance = Stage::Templates::Instantiate(widgetPrefab, hud->WidgetsRoot());
    if (!instance) return;
    instance->SetName(WidgetInstanceName());
    if (auto widget = instance->GetComponent<HUDWidget>()) widget->Open(Core::Ref<HUDNode>(this));
}

// Closing leaves isActive to the caller; HUDDelegate::TapNode has already flipped it by then.
void HUDNode::OnToggle(bool isOn) {
    if (!HasWidget()) return;
    if (!isOn) {
        DismissWidget();
        return;
    }
    CreateWidget();
    isActive = true;
}

void HUDNode::OnClick() {
    if (!includeNodes.empty()) {
        if (auto hud = HUDDelegate::Instance()) {
            hud->CleanNodes();
            hud->previousNodeID = hud->currentNodeID;
            // The parent id must be read before currentNodeID is overwritten, or the new level
            // would name itself as its parent.
            const std::int32_t parentId = hud->currentNodeID;
            hud->currentNodeID = Id;
            hud->currentNodeInfo[Id] = HUDDelegate::Node{parentId, Name(), includeNodes};
            hud->ShowHUDRoot(GetTitle(), includeNodes);
        }
    }
    if (HasWidget()) CreateWidget();
}

void HUDNode::DismissWidget() {
    if (!HasWidget()) return;
    auto hud = HUDDelegate::Instance();
    if (!hud || !hud->WidgetsRoot()) return;
    const std::string name = WidgetInstanceName();
    for (const auto& child : hud->WidgetsRoot()->Children()) {
        // An instance already destroyed may still be listed, so it is passed over in favour of a
        // live one with the same name.
        if (child->Name() == name && !child->IsDestroyed()) {
            child->Destroy();
            return;
        }
    }
}

// The button's tap handlers are raised directly: the node's button is inactive while the menu is
// closed, and a press on a button that is not active is refused.
void HUDNode::DismissWidgetFromCode() {
    if (!prefab) return;
    auto button = prefab->GetComponent<BaseButton>();
    if (!button) return;
    if (auto engine = button->EngineButton()) engine->OnClick.Raise();
}

}  // namespace Quorlin::Game::HUDDebug
