#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "framework/Juggler.h"
#include "framework/JugglerComponent.h"
#include "framework/util/AppQuitUtil.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas_Fixture.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Game::Testing {

/// A canvas scene for the kit and the HUD: errors and exceptions are kept in `errors` (not
/// echoed), and what a test leaves behind goes with the world, as at quit.
class SceneFixture : public Stage::Testing::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        Core::Log::SetEcho(false);
        Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
            if ((type == Core::LogType::Error || type == Core::LogType::Exception) && Counts(message))
                errors.emplace_back(message);
        });
    }
    void TearDown() override {
        Core::AppQuitUtil::isAppQuitting = true;
        Stage::World::Instance().Reset();
        Core::AppQuitUtil::isAppQuitting = false;
        if (_juggling) Core::Juggler::Reset();
        _juggling = false;
        Core::Log::SetListener({});
        Core::Log::SetEcho(true);
        CanvasFixture::TearDown();
    }

    /// Whether a logged error counts; a scene that loads no clips or sprites passes over theirs.
    virtual bool Counts(std::string_view message) const {
        (void)message;
        return true;
    }
    /// Starts the frame hub that runs tweens and routines; the world's reset ends it.
    void StartJuggler() {
        Core::Juggler::Reset();
        Stage::Node::Create("Juggler")->AddComponent<Core::JugglerComponent>();
        Core::Juggler::Execute();
        _juggling = true;
    }
    /// A layer that stretches over the whole canvas.
    Core::Ref<Stage::Node> Layer(const char* name) {
        auto node = Stage::Node::Create(name, root);
        auto rect = node->AddComponent<Stage::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        return node;
    }
    static void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) Stage::World::Instance().Step(0.05f);
    }

    std::vector<std::string> errors;

private:
    bool _juggling = false;
};

}  // namespace Quorlin::Game::Testing
