#include <map>
#include <vector>

#include "CharacterFixture.h"
#include "location/characters/NpcsStorage.h"

namespace Quorlin::Game::Testing {
namespace {

/// A store whose characters come from the fixture's builder; with `hold` set, every
/// instantiation waits until the test lets it finish.
class TestStorage : public NpcsStorage {
public:
    std::function<Core::Ref<SceneCharacter>()> build;
    bool hold = false;
    std::vector<PlacedDone> pending;
    int instantiations = 0;

    void Finish() {
        auto calls = std::move(pending);
        pending.clear();
        for (auto& call : calls) call(Core::Ref<Stage::Node>(&build()->GetNode()));
    }

protected:
    void InstantiateTemplate(int, PlacedDone onPlaced) override {
        ++instantiations;
        if (hold) return pending.push_back(std::move(onPlaced));
        onPlaced(Core::Ref<Stage::Node>(&build()->GetNode()));
    }
};

/// An owner that counts what the store tells it.
class Owner : public IHandlingNpcOwner {
public:
    explicit Owner(std::string name) : name(std::move(name)) {}
    std::string NpcOwnerName() const override { return name; }
    void OnNpcTaken(int) override { ++taken; }
    void OnNpcReturned(int) override { ++returned; }
    std::string name;
    int taken = 0;
    int returned = 0;
};

class NpcsStorageTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        storage = Core::MakeShared<TestStorage>();
        storage->build = [this] { return BuildCharacter(); };
    }
    void TearDown() override {
        if (storage) storage->Dispose();
        storage.Reset();
        CharacterTest::TearDown();
    }
    Core::Shared<NpcsStorage::NpcHandler> Borrow(int npcId, NpcsStorage::NpcType type, Core::Ref<Stage::Node> parent,
                                                 INpcOwner* owner) {
        Core::Shared<NpcsStorage::NpcHandler> lease;
        storage->GetSceneCharacter(npcId, type, parent, owner,
                                   NpcsStorage::HandlerDone::Unowned(
                                       [&lease](Core::Shared<NpcsStorage::NpcHandler> handler) { lease = handler; }),
                                   false);
        return lease;
    }

    Core::Shared<TestStorage> storage;
};

TEST_F(NpcsStorageTest, TwoFirstRequestsMadeTogetherShareOneInstance) {
    storage->hold = true;
    std::vector<Core::Ref<SceneCharacter>> lent;
    Owner a("A"), b("B");
    auto parentA = Stage::Node::Create("A"), parentB = Stage::Node::Create("B");
    for (auto [owner, parent] : {std::pair{&a, parentA}, std::pair{&b, parentB}})
        storage->GetSceneCharacter(Npc, NpcsStorage::NpcType::Scene, parent, owner,
                                   NpcsStorage::HandlerDone::Unowned([&lent](Core::Shared<NpcsStorage::NpcHandler> h) {
                                       lent.push_back(h->Character());
                                   }),
                                   false);
    EXPECT_EQ(storage->instantiations, 1);
    storage->Finish();
    ASSERT_EQ(lent.size(), 2u);
    EXPECT_EQ(lent[0], lent[1]);
    EXPECT_EQ(lent[0]->GetNode().Parent(), parentB);
    EXPECT_EQ(a.taken, 1);
}

TEST_F(NpcsStorageTest, ABorrowedCharacterGoesBackToItsPreviousOwnerWhereItWas) {
    Owner screen("Screen"), window("Window");
    auto screenParent = Stage::Node::Create("Screen"), windowParent = Stage::Node::Create("Window");
    auto first = Borrow(Npc, NpcsStorage::NpcType::Scene, screenParent, &screen);
    auto second = Borrow(Npc, NpcsStorage::NpcType::Scene, windowParent, &window);
    ASSERT_TRUE(first && second);
    auto& node = first->Character()->GetNode();
    EXPECT_EQ(node.Parent(), windowParent);
    EXPECT_EQ(screen.taken, 1);
    second->Release();
    EXPECT_EQ(node.Parent(), screenParent);
    EXPECT_EQ(screen.returned, 1);
    second->Release();
    EXPECT_EQ(screen.returned, 1);

    first->Release();
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_FALSE(node.Parent());
    EXPECT_TRUE(storage->Find(Npc, NpcsStorage::NpcType::Scene)->Loaded);
    EXPECT_EQ(storage->instantiations, 1);
}

TEST_F(NpcsStorageTest, KeepingTheChaptersCharacterSparesTheInstancesStillHeld) {
    Owner window("Window");
    auto held = Borrow(2, NpcsStorage::NpcType::UI, Stage::Node::Create("Window"), &window);
    auto parked = Borrow(3, NpcsStorage::NpcType::Scene, Stage::Node::Create("Dialog"), &window);
    parked->Release();
    bool done = false;
    storage->LoadCurrentCharacters(Npc, Core::Callback<void()>::Unowned([&done] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_TRUE(storage->Find(Npc, NpcsStorage::NpcType::Scene));
    EXPECT_TRUE(storage->Find(2, NpcsStorage::NpcType::UI));
    EXPECT_FALSE(held->Character()->GetNode().IsGone());
    EXPECT_FALSE(storage->Find(3, NpcsStorage::NpcType::Scene));
}

TEST_F(NpcsStorageTest, RequestsMadeWhileTheChaptersCharacterLoadsAreServedAfterIt) {
    storage->hold = true;
    storage->LoadCurrentCharacters(Npc, {});
    Owner window("Window");
    Core::Shared<NpcsStorage::NpcHandler> lease;
    storage->GetSceneCharacter(
        2, NpcsStorage::NpcType::Scene, Stage::Node::Create("W"), &window,
        NpcsStorage::HandlerDone::Unowned([&lease](Core::Shared<NpcsStorage::NpcHandler> handler) { lease = handler; }),
        false);
    EXPECT_EQ(storage->instantiations, 1);
    storage->hold = false;
    storage->Finish();
    EXPECT_TRUE(lease);
    EXPECT_EQ(storage->instantiations, 2);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
