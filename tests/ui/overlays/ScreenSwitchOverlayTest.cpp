/*
 * Builds the screen switch overlay from an inline template and checks its title, text position,
 * fades and disposal. The fixture loads a locale and installs the template source first, because
 * Make instantiates the overlay and calls Init, after which the title and the position must be
 * right. Tests then step the world in fixed frames and compare the canvas group's alpha and the
 * callback counters just before and just after the end of a fade.
 */
#include <gtest/gtest.h>

#include "library/core/LibrariesData.h"
#include "library/core/LocaleLibData.h"
#include "library/core/LocaleLibrary.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas_Fixture.h"
#include "stage/templates/Templates.h"
#include "ui/overlays/ScreenSwitchOverlay.h"

namespace Quorlin::Game {
namespace {

class ScreenSwitchOverlayTest : public Stage::Testing::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        locale = Core::MakeShared<LocaleLibrary>();
        LibrariesData data;
        data.locale = Core::MakeShared<LocaleLibData>();
        data.locale->overlays.loader.title = "Загрузка";
        locale->Load(data);
        Stage::RectTransform::InstallTemplateAttributes();
        // Answers for one name only; another name yields nothing. The root starts inactive with
        // alpha 0, and the two position pairs are the values the tests expect: (0, -260) for
        // portrait and (10, -150) for landscape.
        Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            if (name != "ScreenSwitchOverlay") return std::nullopt;
            return R"(<Node name="ScreenSwitchOverlay" anchor="stretch" active="false">
                        <CanvasGroup alpha="0"/>
                        <ScreenSwitchOverlay canvasGroup="#" title="#text/title" loadingMark="#text/mark" textGroup="#text"
                                             verticalXPosition="0" verticalYPosition="-260" horizontalXPosition="10" horizontalYPosition="-150"/>
                        <Node name="text" anchor="center" size="700 240">
                          <Node name="title"><Text/></Node>
                          <Node name="mark" size="96 96"/>
                        </Node>
                      </Node>)";
        });
    }
    void TearDown() override {
        Stage::Templates::SetSource({});
        // Clearing the source alone would leave what was already cached from it available to later
        // tests.
        Stage::Templates::ClearCache();
        locale.Reset();
        CanvasFixture::TearDown();
    }
    Core::Ref<ScreenSwitchOverlay> Make() {
        auto overlay = Stage::Templates::Instantiate<ScreenSwitchOverlay>("ScreenSwitchOverlay", root);
        overlay->Init();
        return overlay;
    }
    float Alpha(const Core::Ref<ScreenSwitchOverlay>& overlay) {
        return overlay->GetNode().GetComponent<Stage::CanvasGroup>()->Alpha();
    }
    static void Seconds(float seconds) {
        // The small tolerance keeps rounding in the summed time from adding a frame: 0.3 s gives
        // 18 steps and 0.15 s gives 9.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) Stage::World::Instance().Step(1.0f / 60);
    }
    // The callback keeps a reference to the counter, so the counter must live for as long as the
    // overlay may still call it.
    Core::Callback<void()> Count(int& counter) {
        return Core::Callback<void()>::Unowned([&counter] { ++counter; });
    }

    // Holds the library alive until TearDown, so it outlasts the body of each test.
    Core::Shared<LocaleLibrary> locale;
};

TEST_F(ScreenSwitchOverlayTest, InitTakesTheTitlePlacesTheTextForTheOrientationAndStartsClear) {
    auto overlay = Make();
    EXPECT_EQ(ScreenSwitchOverlay::Instance().Get(), overlay.Get());
    EXPECT_EQ(overlay->GetNode().Find("text/title")->GetComponent<Stage::Text>()->GetText(), "Загрузка");
    EXPECT_EQ(Alpha(overlay), 0.0f);
    auto text = overlay->GetNode().Find("text")->GetComponent<Stage::RectTransform>();
    EXPECT_EQ(text->AnchoredPosition(), glm::vec2(0, -260)) << "portrait";
    overlay->Dispose();
    // Dispose also clears the static instance, which leaves it free before the second overlay is
    // made.
    EXPECT_FALSE(ScreenSwitchOverlay::Instance());

    // The size is changed before Make, because the text must already be in its landscape place
    // when Init returns.
    Stage::ScreenMetrics::SetSize({1920, 1080});
    auto landscape = Make();
    EXPECT_EQ(landscape->GetNode().Find("text")->GetComponent<Stage::RectTransform>()->AnchoredPosition(),
              glm::vec2(10, -150));
}

// The checks sit on both sides of 0.4 s: 18 frames reach 0.3 s and 9 more reach 0.45 s. A quad-out
// curve at three quarters of its time stands at 1 - 0.25 x 0.25, about 0.94, so alpha is already
// far above one half.
TEST_F(ScreenSwitchOverlayTest, ShowAndHideFadeOverFourTenthsOfASecond) {
    auto overlay = Make();
    int shown = 0, hidden = 0;
    overlay->Show(true, Count(shown));
    EXPECT_TRUE(overlay->GetNode().ActiveSelf());
    EXPECT_TRUE(overlay->GetNode().Find("text/mark")->ActiveSelf());
    Seconds(0.3f);
    EXPECT_EQ(shown, 0);
    EXPECT_GT(Alpha(overlay), 0.5f) << "quad-out: most of the fade is early";
    Seconds(0.15f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Alpha(overlay), 1.0f);

    overlay->Hide(Count(hidden));
    Seconds(0.3f);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(overlay->GetNode().ActiveSelf());
    Seconds(0.15f);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Alpha(overlay), 0.0f);
    // The node must stay active while it fades, since an inactive one would vanish at once; hence
    // the opposite check at 0.3 s.
    EXPECT_FALSE(overlay->GetNode().ActiveSelf()) << "deactivated once clear";

    overlay->Show(false, Count(shown));
    EXPECT_FALSE(overlay->GetNode().Find("text/mark")->ActiveSelf()) << "the first curtain has no loading mark";
}

TEST_F(ScreenSwitchOverlayTest, DisposeStopsTheFadeWithoutCallingBack) {
    auto overlay = Make();
    int shown = 0;
    overlay->Show(true, Count(shown));
    Seconds(0.1f);
    overlay->Dispose();
    Seconds(0.5f);
    EXPECT_EQ(shown, 0);
    // The reference held by the test reads as empty once the overlay has been disposed of.
    EXPECT_FALSE(overlay);
}

}  // namespace
}  // namespace Quorlin::Game
