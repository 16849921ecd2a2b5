#include <gtest/gtest.h>

#include "../CharacterFixture.h"
#include "library/records/NpcLibItem.h"
#include "library/records/NpcLibrary.h"
#include "location/characters/NpcsStorage.h"
#include "location/story/DialogCharacter.h"
#include "stage/scene/ComponentRegistry.h"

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

}  // namespace
}  // namespace Quorlin::Game::Testing
