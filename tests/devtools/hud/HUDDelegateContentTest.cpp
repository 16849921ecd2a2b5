#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/hud/HUDDelegate.h"
#include "devtools/hud/core/HUDWidget.h"
#include "devtools/hud/widgets/WidgetFixture.h"

namespace Quorlin::Game::HUDDebug::Testing {
namespace {

/// The overlay as the game ships it: its menu tree and the widget each node opens.
class HUDDelegateContentTest : public WidgetTest {
protected:
    /// Every node of the tree below `nodes`, depth first, with its path of titles.
    static void Walk(const std::vector<RootNode>& nodes, const std::string& path,
                     std::vector<std::pair<std::string, Core::Ref<HUDNode>>>& out) {
        for (const auto& entry : nodes) {
            ASSERT_TRUE(entry.node) << "a missing entry under " << path;
            const std::string here = path + "/" + entry.node->GetTitle();
            out.emplace_back(here, entry.node);
            Walk(entry.node->includeNodes, here, out);
        }
    }
};

TEST_F(HUDDelegateContentTest, TheTreeHasTwelveTopNodesAndEveryWidgetItNamesBuilds) {
    auto hud = Stage::Templates::Instantiate<HUDDelegate>("devtools/HUDDelegate", canvas);
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->rootNodes.size(), 12u);
    std::vector<std::pair<std::string, Core::Ref<HUDNode>>> nodes;
    Walk(hud->rootNodes, "", nodes);

    std::vector<std::string> untitled, empty, broken;
    for (const auto& [path, node] : nodes) {
        if (node->GetTitle().empty()) untitled.push_back(node->Name());
        // A node opens its sub-menu, its widget or, like the tap effect, acts itself.
        if (node->includeNodes.empty() && !node->HasWidget() && node->nType == NodeType::Button) empty.push_back(path);
        if (!node->HasWidget()) continue;
        auto widget = Stage::Templates::Instantiate(node->widgetPrefab, canvas);
        if (!widget || !widget->GetComponent<HUDWidget>()) broken.push_back(path + " -> " + node->widgetPrefab);
        if (widget) widget->Destroy();
    }
    Step();
    EXPECT_GT(nodes.size(), 50u);
    auto list = [](const std::vector<std::string>& names) {
        std::string text;
        for (const auto& name : names) text += "\n  " + name;
        return text;
    };
    EXPECT_TRUE(untitled.empty()) << "nodes without a title:" << list(untitled);
    EXPECT_TRUE(empty.empty()) << "buttons that open nothing:" << list(empty);
    EXPECT_TRUE(broken.empty()) << "nodes whose widget template builds no widget:" << list(broken);
}

}  // namespace
}  // namespace Quorlin::Game::HUDDebug::Testing
