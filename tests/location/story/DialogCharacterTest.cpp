#include <gtest/gtest.h>

#include "../CharacterFixture.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcLibrary.h"
#include "location/characters/NpcsStorage.h"
#include "location/story/DialogCharacter.h"
#include "stage/canvas/Canvas.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Testing {
namespace {

/// A store whose characters come from the fixture's builder.
class SlotStorage : public NpcsStorage {
public:
    std::function<Core::Ref<SceneCharacter>()> build;

protected:
    void InstantiateTemplate(int, PlacedDone onPlaced) override {
        onPlaced(Core::Ref<Stage::Node>(&build()->GetNode()));
    }
};

class DialogCharacterTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        storage = Core::MakeShared<SlotStorage>();
        storage->build = [this] { return BuildCharacter(); };
        slot = Stage::Node::Create("left")->AddComponent<DialogCharacter>();
    }
    void TearDown() override {
        if (slot) slot->Clear();
        storage->Dispose();
        storage.Reset();
        CharacterTest::TearDown();
    }
    /// Sets the slot's character and shows it, as a conversation does for its speaker.
    void Show(Core::Shared<NpcLibItem> npc) {
        bool preloaded = false;
        slot->SetCharacter(std::move(npc), Core::Callback<void()>::Unowned([&preloaded] { preloaded = true; }));
        ASSERT_TRUE(preloaded);
        slot->Enable({});
    }
    std::size_t Owners(int npcId) const {
        auto* stored = storage->Find(npcId, NpcsStorage::NpcType::Scene);
        return stored ? stored->Owners.size() : 0u;
    }

    Core::Shared<SlotStorage> storage;
    Core::Ref<DialogCharacter> slot;
};

TEST_F(DialogCharacterTest, ASlotGivenAnotherCharacterWhileShownGivesTheFirstBackFirst) {
    auto mira = NpcLibrary::Instance()->GetItem(Npc);
    auto other = Core::MakeShared<NpcLibItem>();
    other->id = 2;
    Show(mira);
    ASSERT_TRUE(slot->HoldsCharacter());
    EXPECT_EQ(Owners(Npc), 1u);
    Show(other);  // the next dialogue in the open viewer puts another speaker in the slot
    EXPECT_EQ(Owners(Npc), 0u) << "the first character goes back to the store: no two stand in the slot";
    EXPECT_EQ(Owners(2), 1u);
    Show(other);  // and the same one again keeps one lease
    EXPECT_EQ(Owners(2), 1u);
    slot->Clear();
    EXPECT_FALSE(slot->HoldsCharacter());
    EXPECT_EQ(Owners(2), 0u);
}

TEST_F(DialogCharacterTest, TheSpeakerStandsOutsideTheCanvasWhereTheSlotIsAndGoesBackWithTheSlot) {
    // The viewer's slots sit in the UI canvas, which draws for the UI camera alone; the speaker is
    // the character camera's to draw, so it must stand outside any canvas, in the slot's place.
    auto canvas = Stage::Node::Create("Canvas");
    canvas->AddComponent<Stage::Canvas>();
    canvas->SetLocalScale(glm::vec3(2.0f));
    slot->GetNode().SetParent(canvas, false);
    slot->GetNode().SetLocalPosition({200.0f, -300.0f, 0.0f});
    slot->GetNode().SetLocalScale(glm::vec3(0.001f));
    Show(NpcLibrary::Instance()->GetItem(Npc));
    ASSERT_TRUE(slot->HoldsCharacter());
    Core::Ref<SceneCharacter> lent = storage->Find(Npc, NpcsStorage::NpcType::Scene)->Character;
    ASSERT_TRUE(lent);
    auto& speaker = lent->GetNode();
    for (auto node = speaker.Parent(); node; node = node->Parent())
        EXPECT_FALSE(node->GetComponent<Stage::Canvas>()) << "the speaker stands under the canvas " << node->Name();
    Stage::World::Instance().Step(0.0f);
    const glm::vec3 at = speaker.Position();
    EXPECT_NEAR(at.x, 400.0f, 1e-3f);
    EXPECT_NEAR(at.y, -600.0f, 1e-3f);
    EXPECT_NEAR(speaker.LossyScale().y, 0.002f * DialogCharacter::DialogScale, 1e-3f);
    EXPECT_NEAR((speaker.Rotation() * glm::vec3(0, 0, 1)).z, -1.0f, 1e-5f) << "half a turn shows the front";

    // The slot moves (a turned screen): the speaker follows.
    slot->GetNode().SetLocalPosition({-100.0f, 50.0f, 0.0f});
    Stage::World::Instance().Step(0.0f);
    EXPECT_NEAR(speaker.Position().x, -200.0f, 1e-3f);
    slot->Disable();
    EXPECT_FALSE(speaker.ActiveInHierarchy()) << "a hidden slot hides its speaker";
    slot->Enable({});
    EXPECT_TRUE(speaker.ActiveInHierarchy());

    // The viewer goes with its slots: the speaker goes back to the store, alive.
    canvas->Destroy();
    Stage::World::Instance().Step(0.0f);
    EXPECT_EQ(Owners(Npc), 0u);
    ASSERT_TRUE(lent);
    EXPECT_FALSE(lent->GetNode().IsGone());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
