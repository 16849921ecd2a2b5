#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game::HUDDebug {

class HUDNode;

/// How a tap on a node's button acts: a toggle opens and closes its widget, a button opens its
/// sub-menu and a further widget on every tap.
enum class NodeType : std::int32_t { Toggle = 0, Button = 1 };

/// One entry of a menu level: the node and whether its widget opens when the overlay starts.
struct RootNode {
    Core::Ref<HUDNode> node;
    bool isActiveOnStart = false;
};

/// The base of every entry of the developer overlay's radial menu. A node's object template sets
/// its title, type, icon, widget template and start flag; its sub-menu is the nodes on the child
/// objects of its object, in order.
class HUDNode : public Stage::Component {
public:
    /// Appended to the widget template's name to name the widget instance.
    static constexpr std::string_view postfix = "_hud";

    virtual void OnToggle(bool isOn);
    virtual void OnClick();
    /// Destroys the widget instance found by name; nothing when none is open.
    virtual void DismissWidget();
    virtual bool IsVisible() const { return true; }
    virtual std::string GetTitle() const { return title; }
    /// Acts as a tap on the node's button while its level is laid out; otherwise nothing.
    void DismissWidgetFromCode();

    /// The widget instance's name: the template's last path part followed by "_hud".
    std::string WidgetInstanceName() const;
    bool HasWidget() const { return !widgetPrefab.empty(); }

    void Bind(Core::Fields& fields) override;

    std::int32_t Id = 0;
    NodeType nType = NodeType::Toggle;
    std::string title;
    std::string icon;
    /// The node's button while its level is laid out.
    Core::Ref<Stage::Node> prefab;
    /// The widget's template name ("devtools/ConsoleWidget"), or empty.
    std::string widgetPrefab;
    std::vector<RootNode> includeNodes;
    bool isActive = false;
    /// Read by the parent into its `includeNodes` entry.
    bool isActiveOnStart = false;

protected:
    /// A new widget instance under the overlay's widgets root, told that this node opened it.
    void CreateWidget();
};

}  // namespace Quorlin::Game::HUDDebug

ENUM_NAMES(Quorlin::Game::HUDDebug::NodeType, Toggle, Button);
