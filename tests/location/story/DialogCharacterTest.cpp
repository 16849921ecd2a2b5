#include <gtest/gtest.h>

#include "../CharacterFixture.h"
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
    void Show() {
        bool preloaded = false;
        slot->SetCharacter(NpcLibrary::Instance()->GetItem(Npc),
                           Core::Callback<void()>::Unowned([&preloaded] { preloaded = true; }));
        ASSERT_TRUE(preloaded);
        slot->Enable({});
    }
    std::size_t Owners() const {
        auto* stored = storage->Find(Npc, NpcsStorage::NpcType::Scene);
        return stored ? stored->Owners.size() : 0u;
    }

    Core::Shared<SlotStorage> storage;
    Core::Ref<DialogCharacter> slot;
};

TEST_F(DialogCharacterTest, ASlotLoadedAgainWhileShownGivesItsCharacterBackFirst) {
    Show();
    ASSERT_TRUE(slot->HoldsCharacter());
    EXPECT_EQ(Owners(), 1u);
    Show();  // the next dialogue in the open viewer loads the slot again
    EXPECT_TRUE(slot->HoldsCharacter());
    EXPECT_EQ(Owners(), 1u) << "the first lease is released before the second is taken";
    slot->Clear();
    EXPECT_FALSE(slot->HoldsCharacter());
    EXPECT_EQ(Owners(), 0u);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
