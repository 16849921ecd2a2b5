/*
 * Drives the main menu panel and the user avatar inside a canvas fixture whose world moves only
 * when a test steps it. The menu test follows one highlight from the start element, through taps,
 * to a screen that no element stands for. The avatar test answers every request from a local
 * responder and reads the result from the picture's sprite, the loader node and the warnings that
 * the fixture's log listener collects. Responder, template source and log listener are global, so
 * the teardown has to put them back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/Log.h"
#include "device/network/Http.h"
#include "shell/hud/effects/UserAvatar.h"
#include "shell/hud/menu/MenuPanel.h"
#include "shell/hud/menu/MenuPanelElement.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas_Fixture.h"
#include "stage/templates/Templates.h"
#include "ui/ContentTemplates.h"
#include "ui/fitting/RootCanvasController.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game {
namespace {

class MenuAndAvatarTest : public Stage::Testing::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        Core::Log::SetEcho(false);
        // Keeps warnings only. The listener captures this fixture, so it must be cleared in
        // TearDown before the fixture goes away.
        Core::Log::SetListener([this](std::string_view message, std::string_view, Core::LogType type) {
            if (type == Core::LogType::Warning) warnings.emplace_back(message);
        });
        root->AddComponent<RootCanvasController>();
        Quorlin::Testing::UseContentTemplates();
    }
    void TearDown() override {
        Device::Http::SetResponder({});
        if (menu) menu->Dispose();
        Quorlin::Testing::ForgetContentTemplates();
        Core::Log::SetListener({});
        Core::Log::SetEcho(true);
        CanvasFixture::TearDown();
    }
    // Advances the world in steps of 0.05 s. The small margin absorbs the rounding error that
    // builds up in t: Seconds(1.0f) makes 20 steps, not a 21st.
    static void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) Stage::World::Instance().Step(0.05f);
    }
    Core::Ref<MenuPanel> menu;
    std::vector<std::string> warnings;
};

TEST_F(MenuAndAvatarTest, TheMenuHighlightsOneScreenAndATapHighlightsAtOnce) {
    menu = Stage::Templates::Instantiate<MenuPanel>("hud/MenuPanel", root);
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->Elements().size(), 3u);
    auto home = menu->GetElementBySceneType(MainScreenType::Location);
    auto makeup = menu->GetElementBySceneType(MainScreenType::Makeup);
    EXPECT_TRUE(home->ActiveStatus()) << "the element active on start";
    menu->Show();
    Seconds(1.0f);
    EXPECT_TRUE(menu->IsReadyForInteraction());
    menu->AddClickListeners();
    makeup->Button()->Press();
    EXPECT_TRUE(makeup->ActiveStatus()) << "highlighted before any switch";
    EXPECT_FALSE(home->ActiveStatus());
    makeup->Button()->Press();
    EXPECT_TRUE(makeup->ActiveStatus()) << "the active element does nothing";
    // A value that none of the three elements stands for: the old highlight must go out although
    // no new one comes on.
    menu->SetSelectedSceneType(static_cast<MainScreenType>(7));
    for (const auto& element : menu->Elements()) EXPECT_FALSE(element->ActiveStatus());
}

TEST_F(MenuAndAvatarTest, AnAvatarDownloadsOnceAndFallsBackToTheDefaultPicture) {
    int downloads = 0;
    Device::Http::SetResponder([&](const Device::HttpRequest&) -> std::optional<Device::HttpResponse> {
        ++downloads;
        Device::HttpResponse answer;
        answer.failure = Device::HttpFailure::Status;
        answer.status = 404;
        answer.error = "HTTP 404";
        return answer;
    });
    // Drops the cached templates before the source set up by the fixture gives way to one that
    // knows a single name.
    Stage::Templates::ClearCache();
    Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
        if (name != "test/Avatar") return std::nullopt;
        return R"(<Node name="Avatar" size="100 100"><UserAvatar avatar="#picture" loaderIco="#loader"
                  maleAvatar="kit/gem" femaleAvatar="kit/heart"/><Node name="picture"><Image/></Node>
                  <Node name="loader"/></Node>)";
    });
    auto avatar = Stage::Templates::Instantiate<UserAvatar>("test/Avatar", root);
    ASSERT_TRUE(avatar);
    auto picture = avatar->GetNode().Find("picture")->GetComponent<Stage::Image>();

    User none;
    none.Uid = "7";
    none.Gender = UserGender::Female;
    // Without a link nothing is awaited, so the sprite and the hidden loader are checked right
    // after the call.
    avatar->Load(none);
    EXPECT_EQ(picture->Sprite(), "kit/heart") << "no link: the default picture at once";
    EXPECT_FALSE(avatar->GetNode().Find("loader")->ActiveSelf());

    User withLink = none;
    withLink.Uid = "8";
    withLink.Gender = UserGender::Male;
    withLink.PicLink50x50 = "https://127.0.0.1:9/a.png";
    avatar->Load(withLink);
    EXPECT_TRUE(avatar->GetNode().Find("loader")->ActiveSelf());
    // The answer arrives after Load has returned, which is why the loader was still showing above.
    // Only after this wait are the count, the fallback picture and the warning settled.
    Device::Http::WaitIdle();
    EXPECT_EQ(downloads, 1);
    EXPECT_EQ(picture->Sprite(), "kit/gem");
    ASSERT_FALSE(warnings.empty());
    // The warning joins the user's Uid and the error text of the response.
    EXPECT_NE(warnings.back().find("8: HTTP 404"), std::string::npos) << warnings.back();
}

}  // namespace
}  // namespace Quorlin::Game
