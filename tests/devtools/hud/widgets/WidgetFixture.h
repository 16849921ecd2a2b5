#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "devtools/hud/core/HUDNode.h"
#include "devtools/hud/core/HUDWidget.h"
#include "framework/Juggler.h"
#include "framework/JugglerComponent.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioDatabase.h"
#include "stage/audio/Audio.h"
#include "stage/audio/AudioClip.h"
#include "stage/audio_Wav.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasScaler.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"
#include "ui/ContentTemplates.h"

namespace Quorlin::Game::HUDDebug::Testing {

/// A node that opens nothing by itself; it counts the widget's requests to close and destroys
/// the widget as the overlay's node would.
class WidgetTestNode : public HUDNode {
    STAGE_COMPONENT(WidgetTestNode)

public:
    void DismissWidget() override {
        ++dismissals;
        if (widget) widget->Destroy();
    }
    Core::Ref<Stage::Node> widget;
    int dismissals = 0;
};

/// A fresh world with a frame hub and a 1080 x 1920 canvas, the templates of content/, the click
/// sound, and the log's errors and warnings kept in `logged` (plain lines in `infos`).
class WidgetTest : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60;

    void SetUp() override {
        Stage::World::Instance().Reset();
        Core::Juggler::Reset();
        hub = Stage::Node::Create("Juggler");
        hub->AddComponent<Core::JugglerComponent>();
        Core::Juggler::Execute();
        Stage::ScreenMetrics::SetSize({1080, 1920});
        canvas = Stage::Node::Create("Canvas");
        canvas->AddComponent<Stage::RectTransform>();
        canvas->AddComponent<Stage::CanvasScaler>();
        canvas->AddComponent<Stage::Canvas>();
        auto nodeObject = Stage::Node::Create("node", canvas);
        node = nodeObject->AddComponent<WidgetTestNode>();
        // The buttons' click sound is there to be played, so a press writes no warning.
        Stage::Audio::SetDeviceEnabled(false);
        Core::AudioController::ResetForTests();
        std::string error;
        auto click = Stage::AudioClip::Decode(Quorlin::Testing::Wav(800), "default_click_v2", error);
        Core::AudioController::AddDatabase(
            Core::MakeShared<Core::AudioDatabase>("shared", std::vector<Core::Shared<Stage::AudioClip>>{click}));
        Core::Log::SetEcho(false);
        Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
            (type == Core::LogType::Log ? infos : logged).emplace_back(message);
        });
    }
    void TearDown() override {
        Core::AudioController::ResetForTests();
        Stage::World::Instance().Reset();
        Core::Juggler::Reset();
        Core::Log::SetListener({});
        Core::Log::SetEcho(true);
    }

    /// The widget template made under the canvas and opened by `node`, as the overlay's node does.
    template <class W>
    Core::Ref<W> Open(const std::string& name) {
        auto widget = Stage::Templates::Instantiate<W>(name, canvas);
        if (!widget) return {};
        node->widget = widget->NodeRef();
        widget->Open(node);
        return widget;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Stage::World::Instance().Step(Frame);
    }
    int Logged(const std::string& part) const {
        int count = 0;
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) ++count;
        return count;
    }

    const Quorlin::Testing::ContentTemplatesInScope templates;
    Core::Ref<Stage::Node> hub;
    Core::Ref<Stage::Node> canvas;
    Core::Ref<WidgetTestNode> node;
    std::vector<std::string> logged;
    std::vector<std::string> infos;
};

}  // namespace Quorlin::Game::HUDDebug::Testing
