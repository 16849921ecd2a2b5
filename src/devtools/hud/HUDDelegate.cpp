/*
 * Runs the overlay's radial menu: it gathers the node tree at creation, opens the start widgets
 * and lays out one level at a time around the centre button. Taps on laid-out buttons come back
 * through OnNodeButton to TapNode, and HUDNode::OnClick calls back into CleanNodes and ShowHUDRoot
 * to go a level deeper. currentNodeInfo holds the path of levels by node id, with 0 for the top,
 * and RootNodeClick follows prevNodeID back up. _nodes and _laidOut run in parallel and must be
 * filled and cleared together.
 */
#include "devtools/hud/HUDDelegate.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "device/KeyValueStore.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/Time.h"
#include "stage/templates/Templates.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(HUDDelegate);

namespace {

constexpr const char* kRootTitle = "Root";
constexpr Core::Color kOpenButtonClosed{1, 1, 1, 0.5f};
constexpr Core::Color kOpenButtonOpen{1, 1, 1, 1};
constexpr Core::Color kToggleOn{0.5f, 0.5f, 0.5f, 1};
constexpr Core::Color kToggleOff{1, 1, 1, 1};

/// The position of entry `index` of `count` on the ellipse of radii `radius` around `center`:
/// the first straight above, the others clockwise.
glm::vec3 CalculateRadiusPos(std::int32_t index, std::int32_t count, glm::vec3 center, glm::vec2 radius) {
    // The angle starts at the top because sine feeds x and cosine feeds y. With four entries,
    // index 1 gives a quarter turn, so sine is 1 and cosine 0 and the entry sits to the right of
    // the centre. The count must not be 0; the layout loop does not run for an empty level.
    const float a = float(index) / float(count) * glm::two_pi<float>();
    return {center.x + radius.x * std::sin(a), center.y + radius.y * std::cos(a), center.z};
}

Core::Ref<Stage::Image> ImageOf(const Core::Ref<BaseButton>& button) {
    return button ? button->GetNode().GetComponent<Stage::Image>() : Core::Ref<Stage::Image>();
}

}  // namespace

Core::Ref<HUDDelegate> HUDDelegate::Instance() { return _instance; }

void HUDDelegate::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, tree, rootNode, prefabNode, widgetsRoot);
    Core::Field(fields, "nodeRadius", preferences.nodeRadius);
    Core::Field(fields, "openBtn", preferences.openBtn);
    Core::Field(fields, "openBtnImgs", preferences.openBtnImgs);
    Stage::MarkAsset(fields, "prefabNode", Stage::AssetKind::Template);
    Stage::MarkAsset(fields, "openBtnImgs", Stage::AssetKind::Sprite);
    Stage::MarkRequired(fields, "rootNode");
    Stage::MarkRequired(fields, "openBtn");
    Stage::MarkRequired(fields, "widgetsRoot");
}

// Walks depth first and stores each sub-menu in the node itself, so the entries returned are
// references into one shared tree. A child without a HUDNode is skipped together with everything
// below it.
std::vector<RootNode> HUDDelegate::CollectNodes(const Stage::Node& parent) {
    std::vector<RootNode> nodes;
    for (const auto& child : parent.Children()) {
        auto node = child->GetComponent<HUDNode>();
        if (!node) continue;
        node->includeNodes = CollectNodes(*child);
        nodes.push_back({node, node->isActiveOnStart});
    }
    return nodes;
}

void HUDDelegate::OnCreated() {
    // Set before RecursivePass runs, since a node that opens its widget there reaches the widgets
    // root through Instance().
    _instance = Core::Ref<HUDDelegate>(this);
    // The remote log counts its widgets within one run of the app from here.
    Device::KeyValueStore::Default().SetInt("RemoteDebugSession", 0);
    if (!Stage::Time::IsDevelopmentBuild()) GetNode().SetActive(false);
    if (auto image = ImageOf(preferences.openBtn)) image->SetColor(kOpenButtonClosed);
    if (tree) rootNodes = CollectNodes(*tree);
    previousNodeID = 0;
    // The top level is its own record with id 0, which RootNodeClick needs to lay it out again on
    // the way back. It copies rootNodes, so the tree has to be collected first.
    currentNodeInfo[0] = Node{0, kRootTitle, rootNodes};
    if (preferences.openBtn) preferences.openBtn->AddClickListener(this, _hudRootAction);
    if (rootNode) rootNode->AddClickListener(this, &HUDDelegate::RootNodeClick);
    RecursivePass(rootNodes);
}

void HUDDelegate::OnDestroy() {
    if (preferences.openBtn) preferences.openBtn->RemoveClickListener(this, _hudRootAction);
    if (rootNode) rootNode->RemoveClickListener(this, &HUDDelegate::RootNodeClick);
    // Cleared just when it still points here, so that destroying an older overlay does not
    // unregister a newer one.
    if (_instance.Get() == this) _instance = {};
}

void HUDDelegate::Show() {
    if (!GetNode().ActiveSelf()) GetNode().SetActive(true);
}

void HUDDelegate::RecursivePass(const std::vector<RootNode>& nodes) {
    for (const auto& entry : nodes) {
        if (!entry.node) continue;
        entry.node->OnToggle(entry.isActiveOnStart);
        // HUDNode::OnToggle returns early for a node without a widget and leaves isActive unset,
        // so the flag is set here for start nodes of that kind as well.
        if (entry.isActiveOnStart) entry.node->isActive = true;
        RecursivePass(entry.node->includeNodes);
    }
}

void HUDDelegate::SetOpenButtonLook(bool open) {
    if (auto image = ImageOf(preferences.openBtn)) {
        image->SetColor(open ? kOpenButtonOpen : kOpenButtonClosed);
        const std::size_t index = open ? 1 : 0;
        // With fewer than two sprites the missing look leaves the sprite as it is, and the colour
        // alone shows the state.
        if (index < preferences.openBtnImgs.size()) image->SetSprite(preferences.openBtnImgs[index]);
    }
}

void HUDDelegate::OnOpenButton(Core::Ref<BaseButton>) {
    // The count goes back to 0 in CloseHUD and not on opening. With _openCondition at 3 it would
    // take three taps to open, while the fourth would close at once because the count is still
    // high enough.
    ++_openCurrentClicks;
    if (_openCurrentClicks < _openCondition) return;
    _isPresented = !_isPresented;
    if (!_isPresented) {
        CloseHUD();
        return;
    }
    SetOpenButtonLook(true);
    if (rootNode) rootNode->GetNode().SetActive(true);
    // After the first layout the buttons stay under the hidden centre button, so reopening shows
    // the level that was last open. If nothing was laid out, the next opening tries again.
    if (!_isInited) ShowHUDRoot(kRootTitle, rootNodes);
}

void HUDDelegate::CloseHUD() {
    _openCurrentClicks = 0;
    _isPresented = false;
    SetOpenButtonLook(false);
    if (rootNode) rootNode->GetNode().SetActive(false);
}

// Has to run before another level is laid out, because ShowHUDRoot appends to both lists. Clearing
// prefab tells a node that it has no button at the moment; its Id stays, and HUDNode::OnClick
// still uses it as a key afterwards.
void HUDDelegate::CleanNodes() {
    for (auto& node : _nodes)
        if (node) node->Destroy();
    _nodes.clear();
    for (auto& node : _laidOut)
        if (node) node->prefab = {};
    _laidOut.clear();
}

void HUDDelegate::ShowHUDRoot(const std::string& title, const std::vector<RootNode>& nodes) {
    previousNodeID = _lastNodeIndex;
    if (!rootNode) return;
    auto& centre = rootNode->GetNode();
    if (auto text = centre.Find("Text")) {
        if (auto label = text->GetComponent<Stage::Text>()) label->SetText(title);
    }
    std::vector<Core::Ref<HUDNode>> visible;
    for (const auto& entry : nodes)
        if (entry.node && entry.node->IsVisible()) visible.push_back(entry.node);
    // Hidden nodes are left out before counting, so the visible ones spread evenly over the full
    // circle.
    const auto count = static_cast<std::int32_t>(visible.size());
    auto centreRect = centre.GetComponent<Stage::RectTransform>();
    const glm::vec2 size = centreRect ? centreRect->Size() : glm::vec2(0);
    const glm::vec2 origin = centreRect ? centreRect->AnchoredPosition() : glm::vec2(0);
    // nodeRadius divides the centre's size, so a larger value pulls the nodes closer: a width of
    // 200 gives a horizontal radius of 100 at 2 and 50 at 4. Zero is replaced by 1 to avoid
    // dividing by it.
    const float radius = preferences.nodeRadius != 0 ? preferences.nodeRadius : 1.f;
    for (std::int32_t i = 0; i < count; ++i) {
        auto& node = visible[std::size_t(i)];
        auto instance = Stage::Templates::Instantiate(prefabNode, rootNode->NodeRef());
        // A failed instance leaves a gap in the circle, since the angle comes from i, but both
        // lists skip it and stay in step.
        if (!instance) continue;
        node->prefab = instance;
        instance->SetName(node->Name());
        // Twenty nodes are scaled to 1 / (20 / 10) = 0.5, while ten keep their full size.
        if (count > NODES_LIMIT) instance->SetLocalScale(glm::vec3(1.f / (float(count) / float(NODES_LIMIT))));
        auto iconNode = instance->Find("Icon");
        auto icon = iconNode ? iconNode->GetComponent<Stage::Image>() : Core::Ref<Stage::Image>();
        if (!node->icon.empty() && icon) {
            icon->SetSprite(node->icon);
        } else {
            if (icon) icon->SetEnabled(false);
            if (auto titleNode = instance->Find("Title")) {
                if (auto label = titleNode->GetComponent<Stage::Text>()) label->SetText(node->GetTitle());
            }
        }
        if (auto rect = instance->GetComponent<Stage::RectTransform>())
            rect->SetAnchoredPosition(glm::vec2(CalculateRadiusPos(i, count, glm::vec3(origin, 0), size / radius)));
        ++_lastNodeIndex;
        node->Id = _lastNodeIndex;
        if (auto button = instance->GetComponent<BaseButton>())
            button->AddClickListener(this, &HUDDelegate::OnNodeButton);
        _nodes.push_back(instance);
        _laidOut.push_back(node);
        _isInited = true;
    }
}

void HUDDelegate::OnNodeButton(Core::Ref<BaseButton> button) {
    if (!button) return;
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        if (_nodes[i].Get() != &button->GetNode()) continue;
        // The node is copied out of the list and the loop ends right after the tap, because
        // opening a sub-menu clears both lists.
        if (auto node = _laidOut[i]) TapNode(*node);
        return;
    }
}

void HUDDelegate::TapNode(HUDNode& node) {
    if (node.nType == NodeType::Button) {
        node.OnClick();
        return;
    }
    // The flag flips before the look and OnToggle use it, so both see the new state.
    node.isActive = !node.isActive;
    if (node.prefab) {
        if (auto image = node.prefab->GetComponent<Stage::Image>())
            image->SetColor(node.isActive ? kToggleOn : kToggleOff);
    }
    node.OnToggle(node.isActive);
}

void HUDDelegate::RootNodeClick(Core::Ref<BaseButton>) {
    if (currentNodeID == 0) return;
    CleanNodes();
    const auto record = currentNodeInfo.find(currentNodeID);
    if (record == currentNodeInfo.end()) return;
    const std::int32_t parentId = record->second.prevNodeID;
    // Numbering resumes from the parent's id. If the top level has ids 1 to 3 and node 2 was open,
    // going back sets the counter to 0 and the top level gets 1 to 3 again.
    _lastNodeIndex = parentId;
    currentNodeInfo.erase(record);
    currentNodeID = parentId;
    const auto parent = currentNodeInfo.find(parentId);
    if (parent == currentNodeInfo.end()) return;
    // Copied: laying out may change the map.
    const Node level = parent->second;
    ShowHUDRoot(level.title, level.includedNodes);
}

void HUDDelegate::ForceNodeClick(const std::string& /*nodeTitle*/) {
    // Whatever title it is given, the walk looks for the level's finishing node.
    SimulateNodeClick(rootNodes, "FinishLevel");
}

void HUDDelegate::SimulateNodeClick(const std::vector<RootNode>& nodes, const std::string& nodeTitle) {
    for (const auto& entry : nodes) {
        if (!entry.node) continue;
        // The walk goes on after a match, so several nodes with the same title are all clicked, at
        // whatever depth they lie.
        if (entry.node->GetTitle() == nodeTitle) entry.node->OnClick();
        SimulateNodeClick(entry.node->includeNodes, nodeTitle);
    }
}

}  // namespace Quorlin::Game::HUDDebug
