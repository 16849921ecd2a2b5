#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "shell/flights/FlightsFixture.h"
#include "stage/animation/Clips.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game::Testing {

/// One of the game's reward overlays made from its template over a started player with the HUD
/// flights, its clips read from content/; a test shows it as the HUD hub does and steps frames.
template <class T>
class RewardOverlayFixture : public FlightsTest {
protected:
    explicit RewardOverlayFixture(std::string templateName) : _templateName(std::move(templateName)) {}

    void SetUp() override {
        FlightsTest::SetUp();
        Stage::Clips::SetSource([](std::string_view name) { return ReadContent("content/clips/", name, ".clip"); });
        Stage::Clips::SetStatesSource(
            [](std::string_view name) { return ReadContent("content/clips/", name, ".states"); });
        overlay = Stage::Templates::Instantiate<T>(_templateName, upper);
        ASSERT_TRUE(overlay);
        overlay->GetNode().SetActive(false);
    }
    void TearDown() override {
        if (overlay) overlay->Dispose();
        Stage::Clips::SetSource({});
        Stage::Clips::SetStatesSource({});
        FlightsTest::TearDown();
    }

    /// The hub's showing after a Load.
    void ShowLoaded() {
        overlay->PrepareForAnimation(0);
        overlay->GetNode().SetActive(true);
        overlay->Show();
    }
    /// Steps until `condition` holds; false after `seconds`.
    template <class Condition>
    bool WaitFor(Condition condition, float seconds = 3.0f) {
        for (float t = 0; t < seconds; t += Frame) {
            if (condition()) return true;
            Frames(1, Frame);
        }
        return condition();
    }
    /// Seconds from now until `closed` has grown, stepping frames; -1 when it does not.
    float SecondsUntilClosed(float limit = 4.0f) {
        const int before = closed;
        for (float t = 0; t < limit; t += Frame) {
            if (closed != before) return t;
            Frames(1, Frame);
        }
        return -1;
    }
    Callback<void()> CountClose() {
        return Callback<void()>::Unowned([this] { ++closed; });
    }

    Ref<T> overlay;
    int closed = 0;

private:
    static std::optional<std::string> ReadContent(const char* folder, std::string_view name, const char* ending) {
        std::ifstream file(folder + std::string(name) + ending);
        if (!file) return std::nullopt;
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::string _templateName;
};

}  // namespace Quorlin::Game::Testing
