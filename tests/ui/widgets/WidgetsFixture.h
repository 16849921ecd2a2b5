/*
 * Gives widget tests a canvas with the global services the widgets reach for: audio, settings,
 * locale texts, templates and the log. SetUp installs them as process-wide state and TearDown
 * takes them away again, so a derived fixture that overrides either must call the base. A test
 * puts template text into `templates`, calls Instantiate, steps time with Frames or Seconds, and
 * looks for warnings with Logged.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioDatabase.h"
#include "framework/settings/BaseSettingsController.h"
#include "library/core/LibrariesData.h"
#include "library/core/LocaleLibData.h"
#include "library/core/LocaleLibrary.h"
#include "stage/audio/Audio.h"
#include "stage/audio/AudioClip.h"
#include "stage/audio/AudioSource.h"
#include "stage/audio_Wav.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas_Fixture.h"
#include "stage/scene/World.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game::Testing {

/// Sounds and music always on.
class SwitchesOn : public Core::BaseSettingsController {
public:
    bool IsMusicEnabled() const override { return true; }
    // The setters do nothing, so a widget that toggles a setting cannot silence a later check.
    void SetIsMusicEnabled(bool) override {}
    bool IsSoundsEnabled() const override { return true; }
    void SetIsSoundsEnabled(bool) override {}
};

/// The 1080 x 1920 canvas of the stage tests, a loaded audio database holding the buttons'
/// click, the UI texts the widgets read, and every warning and error captured.
class WidgetsTest : public Stage::Testing::CanvasFixture {
protected:
    static constexpr const char* FreeText = "Free";
    static constexpr const char* LoaderTitle = "Loading";

    void SetUp() override {
        CanvasFixture::SetUp();
        Core::Log::SetEcho(false);
        Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
            // Ordinary log lines are dropped, so Logged finds only the other types. The text is
            // copied because the view need not outlive the call.
            if (type != Core::LogType::Log) logged.emplace_back(message);
        });
        Stage::Audio::SetDeviceEnabled(false);
        // The controller keeps static state, so it is reset both here and in TearDown to keep
        // tests apart.
        Core::AudioController::ResetForTests();
        std::string error;
        auto click = Stage::AudioClip::Decode(Quorlin::Testing::Wav(8000), "default_click_v2", error);
        Core::AudioController::AddDatabase(
            Core::MakeShared<Core::AudioDatabase>("shared", std::vector<Core::Shared<Stage::AudioClip>>{click}));
        _settings = Core::MakeShared<SwitchesOn>();
        Core::AudioController::Init(_settings);
        _locale = Core::MakeShared<LocaleLibrary>();
        LibrariesData data;
        data.locale = Core::MakeShared<LocaleLibData>();
        // Only these two texts are set; the rest keep their defaults.
        data.locale->windows.quest.freeQuestCompleteBtn = FreeText;
        data.locale->overlays.loader.title = LoaderTitle;
        _locale->Load(data);
        // The map is read at lookup time, so a test may add templates after SetUp. The lambda
        // captures the fixture, hence TearDown has to remove it before the fixture dies.
        Stage::Templates::SetSource([this](std::string_view name) -> std::optional<std::string> {
            auto it = templates.find(std::string(name));
            if (it == templates.end()) return std::nullopt;
            return it->second;
        });
        Stage::RectTransform::InstallTemplateAttributes();
    }
    void TearDown() override {
        Stage::Templates::SetSource({});
        Stage::Templates::ClearCache();
        _locale.Reset();
        Core::AudioController::ResetForTests();
        CanvasFixture::TearDown();
        // The listener also captures the fixture; it goes after the base teardown, so messages
        // from that step are still recorded.
        Core::Log::SetListener({});
        Core::Log::SetEcho(true);
    }

    static void Frames(int count, float delta = 1.0f / 60) {
        for (int i = 0; i < count; ++i) Stage::World::Instance().Step(delta);
    }
    /// Steps whole frames until `seconds` of game time have passed; the default frame is exact in
    /// binary, so halves and quarters of a second land on frame ends.
    static void Seconds(float seconds, float delta = 1.0f / 64) {
        // Rounds to the nearest frame: 0.5 s is 32 frames, 0.2 s is 12.8 and becomes 13.
        Frames(static_cast<int>(std::lround(seconds / delta)), delta);
    }
    bool Logged(std::string_view part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    /// An instance of one of `templates` on the canvas, started.
    template <class T>
    Core::Ref<T> Instantiate(const std::string& name) {
        auto component = Stage::Templates::Instantiate<T>(name, root);
        // Without this frame the component would be returned before it has started.
        Frames(1);
        return component;
    }

    std::map<std::string, std::string> templates;
    // Grows through the whole test; clear it before checking that a message does not come again.
    std::vector<std::string> logged;

private:
    Core::Shared<SwitchesOn> _settings;
    Core::Shared<LocaleLibrary> _locale;
};

}  // namespace Quorlin::Game::Testing
