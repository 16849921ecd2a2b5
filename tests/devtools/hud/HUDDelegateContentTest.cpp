#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "devtools/hud/HUDDelegate.h"
#include "devtools/hud/core/HUDWidget.h"
#include "devtools/hud/widgets/WidgetFixture.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/canvas/controls/Selectable.h"
#include "stage/canvas/graphics/Text.h"
#include "ui/panels/BasePanel.h"
#include "ui/widgets/BaseButton.h"
#include "ui/windows/BaseWindow.h"
#include "ui/windows/Window.h"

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

    /// The overlay made and shown on a screen of this size.
    Core::Ref<HUDDelegate> ShownOn(glm::vec2 screen) {
        Stage::ScreenMetrics::SetSize(screen);
        Step();
        auto hud = Stage::Templates::Instantiate<HUDDelegate>("devtools/HUDDelegate", canvas);
        if (hud) hud->Show();
        return hud;
    }

    struct Box {
        std::string name;
        glm::vec2 min, max;
    };
    /// The node's rectangle on the canvas, from its world corners.
    static Box BoxOf(const std::string& name, const Stage::Node& node) {
        auto rect = node.GetComponent<Stage::RectTransform>();
        EXPECT_TRUE(rect) << name;
        Box box{name, {1e9f, 1e9f}, {-1e9f, -1e9f}};
        if (!rect) return box;
        for (const auto& corner : rect->WorldCorners()) {
            box.min = glm::min(box.min, glm::vec2(corner));
            box.max = glm::max(box.max, glm::vec2(corner));
        }
        return box;
    }
    static bool Overlap(const Box& a, const Box& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
    static bool Near(const Box& a, const Box& b) {
        return glm::all(glm::lessThan(glm::abs(a.min - b.min), glm::vec2(1))) &&
               glm::all(glm::lessThan(glm::abs(a.max - b.max), glm::vec2(1)));
    }
    static bool Inside(const Box& inner, const Box& outer) {
        return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
               inner.max.y <= outer.max.y;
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

// Every widget of "System" that a toggle opens can be open at once: in both orientations each one
// lies on the canvas, covers no other and keeps clear of the ring's nodes, so that a tap meant for
// a node or for another widget reaches it, and the node that closes a widget stays in reach.
TEST_F(HUDDelegateContentTest, SystemWidgetsOpenTogetherWithoutCoveringOneAnother) {
    for (const glm::vec2 screen : {glm::vec2{1080, 1920}, glm::vec2{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        auto hud = ShownOn(screen);
        ASSERT_TRUE(hud);
        hud->preferences.openBtn->Press();
        auto system = std::find_if(hud->rootNodes.begin(), hud->rootNodes.end(),
                                   [](const RootNode& entry) { return entry.node->GetTitle() == "System"; });
        ASSERT_NE(system, hud->rootNodes.end());
        hud->TapNode(*system->node);
        std::vector<Core::Ref<HUDNode>> toggles;
        for (const auto& entry : system->node->includeNodes)
            if (entry.node->nType == NodeType::Toggle && entry.node->HasWidget()) toggles.push_back(entry.node);
        ASSERT_GE(toggles.size(), 8u);
        for (const auto& node : toggles) hud->TapNode(*node);
        Step(2);

        const Box screenBox = BoxOf("canvas", *canvas);
        std::vector<Box> widgets, nodes;
        for (const auto& entry : system->node->includeNodes) {
            ASSERT_TRUE(entry.node->prefab) << entry.node->GetTitle();
            nodes.push_back(BoxOf(entry.node->GetTitle(), *entry.node->prefab));
        }
        for (const auto& node : toggles) {
            auto name = node->widgetPrefab.substr(node->widgetPrefab.find('/') + 1) + "_hud";
            auto panel = hud->WidgetsRoot()->Find(name + "/panel");
            ASSERT_TRUE(panel) << name;
            widgets.push_back(BoxOf(name, *panel));
        }
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            EXPECT_TRUE(Inside(widgets[i], screenBox)) << widgets[i].name << " leaves the screen";
            for (std::size_t j = i + 1; j < widgets.size(); ++j)
                EXPECT_FALSE(Overlap(widgets[i], widgets[j])) << widgets[i].name << " covers " << widgets[j].name;
            for (const auto& node : nodes)
                EXPECT_FALSE(Overlap(widgets[i], node)) << widgets[i].name << " covers the node " << node.name;
        }
        hud->GetNode().Destroy();
        Step();
    }
    Stage::ScreenMetrics::SetSize({1080, 1920});
}

// The open button stays over every screen and window, so it must cover none of their controls and
// none of their titles in either orientation: each template of the game (the overlay's own widgets
// aside) is laid out on the canvas as written (a window's layout is its shown one, a HUD panel's the
// place it comes to rest at when shown), and no active button, toggle, field or slider may reach
// under it, nor a window's title, the ribbon a title stands on or a label showing a text.
TEST_F(HUDDelegateContentTest, OpenButtonCoversNoControlOrTitleOfAnyTemplate) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("content/templates")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
        auto name = std::filesystem::relative(entry.path(), "content/templates").replace_extension().string();
        if (!name.starts_with("devtools/")) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    ASSERT_GT(names.size(), 200u);
    for (const glm::vec2 screen : {glm::vec2{1080, 1920}, glm::vec2{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        auto hud = ShownOn(screen);
        ASSERT_TRUE(hud);
        Step();
        const Box open = BoxOf("openBtn", hud->preferences.openBtn->GetNode());
        const Box screenBox = BoxOf("canvas", *canvas);
        EXPECT_TRUE(Inside(open, screenBox)) << "the open button leaves the screen";
        std::vector<std::string> covered;
        int laidOut = 0;
        for (const auto& name : names) {
            auto node = Stage::Templates::Instantiate(name, canvas);
            if (!node) continue;
            Step(2);
            // Only what is laid out against the screen itself: screens, windows, the HUD's panels
            // and layers. Items and parts stand where their owner puts them.
            const bool placed = node->GetComponent<Stage::RectTransform>() &&
                                (Near(BoxOf(name, *node), screenBox) || node->GetComponent<BaseWindow>() ||
                                 node->GetComponent<BasePanel>());
            if (!placed) {
                node->Destroy();
                Step();
                continue;
            }
            ++laidOut;
            // HUD panels hide themselves when made: shown, as their owner shows them.
            std::vector<Core::Ref<BasePanel>> panels = node->GetComponentsInChildren<BasePanel>(true);
            for (auto& panel : panels)
                if (panel->IsInitialized()) panel->Show();
            // A panel rises or springs in from off the screen: it is measured where it rests.
            const auto moving = [&panels] {
                return std::any_of(panels.begin(), panels.end(), [](const Core::Ref<BasePanel>& panel) {
                    return panel->IsInitialized() && panel->State() != BasePanel::PanelState::Shown;
                });
            };
            for (int frame = 0; frame < 600 && moving(); ++frame) Step();
            EXPECT_FALSE(moving()) << name << ": a panel never finished showing";
            Step(30);
            for (const auto& control : node->GetComponentsInChildren<Stage::Selectable>(false)) {
                const Box box = BoxOf(control->GetNode().Name(), control->GetNode());
                // A catcher of taps anywhere (a dimmer) lies under the overlay wherever it stands, and a
                // large tap area (a chat's "tap to go on") stays in reach when the button covers only a
                // corner of it. What a list holds counts where the list shows it first.
                const glm::vec2 size = box.max - box.min;
                if (size.x * size.y > 0.5f * screen.x * screen.y || size.x < 1 || size.y < 1) continue;
                const glm::vec2 common = glm::max(glm::min(open.max, box.max) - glm::max(open.min, box.min), 0.0f);
                if (common.x * common.y < 0.1f * size.x * size.y) continue;
                if (Overlap(open, box)) covered.push_back(name + ": " + control->GetNode().Path());
            }
            // Titles: a window's own, and every ribbon a title stands on, however little of it lies under.
            std::vector<Core::Ref<Stage::Node>> titles;
            for (const auto& frame : node->GetComponentsInChildren<WindowDummy>(false))
                if (frame->title && frame->title->GetNode().ActiveInHierarchy())
                    titles.push_back(frame->title->NodeRef());
            std::vector<Core::Ref<Stage::Node>> pending{node};
            while (!pending.empty()) {
                auto next = pending.back();
                pending.pop_back();
                if (!next->ActiveInHierarchy()) continue;
                if (next->Name() == "ribbon" || next->Name() == "Ribbon") titles.push_back(next);
                for (const auto& child : next->Children())
                    if (child) pending.push_back(child);
            }
            for (const auto& title : titles)
                if (title->GetComponent<Stage::RectTransform>() && Overlap(open, BoxOf(title->Name(), *title)))
                    covered.push_back(name + ": the title " + title->Path());
            // Texts: no label that shows one (a title, a count, a line of a conversation) may lie a
            // twentieth of the button's size or more under it.
            for (const auto& label : node->GetComponentsInChildren<Stage::Text>(false)) {
                if (!label->IsActiveAndEnabled() || label->DrawColor().a <= 0.01f || label->DisplayText().empty())
                    continue;
                const Box box = BoxOf(label->GetNode().Name(), label->GetNode());
                const glm::vec2 size = box.max - box.min;
                if (size.x * size.y >= 0.25f * screen.x * screen.y || size.x < 1 || size.y < 1) continue;
                const glm::vec2 common = glm::max(glm::min(open.max, box.max) - glm::max(open.min, box.min), 0.0f);
                const glm::vec2 openSize = open.max - open.min;
                if (common.x * common.y >= 0.05f * openSize.x * openSize.y)
                    covered.push_back(name + ": the text " + label->GetNode().Path());
            }
            for (auto& panel : panels)
                if (panel) panel->Dispose();
            node->Destroy();
            Step();
        }
        std::string list;
        for (const auto& line : covered) list += "\n  " + line;
        EXPECT_GT(laidOut, 100);
        EXPECT_TRUE(covered.empty()) << "controls and titles under the open button:" << list;
        hud->GetNode().Destroy();
        Step();
    }
    Stage::ScreenMetrics::SetSize({1080, 1920});
}

}  // namespace
}  // namespace Quorlin::Game::HUDDebug::Testing
