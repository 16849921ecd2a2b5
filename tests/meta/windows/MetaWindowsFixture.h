/*
 * Prepares a player, the HUD hub and the window manager so that tests can open windows and press
 * their buttons. SetUp installs static hooks for templates, clips, connectivity, analytics and
 * address opening, some before and some after the base fixture starts. Tests drive a window
 * through Press and Top, then read the results from the recorded analytics, the opened addresses
 * and the callback counters. TearDown disposes the hub first and clears the hooks around the base
 * teardown. Clips are read by relative path, so the working directory must contain content/.
 */
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "device/UrlOpener.h"
#include "device/network/Http.h"
#include "framework/AnsweredOnline.h"
#include "framework/online/InternetChecker.h"
#include "framework/online/OnlineMonitor.h"
#include "meta/windows/rateus/RateUsWindows.h"
#include "monetization/rateus/RateUsPorts.h"
#include "net/analytics/GameAnalyticsController.h"
#include "shell/ReadyBundle.h"
#include "shell/flights/FlightsFixture.h"
#include "shell/hud/GameUIController.h"
#include "shell/hud/HudPorts.h"
#include "shell/windows/GameWindowManager.h"
#include "shell/windows/GameWindowPorts.h"
#include "stage/animation/Clips.h"
#include "stage/templates/Templates.h"
#include "support/RecordingAnalytics.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/buttons/DummyButton.h"
#include "ui/windows/BaseWindow.h"

namespace Quorlin::Game::Testing {

/// A started player with the HUD's flights, the game's window manager over the content's window
/// templates and clips, the HUD hub with its reward overlay, the window ports as the app wires
/// them, the default analytics channel and every address the game asks the phone to open.
class MetaWindowsTest : public FlightsTest {
protected:
    // A file that cannot be opened gives nullopt, while an empty file still gives an empty string,
    // so a caller can tell the two apart.
    static std::optional<std::string> Read(const std::string& path) {
        std::ifstream file(path);
        if (!file) return std::nullopt;
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    void SetUp() override {
        // Set before the base SetUp, so a template asked for during that start already finds the
        // hook. "RewardOverlay" resolves to "flights/RewardOverlay"; another name, say "Panel",
        // resolves to "hud/Panel".
        HudPorts::InstantiateTemplate = [](const std::string& name, Core::Ref<Stage::Node> parent) {
            return Stage::Templates::Instantiate((name == "RewardOverlay" ? "flights/" : "hud/") + name,
                                                 std::move(parent));
        };
        FlightsTest::SetUp();
        // The rating stars are plain buttons: naming their type links its registration into the tests.
        const Core::Shared<Core::Object> plain = Core::MakeShared<Core::Object>();
        ASSERT_FALSE(dynamic_cast<DummyButton*>(plain.Get()));
        Stage::Clips::SetSource(
            [](std::string_view name) { return Read("content/clips/" + std::string(name) + ".clip"); });
        Stage::Clips::SetStatesSource(
            [](std::string_view name) { return Read("content/clips/" + std::string(name) + ".states"); });
        // Online: the rate-us rules offer a prompt only with a connection.
        Core::InternetChecker::DebugInternetIsOn = true;
        monitor = Quorlin::Testing::AnswerOnline();
        // A precondition for the tests: if this fails, the later steps of SetUp are skipped and
        // the test body does not run.
        ASSERT_TRUE(Core::InternetChecker::IsConnectionAvailable());
        GameAnalyticsController::InitializeServices({events});
        StartWindows(Core::MakeShared<ContentWindowTemplates>("meta-windows"));
        WireWindowPorts();
        GameWindowManager::RateUsWindows = Core::MakeShared<RateUsWindows>();
        // Records the last argument and reports success without launching anything. The lambda
        // captures the fixture, which is why TearDown has to replace the launcher before the
        // fixture dies.
        Device::UrlOpener::SetLauncher([this](const std::vector<std::string>& arguments) {
            opened.push_back(arguments.back());
            return true;
        });
        hub = Core::MakeShared<GameUIController>(nullptr, nullptr, nullptr, Layer("UiLower"), upper);
        hub->Init();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the hub and the monitor
        // may still be empty here.
        if (hub) hub->Dispose();
        hub.Reset();
        Device::UrlOpener::SetLauncher({});
        if (monitor) monitor->GetNode().Destroy();
        Device::Http::SetResponder({});
        GameWindowManager::RateUsWindows.Reset();
        ResetWindowPorts();
        RateUsPorts::Reset();
        FlightsTest::TearDown();
        Stage::Clips::SetSource({});
        Stage::Clips::SetStatesSource({});
        HudPorts::Reset();
    }

    /// The topmost window, of type T.
    template <class T>
    Core::Ref<T> Top() const {
        return Core::RefCast<T>(windows->TopmostWindow());
    }
    static void Press(const Core::Ref<BaseWindow>& window, const char* path) {
        // The exact path is tried first, then a search in depth, so a test may give just a
        // button's name. A failed ASSERT leaves this helper but not the calling test.
        auto node = window->GetNode().Find(path);
        if (!node) node = window->GetNode().FindDeep(path);
        ASSERT_TRUE(node) << path;
        auto button = node->GetComponent<BaseButton>();
        ASSERT_TRUE(button) << path;
        button->Press();
    }
    std::vector<std::string> Mails() const {
        std::vector<std::string> mails;
        for (const auto& url : opened)
            if (url.starts_with("mailto:")) mails.push_back(url);
        return mails;
    }
    // The callback holds the counter by reference and has no owner, so the counter must outlive
    // the window that may still call it.
    Core::Callback<void()> Count(int& counter) {
        return Core::Callback<void()>::Unowned([&counter] { ++counter; });
    }

    Core::Shared<RecordingAnalytics> events = Core::MakeShared<RecordingAnalytics>(1);
    Core::Shared<GameUIController> hub;
    Core::Ref<Core::OnlineMonitor> monitor;
    // Addresses in the order they were opened; Mails keeps that order when it filters them.
    std::vector<std::string> opened;
};

}  // namespace Quorlin::Game::Testing
