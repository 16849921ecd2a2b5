/*
 * Builds the boost overlay from an inline template, loads it with two boosts and checks the texts
 * it shows and the currency panels that appear with it. The fixture has to provide the localised
 * texts and the template source before the overlay is instantiated, since the overlay takes its
 * title and tap hint from the texts library.
 */
#include <gtest/gtest.h>

#include "library/core/LibrariesData.h"
#include "library/core/LocaleLibData.h"
#include "library/core/LocaleLibrary.h"
#include "library/rewards/DropItem.h"
#include "library/rewards/Drops.h"
#include "shell/hud/panels/HardCurrencyPanel.h"
#include "shell/hud/panels/SoftCurrencyPanel.h"
#include "shell/widgets/BoostDropOverlay.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas_Fixture.h"
#include "stage/templates/Templates.h"
#include "ui/widgets/buttons/DummyButton.h"

namespace Quorlin::Game {
namespace {

// References are paths from the template's root, not from the node that carries the component: the
// panel on "coins" still writes "#coins/amount" for its own child.
constexpr const char* kOverlay = R"(<Node name="BoostDropOverlay">
    <BoostDropOverlay softPanel="#coins" hardPanel="#gems" title="#title" tapDescription="#tap" image="#boost" count="#count"/>
    <Node name="coins">
      <SoftCurrencyPanel currencyCountText="#coins/amount" addButton="#coins/add" hudReceiver="#coins/icon"/>
      <Node name="amount"><Text/></Node>
      <Node name="add"><Image/><Button/></Node>
      <Node name="icon"/>
    </Node>
    <Node name="gems">
      <HardCurrencyPanel currencyCountText="#gems/amount" addCurrencyButton="#gems/add" hudReceiver="#gems/icon"/>
      <Node name="amount"><Text/></Node>
      <Node name="add"><Image/><Button/><DummyButton/></Node>
      <Node name="icon"/>
    </Node>
    <Node name="title"><Text/></Node>
    <Node name="tap"><Text/></Node>
    <Node name="boost"><Image/></Node>
    <Node name="count"><Text/></Node>
  </Node>)";

class BoostDropOverlayTest : public Stage::Testing::CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        // The texts library is one per process: an earlier test's may still be there.
        Core::Ref<LocaleLibrary> library = LocaleLibrary::Instance();
        // The fixture owns the library only when it had to create it. If one already exists,
        // locale stays null and the existing library is loaded with these texts.
        if (!library) library = locale = Core::MakeShared<LocaleLibrary>();
        LibrariesData data;
        data.locale = Core::MakeShared<LocaleLibData>();
        data.locale->overlays.boostDrop.title = "New boost!";
        data.locale->overlays.tap.tapContinue = "Tap to continue";
        library->Load(data);
        // Expected texts are read back from the library and not repeated from the literals above,
        // so the comparisons hold for whichever library is in use.
        texts = library->Locale();
        Stage::RectTransform::InstallTemplateAttributes();
        // Any name other than the overlay's gets no template.
        Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            return name == "BoostDropOverlay" ? std::optional<std::string>(kOverlay) : std::nullopt;
        });
    }
    void TearDown() override {
        // Source and cache are static, so both are emptied; a cached overlay template could
        // otherwise reach a later test.
        Stage::Templates::SetSource({});
        Stage::Templates::ClearCache();
        texts.Reset();
        locale.Reset();
        CanvasFixture::TearDown();
    }
    // The path must lead to a node with a Text component, because nothing here checks for a
    // missing one.
    std::string TextAt(const Core::Ref<BoostDropOverlay>& overlay, const char* path) {
        return overlay->GetNode().Find(path)->GetComponent<Stage::Text>()->GetText();
    }

    Core::Shared<LocaleLibrary> locale;
    Core::Shared<LocaleLibData> texts;
};

TEST_F(BoostDropOverlayTest, TwoBoostsShowTheSecondBetweenTheCurrencyPanels) {
    auto overlay = Stage::Templates::Instantiate<BoostDropOverlay>("BoostDropOverlay", root);
    ASSERT_TRUE(overlay);
    Drops drops;
    // The expected "5" is the second argument of the last drop. It shows that a later boost
    // replaces the earlier one on screen and that the counts are not added up, which would give 7.
    drops.AddBoostDrop(Core::MakeShared<BoostDropItem>(1, 2));
    drops.AddBoostDrop(Core::MakeShared<BoostDropItem>(3, 5));
    overlay->Load(drops);
    // Two empty strings would compare equal, so the title must hold text before the comparison
    // means anything.
    ASSERT_FALSE(texts->overlays.boostDrop.title.empty());
    EXPECT_EQ(TextAt(overlay, "title"), texts->overlays.boostDrop.title);
    EXPECT_EQ(TextAt(overlay, "tap"), texts->overlays.tap.tapContinue);
    EXPECT_EQ(TextAt(overlay, "count"), "5") << "the last boost stays shown";

    overlay->Show();
    // 120 steps of 1/60 second run the world for two seconds, which gives the opening time to
    // finish before the panels are checked.
    for (int i = 0; i < 120; ++i) Stage::World::Instance().Step(1.0f / 60);
    EXPECT_TRUE(overlay->GetNode().Find("coins")->ActiveSelf()) << "the counters come with the overlay";
    EXPECT_TRUE(overlay->GetNode().Find("gems")->ActiveSelf());
    overlay->Dispose();
}

}  // namespace
}  // namespace Quorlin::Game
