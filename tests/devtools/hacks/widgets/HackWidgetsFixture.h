#pragma once

#include <gtest/gtest.h>

#include <string>

#include "devtools/hud/core/HUDNode.h"
#include "devtools/hud/core/HUDWidget.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"
#include "support/SessionFixture.h"
#include "ui/ContentTemplates.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/buttons/DummyButton.h"

namespace Quorlin::Game::HUDDebug::Testing {

/// A node that counts how its widget closes: through its button, as a tap on the node would
/// (`DismissWidgetFromCode`), or by destruction (`DismissWidget`).
class CountingHackNode : public HUDNode {
    STAGE_COMPONENT(CountingHackNode)

public:
    void DismissWidget() override { ++dismissed; }
    void CountTap(Core::Ref<BaseButton> /*button*/) { ++tapped; }

    int tapped = 0;
    int dismissed = 0;
};

/// The player over the sample content library, and the developer widgets made from their real
/// templates, each opened by a counting node whose button is laid out.
class HackWidgetsTest : public Game::Testing::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        Quorlin::Testing::UseContentTemplates();
        canvas = Stage::Node::Create("Canvas");
        canvas->AddComponent<Stage::RectTransform>();
        auto nodeObject = Stage::Node::Create("Node", canvas);
        node = nodeObject->AddComponent<CountingHackNode>();
        auto button = Stage::Node::Create("NodeButton", canvas);
        button->AddComponent<Stage::RectTransform>();
        button->AddComponent<Stage::Button>();
        button->AddComponent<DummyButton>()->AddClickListener(node.Get(), &CountingHackNode::CountTap);
        node->prefab = button;
    }
    void TearDown() override {
        if (canvas) canvas->Destroy();
        Quorlin::Testing::ForgetContentTemplates();
        SessionTest::TearDown();
    }

    /// The widget of template devtools/NAME, opened by the counting node.
    template <class W>
    Core::Ref<W> Open(const std::string& name) {
        auto instance = Stage::Templates::Instantiate("devtools/" + name, canvas);
        EXPECT_TRUE(instance) << name;
        if (!instance) return {};
        auto widget = instance->GetComponent<W>();
        EXPECT_TRUE(widget) << name;
        if (widget) widget->Open(node);
        return widget;
    }
    template <class W>
    static Core::Ref<Stage::Node> Part(const Core::Ref<W>& widget, const std::string& path) {
        auto part = widget->GetNode().Find(path);
        EXPECT_TRUE(part) << path;
        return part;
    }
    template <class W>
    static void Type(const Core::Ref<W>& widget, const std::string& path, const std::string& text) {
        Part(widget, path)->template GetComponent<Stage::InputField>()->SetText(text);
    }
    template <class W>
    static void Press(const Core::Ref<W>& widget, const std::string& path) {
        Part(widget, path)->template GetComponent<BaseButton>()->Press();
    }
    template <class W>
    static std::string TextOf(const Core::Ref<W>& widget, const std::string& path) {
        auto part = Part(widget, path);
        if (auto text = part->template GetComponent<Stage::Text>()) return text->GetText();
        return part->FindDeep("label")->template GetComponent<Stage::Text>()->GetText();
    }
    /// Frames enough for the player's periodic write.
    static void Flush() {
        for (int i = 0; i < Player::SAVE_SKIP_FRAMES; ++i) Stage::World::Instance().Step(1.0f / 60);
    }
    /// Closed through the node, as the widgets close after a change.
    bool Closed() const { return node->tapped > 0; }

    Core::Ref<Stage::Node> canvas;
    Core::Ref<CountingHackNode> node;
};

}  // namespace Quorlin::Game::HUDDebug::Testing
