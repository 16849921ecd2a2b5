#include <gtest/gtest.h>

#include "framework/HubFixture.h"
#include "framework/log/SkipperWidget.h"
#include "location/cutscenes/SceneCurtain.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "ui/ContentTemplates.h"

namespace Quorlin::Game::Testing {
namespace {

/// The curtain as the main UI bundle's template makes it.
class SceneCurtainTest : public Core::Testing::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Core::SkipperWidget::Reset();
        Quorlin::Testing::UseContentTemplates();
        curtain = Stage::Templates::Instantiate<SceneCurtain>("hud/Curtain");
        ASSERT_TRUE(curtain);
        Frames(1);
    }
    void TearDown() override {
        Quorlin::Testing::ForgetContentTemplates();
        Core::SkipperWidget::Reset();
        HubTest::TearDown();
    }

    Core::Ref<SceneCurtain> curtain;
};

TEST_F(SceneCurtainTest, EveryShowOffersTheSkipButtonAsAskedAndHidesUnregisterIt) {
    EXPECT_FALSE(curtain->IsShown());
    EXPECT_FALSE(curtain->IsSkipButtonShown());

    curtain->Show(true, false);
    EXPECT_TRUE(curtain->IsShown()) << "shown from the call on, while it slides in";
    EXPECT_TRUE(curtain->IsSkipButtonShown());
    EXPECT_EQ(Core::SkipperWidget::SkipHandlerCount(), 1u);

    curtain->Hide();
    EXPECT_FALSE(curtain->IsShown());
    EXPECT_FALSE(curtain->IsSkipButtonShown());
    EXPECT_EQ(Core::SkipperWidget::SkipHandlerCount(), 0u);

    // The next cutscene offers the skip button again.
    curtain->Show(true, true);
    EXPECT_TRUE(curtain->IsSkipButtonShown());
    curtain->HideSkipButton();
    curtain->HideSkipButton();
    EXPECT_FALSE(curtain->IsSkipButtonShown());
    EXPECT_EQ(Core::SkipperWidget::SkipHandlerCount(), 0u);
    curtain->ShowSkipButton();
    EXPECT_TRUE(curtain->IsSkipButtonShown());

    // A phone chat shows the curtain without it; a hidden curtain offers none.
    curtain->Hide();
    curtain->Show(false, true);
    EXPECT_TRUE(curtain->IsShown());
    EXPECT_FALSE(curtain->IsSkipButtonShown());
    curtain->Hide();
    curtain->ShowSkipButton();
    EXPECT_FALSE(curtain->IsSkipButtonShown());
}

TEST_F(SceneCurtainTest, AConfirmedSkipIsRaisedOneSecondLaterAndOffersNoSecondSkip) {
    int skips = 0;
    curtain->OnSkip.Add(curtain.Get(), [&skips] { ++skips; });
    curtain->Show(true, true);
    ASSERT_TRUE(curtain->IsSkipButtonShown());
    curtain->Skip();
    EXPECT_FALSE(curtain->IsSkipButtonShown());
    EXPECT_EQ(Core::SkipperWidget::SkipHandlerCount(), 0u);
    Frames(9);
    EXPECT_EQ(skips, 0);
    Frames(2);
    EXPECT_EQ(skips, 1);
    Frames(20);
    EXPECT_EQ(skips, 1);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
