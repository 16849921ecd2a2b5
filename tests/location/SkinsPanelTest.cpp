#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/HubFixture.h"
#include "location/decor/skins/SkinPanelItem.h"
#include "location/decor/skins/SkinsPanel.h"
#include "net/analytics/ads/EAdStatus.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"
#include "support/CountingTestMachine.h"

namespace Quorlin::Game::Testing {
namespace {

/// The panel with cards put in by hand, and the end of an advert handed in as the ads policy
/// would hand it.
class CardsPanel : public SkinsPanel {
public:
    using SkinsPanel::AddCard;
    using SkinsPanel::ClickItem;
    using SkinsPanel::OnAdResult;
    using SkinsPanel::PerformAfterShow;
};

class SkinsPanelTest : public Core::Testing::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // A card with what a free skin's card uses: its content and the confirm bubble.
        Stage::Templates::SetSource([](std::string_view name) -> std::optional<std::string> {
            if (name != "test/Card") return std::nullopt;
            return R"(<Node name="Card"><Button/><SkinPanelItem content="#content" confirmBubble="#bubble"/>
                        <Node name="content"><Node name="bubble"><Button/><IconButton/></Node></Node></Node>)";
        });
        panel = Stage::Node::Create("SkinsPanel")->AddComponent<CardsPanel>();
        // The cards lie on a strip of their own: a panel that has not been shown is inactive.
        strip = Stage::Node::Create("strip");
        for (int i = 0; i < 2; ++i) {
            auto card = Stage::Templates::Instantiate<SkinPanelItem>("test/Card", strip);
            ASSERT_TRUE(card);
            panel->AddCard(card, "Skin_" + std::to_string(201 + i));
            cards.push_back(card);
        }
        // A listener that applies nothing and never lets the cards go, as one does while an advert runs.
        panel->OnSkinClick.Add(
            watcher.Get(), [this](Core::Ref<SkinPanelItem> card, Core::Callback<void()>) { tapped.push_back(card); });
    }
    void TearDown() override {
        if (panel) panel->GetNode().Destroy();
        if (strip) strip->Destroy();
        Stage::Templates::SetSource({});
        Stage::Templates::ClearCache();
        HubTest::TearDown();
    }
    /// Presses the card and tells whether the panel heard it.
    bool Tap(int index) {
        const auto before = tapped.size();
        cards[index]->Press();
        return tapped.size() > before;
    }

    Core::Shared<Core::Object> watcher = Core::MakeShared<Core::Object>();
    Core::Ref<CardsPanel> panel;
    Core::Ref<Stage::Node> strip;
    std::vector<Core::Ref<SkinPanelItem>> cards;
    std::vector<Core::Ref<SkinPanelItem>> tapped;
};

TEST_F(SkinsPanelTest, TheEndOfAnAdvertFreesTheCardsUnlessItHasOnlyStarted) {
    struct Case {
        EAdStatus status;
        bool freed;
        bool watched;
    };
    for (auto [status, freed, watched] :
         {Case{EAdStatus::NotAvailable, true, false}, Case{EAdStatus::Failed, true, false},
          Case{EAdStatus::Skipped, true, false}, Case{EAdStatus::Watched, true, true},
          Case{EAdStatus::Started, false, false}}) {
        ASSERT_TRUE(Tap(0)) << "the cards take taps";
        EXPECT_FALSE(Tap(1)) << "a tried card locks the others until its listener is done";
        int continued = 0;
        panel->OnAdResult(status, Core::Callback<void(Core::Callback<void()>)>::Unowned(
                                      [&continued](Core::Callback<void()>) { ++continued; }));
        EXPECT_EQ(Tap(1), freed) << Core::EnumName(status);
        EXPECT_EQ(continued, watched ? 1 : 0) << Core::EnumName(status);
        panel->OnAdResult(EAdStatus::Failed, {});  // the next case starts with free cards
    }
}

TEST_F(SkinsPanelTest, AShownPanelIsReadyAndTellsARunningTestMachine) {
    int ready = 0;
    panel->ReadyForInteractionEvent.Add(watcher.Get(), [&ready] { ++ready; });
    panel->PerformAfterShow();
    EXPECT_EQ(ready, 1);
    CountingTestMachine::Running running;
    auto machine = CountingTestMachine::Run();
    panel->PerformAfterShow();
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(machine->selectSkin, 1);
}

TEST_F(SkinsPanelTest, ATappedCardIsTheOnlyChosenOne) {
    ASSERT_TRUE(Tap(0));
    panel->OnAdResult(EAdStatus::Failed, {});
    ASSERT_TRUE(Tap(1));
    EXPECT_EQ(cards[1]->GetState(), SkinPanelItem::State::Chosen);
    EXPECT_NE(cards[0]->GetState(), SkinPanelItem::State::Chosen);
    EXPECT_EQ(panel->SelectedItem(), cards[1]);
}

TEST_F(SkinsPanelTest, ACardIsFoundByItsSkinWithItsBodyBelowIt) {
    for (int i = 0; i < 2; ++i) {
        const std::string name = "Skin_" + std::to_string(201 + i);
        EXPECT_EQ(strip->Find(name), cards[i]->NodeRef()) << name;
        EXPECT_TRUE(strip->Find(name + "/content/bubble")) << name;
    }
}

// A card waits below its strip, rises into place and drops back; its moves are tagged, so one whose
// content is gone is named in the log instead of failing the panel's animation.
TEST_F(SkinsPanelTest, ACardJumpsBelowRisesAndDropsAndATaggedMoveNamesACardWithoutContent) {
    auto content = cards[0]->GetNode().Find("content");
    content->SetLocalPosition({3.0f, 0.0f, 0.0f});
    cards[0]->PrepareForAnimation();
    EXPECT_EQ(content->LocalPosition(), glm::vec3(3.0f, SkinPanelItem::CONTENT_HIDDEN_Y, 0.0f));
    cards[0]->AnimateShow(0.2f);
    EXPECT_TRUE(content->ActiveSelf());
    Frames(6, 0.05f);
    EXPECT_EQ(content->LocalPosition(), glm::vec3(3.0f, 0.0f, 0.0f));
    cards[0]->AnimateHide(0.2f);
    Frames(6, 0.05f);
    EXPECT_EQ(content->LocalPosition(), glm::vec3(3.0f, SkinPanelItem::CONTENT_HIDDEN_Y, 0.0f));
    EXPECT_TRUE(errors.empty());

    struct Case {
        const char* tag;
        void (*move)(SkinPanelItem&);
    };
    for (auto [tag, move] :
         {Case{"SkinPanelItem:PrepareForAnimation", [](SkinPanelItem& c) { c.PrepareForAnimation(); }},
          Case{"SkinPanelItem AnimateHide", [](SkinPanelItem& c) { c.AnimateHide(0.2f); }}}) {
        errors.clear();
        auto card = Stage::Templates::Instantiate<SkinPanelItem>("test/Card", strip);
        card->GetNode().Find("content")->Destroy();
        Frames(1, 0.05f);
        move(*card);
        Frames(6, 0.05f);
        ASSERT_FALSE(errors.empty()) << tag;
        EXPECT_NE(errors.front().find(tag), std::string::npos) << errors.front();
        card->GetNode().Destroy();
    }
    errors.clear();
}

}  // namespace
}  // namespace Quorlin::Game::Testing
