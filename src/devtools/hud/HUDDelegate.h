#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/hud/core/HUDNode.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
class Image;
class Node;
class RectTransform;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {
class BaseButton;
}

namespace Quorlin::Game::HUDDebug {

/// The developer overlay: an open button and, when opened, a radial menu of nodes around a centre
/// button that shows the level's title and goes back one level. One per process, in the boot scene;
/// hidden in a release build until `Show` (administrator accounts).
class HUDDelegate : public Stage::Component {
    STAGE_COMPONENT(HUDDelegate)

public:
    /// The nodes shown at full size on one level; more are scaled down to fit.
    static constexpr int NODES_LIMIT = 10;

    /// One level on the path from the top to the level shown.
    struct Node {
        std::int32_t prevNodeID = 0;
        std::string title;
        std::vector<RootNode> includedNodes;
    };
    struct AdditionalPreferences {
        float nodeRadius = 2.f;
        Core::Ref<BaseButton> openBtn;
        /// 0 the closed look, 1 the open look.
        std::vector<std::string> openBtnImgs;
    };

    static Core::Ref<HUDDelegate> Instance();

    /// Makes the overlay visible (menu closed); nothing when it is visible already.
    void Show();
    /// Closes the radial menu; open widgets stay.
    void CloseHUD();
    void ShowHUDRoot(const std::string& title, const std::vector<RootNode>& nodes);
    void CleanNodes();
    /// Clicks every node of the tree titled "FinishLevel", whatever title it is given.
    void ForceNodeClick(const std::string& nodeTitle);
    /// What a tap on a laid-out node's button does: a button's click, or a toggle's flip with its
    /// look and its widget opened or closed.
    void TapNode(HUDNode& node);
    bool IsPresented() const { return _isPresented; }
    Core::Ref<Stage::Node> WidgetsRoot() const { return widgetsRoot; }

    void Bind(Core::Fields& fields) override;
    void OnCreated() override;
    void OnDestroy() override;

    std::vector<RootNode> rootNodes;
    /// The object whose children carry the top level's nodes; each node's sub-menu is its own children.
    Core::Ref<Stage::Node> tree;
    Core::Ref<BaseButton> rootNode;
    std::string prefabNode;
    Core::Ref<Stage::Node> widgetsRoot;
    AdditionalPreferences preferences;
    std::int32_t previousNodeID = 0;
    std::int32_t currentNodeID = 0;
    std::map<std::int32_t, Node> currentNodeInfo;

private:
    /// The tree's entries under `parent`, each node's own sub-menu filled the same way.
    static std::vector<RootNode> CollectNodes(const Stage::Node& parent);
    void OnOpenButton(Core::Ref<BaseButton> button);
    void OnNodeButton(Core::Ref<BaseButton> button);
    void SetOpenButtonLook(bool open);
    void RootNodeClick(Core::Ref<BaseButton> button);
    void RecursivePass(const std::vector<RootNode>& nodes);
    void SimulateNodeClick(const std::vector<RootNode>& nodes, const std::string& nodeTitle);

    static inline Core::Ref<HUDDelegate> _instance;
    std::int32_t _lastNodeIndex = 0;
    /// The open button's tap handler, kept to remove it again.
    void (HUDDelegate::*_hudRootAction)(Core::Ref<BaseButton>) = &HUDDelegate::OnOpenButton;
    std::vector<Core::Ref<Stage::Node>> _nodes;
    /// The node each button of `_nodes` stands for, in the same order.
    std::vector<Core::Ref<HUDNode>> _laidOut;
    bool _isInited = false;
    bool _isPresented = false;
    std::int32_t _openCondition = 1;
    std::int32_t _openCurrentClicks = 0;
};

}  // namespace Quorlin::Game::HUDDebug
