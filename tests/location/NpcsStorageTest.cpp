/*
 * Checks how a character instance is lent to several owners in turn, taken back, kept for reuse
 * and dropped. A request either finds the stored instance or starts one instantiation that later
 * requests join; the answer is a handler whose release passes the character to the owner below, or
 * puts it away when none is left. The test store can hold instantiations back, which lets a test
 * place requests between the start and the end of a load. The last test goes one layer up, to a
 * view that borrows, dresses and returns a character through the same store.
 */
#include <map>
#include <string>
#include <vector>

#include "CharacterFixture.h"
#include "base/Log.h"
#include "location/characters/BorrowedCharacter.h"
#include "location/characters/NpcsStorage.h"

namespace Quorlin::Game::Testing {
namespace {

/// A store whose characters come from the fixture's builder; with `hold` set, every
/// instantiation waits until the test lets it finish.
class TestStorage : public NpcsStorage {
public:
    // Has to be set before the first request, since a finished instantiation calls it without a
    // check.
    std::function<Core::Ref<SceneCharacter>()> build;
    // Read by Finish alone, so a failed making can be staged only for instantiations that were
    // held.
    bool noTemplate = false;
    bool hold = false;
    std::vector<PlacedDone> pending;
    int instantiations = 0;

    // The waiting calls are moved out before any is run, because a call may make the store
    // instantiate again and append to pending while the loop is going. With hold still set, such a
    // new one waits for the next Finish.
    void Finish() {
        auto calls = std::move(pending);
        pending.clear();
        for (auto& call : calls)
            call(noTemplate ? Core::Ref<Stage::Node>() : Core::Ref<Stage::Node>(&build()->GetNode()));
    }

protected:
    void InstantiateTemplate(int, PlacedDone onPlaced) override {
        // Counted when asked for, not when finished, so a test can see that an instantiation was
        // started while it is still held.
        ++instantiations;
        if (hold) return pending.push_back(std::move(onPlaced));
        onPlaced(Core::Ref<Stage::Node>(&build()->GetNode()));
    }
};

/// An owner that counts what the store tells it.
class NpcOwner : public Core::Object, public IHandlingNpcOwner {
public:
    explicit NpcOwner(std::string name) : name(std::move(name)) {}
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
    // The store is disposed and let go while the base fixture still stands, since its characters
    // were built by that fixture.
    void TearDown() override {
        if (storage) storage->Dispose();
        storage.Reset();
        CharacterTest::TearDown();
    }
    // The callback writes to a local of this function, so it must run before the function returns.
    // Use it only when hold is off and the load can finish at once; otherwise the result is empty
    // and a late answer would write to a dead variable.
    Core::Shared<NpcsStorage::NpcHandler> Borrow(int npcId, NpcsStorage::NpcType type, Core::Ref<Stage::Node> parent,
                                                 Core::Ref<INpcOwner> owner) {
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
    auto a = Core::MakeShared<NpcOwner>("A"), b = Core::MakeShared<NpcOwner>("B");
    auto parentA = Stage::Node::Create("A"), parentB = Stage::Node::Create("B");
    // Both requests are made before anything is built. The callbacks refer to lent, which outlives
    // the Finish call that runs them.
    for (auto [owner, parent] : {std::pair{a, parentA}, std::pair{b, parentB}})
        storage->GetSceneCharacter(Npc, NpcsStorage::NpcType::Scene, parent, owner,
                                   NpcsStorage::HandlerDone::Unowned([&lent](Core::Shared<NpcsStorage::NpcHandler> h) {
                                       lent.push_back(h->Character());
                                   }),
                                   false);
    // The second request joined the first one's instantiation; without that the count would be 2
    // here and the owners would hold different characters.
    EXPECT_EQ(storage->instantiations, 1);
    storage->Finish();
    ASSERT_EQ(lent.size(), 2u);
    EXPECT_EQ(lent[0], lent[1]);
    // The requests are served in order, so A gets the character first and B takes it over: it ends
    // under B's parent and A is told once that it was taken.
    EXPECT_EQ(lent[0]->GetNode().Parent(), parentB);
    EXPECT_EQ(a->taken, 1);
}

TEST_F(NpcsStorageTest, ABorrowedCharacterGoesBackToItsPreviousOwnerWhereItWas) {
    auto screen = Core::MakeShared<NpcOwner>("Screen"), window = Core::MakeShared<NpcOwner>("Window");
    auto screenParent = Stage::Node::Create("Screen"), windowParent = Stage::Node::Create("Window");
    auto first = Borrow(Npc, NpcsStorage::NpcType::Scene, screenParent, screen);
    auto second = Borrow(Npc, NpcsStorage::NpcType::Scene, windowParent, window);
    ASSERT_TRUE(first && second);
    auto& node = first->Character()->GetNode();
    EXPECT_EQ(node.Parent(), windowParent);
    // The owner that loses the character is the one told, at the moment the window's request is
    // served.
    EXPECT_EQ(screen->taken, 1);
    second->Release();
    EXPECT_EQ(node.Parent(), screenParent);
    EXPECT_EQ(screen->returned, 1);
    // A handler gives back once. If a repeated release counted again, the screen would be told
    // twice and could lose its own turn.
    second->Release();
    EXPECT_EQ(screen->returned, 1);

    // With no owner below, the node is switched off and detached but the stored entry stays
    // loaded, ready for a later request without another instantiation.
    first->Release();
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_FALSE(node.Parent());
    EXPECT_TRUE(storage->Find(Npc, NpcsStorage::NpcType::Scene)->Loaded);
    EXPECT_EQ(storage->instantiations, 1);
}

TEST_F(NpcsStorageTest, AnOwnerBelowTheCurrentOneGivesUpItsTurnAndTheCharacterStaysWhereItIs) {
    std::vector<std::string> lines;
    // Keeps the store's release lines and drops other log output. The listener refers to a local
    // vector, which is why it is taken off at the end of the test.
    Core::Log::SetListener([&lines](std::string_view message, std::string_view, Core::LogType) {
        if (message.find("Release character") != std::string_view::npos) lines.emplace_back(message);
    });
    auto screen = Core::MakeShared<NpcOwner>("Screen"), dialog = Core::MakeShared<NpcOwner>("Dialog"),
         window = Core::MakeShared<NpcOwner>("Window");
    auto screenParent = Stage::Node::Create("Screen"), dialogParent = Stage::Node::Create("Dialog"),
         windowParent = Stage::Node::Create("Window");
    auto first = Borrow(Npc, NpcsStorage::NpcType::Scene, screenParent, screen);
    auto middle = Borrow(Npc, NpcsStorage::NpcType::Scene, dialogParent, dialog);
    auto top = Borrow(Npc, NpcsStorage::NpcType::Scene, windowParent, window);
    ASSERT_TRUE(first && middle && top);
    auto& node = top->Character()->GetNode();

    // One release and what must follow from it: the log line's ending and the parent the character
    // is under afterwards.
    struct Step {
        Core::Shared<NpcsStorage::NpcHandler> lease;
        const char* ending;  ///< the end of the store's log line, none when nothing is logged
        Core::Ref<Stage::Node> parent;
    };
    // The steps build on one another. The owners stack up as Screen, Dialog, Window. Dialog leaves
    // from the middle, so the character stays with Window; when Window then releases, the next
    // owner down is Screen; after Screen nobody is left and the parent is null.
    for (const Step& step : {Step{middle, "to Window; CURRENT OWNER IS NOT LAST", windowParent},
                             Step{middle, nullptr, windowParent},   // a second release changes nothing
                             Step{top, "to Screen", screenParent},  // not back to the one that left
                             Step{first, "to NONE", nullptr}}) {
        SCOPED_TRACE(step.ending ? step.ending : "nothing");
        const std::size_t before = lines.size();
        step.lease->Release();
        if (step.ending) {
            ASSERT_EQ(lines.size(), before + 1);
            EXPECT_TRUE(lines.back().ends_with(step.ending)) << lines.back();
        } else {
            EXPECT_EQ(lines.size(), before);
        }
        EXPECT_EQ(node.Parent(), step.parent);
    }
    // Dialog gave up its turn before the character could come back to it, so it is told nothing;
    // Screen is told once, by Window's release.
    EXPECT_EQ(dialog->returned, 0);
    EXPECT_EQ(screen->returned, 1);
    Core::Log::SetListener({});
}

// Two other characters are prepared: 2 is still lent out, 3 has been given back and is merely
// stored. Loading the chapter's character adds its own entry, drops 3 and leaves 2 alone, because
// an owner still uses that node.
TEST_F(NpcsStorageTest, KeepingTheChaptersCharacterSparesTheInstancesStillHeld) {
    auto window = Core::MakeShared<NpcOwner>("Window");
    auto held = Borrow(2, NpcsStorage::NpcType::UI, Stage::Node::Create("Window"), window);
    auto parked = Borrow(3, NpcsStorage::NpcType::Scene, Stage::Node::Create("Dialog"), window);
    parked->Release();
    bool done = false;
    storage->LoadCurrentCharacters(Npc, Core::Callback<void()>::Unowned([&done] { done = true; }));
    // Hold is off, so the whole load ends inside the call and the callback has already run.
    EXPECT_TRUE(done);
    EXPECT_TRUE(storage->Find(Npc, NpcsStorage::NpcType::Scene));
    EXPECT_TRUE(storage->Find(2, NpcsStorage::NpcType::UI));
    EXPECT_FALSE(held->Character()->GetNode().IsGone());
    EXPECT_FALSE(storage->Find(3, NpcsStorage::NpcType::Scene));
}

TEST_F(NpcsStorageTest, RequestsMadeWhileTheChaptersCharacterLoadsAreServedAfterIt) {
    storage->hold = true;
    storage->LoadCurrentCharacters(Npc, {});
    auto window = Core::MakeShared<NpcOwner>("Window");
    Core::Shared<NpcsStorage::NpcHandler> lease;
    storage->GetSceneCharacter(
        2, NpcsStorage::NpcType::Scene, Stage::Node::Create("W"), window,
        NpcsStorage::HandlerDone::Unowned([&lease](Core::Shared<NpcsStorage::NpcHandler> handler) { lease = handler; }),
        false);
    // The one instantiation is the chapter's character; the request for 2 is queued and has not
    // started its own.
    EXPECT_EQ(storage->instantiations, 1);
    // Hold is lifted before Finish because the queued request is served from within it. Left on,
    // the second instantiation would land in pending and the lease would still be empty at the
    // check.
    storage->hold = false;
    storage->Finish();
    EXPECT_TRUE(lease);
    EXPECT_EQ(storage->instantiations, 2);
}

TEST_F(NpcsStorageTest, MergedFirstRequestsLoadTheCharacterOnceAndAreLentInTheirOrder) {
    Npcs().SetSkin(Npc, Trousers);
    // Keeps the trousers from arriving until the test calls Release on them, which separates the
    // character being built from the character being dressed.
    held.insert(Trousers);
    storage->hold = true;
    std::vector<std::string> lentTo;
    auto a = Core::MakeShared<NpcOwner>("A"), b = Core::MakeShared<NpcOwner>("B");
    auto parentA = Stage::Node::Create("A"), parentB = Stage::Node::Create("B");
    for (auto [owner, parent] : {std::pair{a, parentA}, std::pair{b, parentB}})
        storage->GetSceneCharacter(
            Npc, NpcsStorage::NpcType::Scene, parent, owner,
            NpcsStorage::HandlerDone::Unowned([&lentTo, name = owner->name](Core::Shared<NpcsStorage::NpcHandler> h) {
                if (h) lentTo.push_back(name);
            }),
            false);
    storage->Finish();
    EXPECT_TRUE(lentTo.empty()) << "nothing is lent before the saved trousers are on";
    // The saved skin was the last thing awaited: its arrival lends the character to A and then to
    // B, in the order they asked, which leaves it under B's parent.
    Release(Trousers);
    EXPECT_EQ(lentTo, (std::vector<std::string>{"A", "B"}));
    auto* stored = storage->Find(Npc, NpcsStorage::NpcType::Scene);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Character->GetNode().Parent(), parentB);
    EXPECT_EQ(a->taken, 1);
}

TEST_F(NpcsStorageTest, AnOwnerDestroyedWhileHoldingIsSkipped) {
    auto parentA = Stage::Node::Create("A"), parentB = Stage::Node::Create("B");
    // Both passes use the same store, so the second starts with the character the first one put
    // away. In the first pass B asks after A is gone; in the second B already holds the character
    // when A goes.
    for (bool secondFirst : {false, true}) {
        SCOPED_TRACE(secondFirst ? "the gone owner is under the second" : "the gone owner was the only one");
        auto a = Core::MakeShared<NpcOwner>("A"), b = Core::MakeShared<NpcOwner>("B");
        Core::Shared<NpcsStorage::NpcHandler> second;
        auto first = Borrow(Npc, NpcsStorage::NpcType::Scene, parentA, a);
        ASSERT_TRUE(first);
        if (secondFirst) second = Borrow(Npc, NpcsStorage::NpcType::Scene, parentB, b);
        // Drops the test's share of the owner while its handler is still held, so the store is
        // left with an entry whose owner no longer exists.
        a.Reset();  // gone without giving the character back
        if (!secondFirst) {
            storage->GetSceneCharacter(
                Npc, NpcsStorage::NpcType::Scene, parentB, Core::Ref<INpcOwner>(b),
                NpcsStorage::HandlerDone::Unowned([&second](Core::Shared<NpcsStorage::NpcHandler> h) { second = h; }),
                true);
            ASSERT_TRUE(second);
            // This request passes true as its last argument, unlike Borrow, and the test calls Get
            // on the handler before it looks at the character's parent.
            second->Get();
        }
        auto& node = second->Character()->GetNode();
        EXPECT_EQ(node.Parent(), parentB);
        EXPECT_EQ(b->taken, 0);
        second->Release();
        EXPECT_FALSE(node.Parent()) << "no owner is left, so the character is put away";
        EXPECT_FALSE(node.ActiveSelf());
        EXPECT_EQ(b->returned, 0);
        // The vanished owner's entry has to go along with B's; if it stayed, the next request
        // would find an owner that cannot be told anything.
        EXPECT_TRUE(storage->Find(Npc, NpcsStorage::NpcType::Scene)->Owners.empty());
    }
}

TEST_F(NpcsStorageTest, ACharacterThatCannotBeMadeAnswersEveryWaiterAndFreesTheQueue) {
    storage->hold = true;
    storage->noTemplate = true;
    bool loaded = false;
    storage->LoadCurrentCharacters(Npc, Core::Callback<void()>::Unowned([&loaded] { loaded = true; }));
    auto window = Core::MakeShared<NpcOwner>("Window");
    int answers = 0;
    // One callback that insists on an empty handler, so an answer counts only as the report of a
    // failure.
    auto count = NpcsStorage::HandlerDone::Unowned([&answers](Core::Shared<NpcsStorage::NpcHandler> h) {
        EXPECT_FALSE(h);
        ++answers;
    });
    storage->GetSceneCharacter(Npc, NpcsStorage::NpcType::Scene, Stage::Node::Create("W"), window, count, false);
    // Fails the chapter's load. Its callback still runs and the queue is freed, upon which the
    // waiting request starts its own instantiation. Hold is still on, so that one goes into
    // pending and needs the second Finish.
    storage->Finish();
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(storage->IsLoadingCharacters());
    // The queued request tried again and failed in its turn; its waiter is answered too.
    storage->Finish();
    EXPECT_EQ(answers, 1);
    // Both switches are cleared so that Borrow can complete within its own call.
    storage->noTemplate = false;
    storage->hold = false;
    auto lease = Borrow(Npc, NpcsStorage::NpcType::Scene, Stage::Node::Create("Later"), window);
    EXPECT_TRUE(lease) << "a later request makes the character anew";
    EXPECT_EQ(errors.size(), 2u) << "one error for each failed making";
}

}  // namespace
}  // namespace Quorlin::Game::Testing

namespace Quorlin::Game::Testing {
namespace {

using BorrowedCharacterTest = NpcsStorageTest;

TEST_F(BorrowedCharacterTest, AViewDressesTheCharacterOnItsStandAndGivesItBackWhenItLetsGo) {
    auto screen = Core::MakeShared<NpcOwner>("Screen");
    auto screenParent = Stage::Node::Create("Screen");
    // The screen holds the character first, so the view has an owner to take it from and to give
    // it back to.
    auto held = Borrow(Npc, NpcsStorage::NpcType::UI, screenParent, screen);
    ASSERT_TRUE(held);
    auto& node = held->Character()->GetNode();
    auto slot = Stage::Node::Create("slot");
    slot->SetPosition({10, 20, 0});

    auto view = Core::MakeShared<BorrowedCharacter>("ViewCharacter");
    BorrowedCharacter::Look look;
    look.npcId = Npc;
    look.defaultsNpcId = Npc;
    // Of the two ids one is known, so a single skin is left in the look.
    look.skins = BorrowedCharacter::SkinsOf({Dress, 9999});
    look.scale = 0.5f;
    int taken = 0, shown = 0;
    BorrowedCharacter::Steps steps;
    steps.onTaken =
        Core::Callback<void(Core::Ref<SceneCharacter>)>::Unowned([&](Core::Ref<SceneCharacter>) { ++taken; });
    steps.onShown =
        Core::Callback<void(Core::Ref<SceneCharacter>)>::Unowned([&](Core::Ref<SceneCharacter>) { ++shown; });
    EXPECT_EQ(look.skins.size(), 1u) << "an unknown skin id is left out";
    view->Start(slot, look, steps);
    // A frame of zero length is stepped before the callbacks are counted, so no animation time has
    // passed when the checks run.
    Stage::World::Instance().Step(0.0f);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(view->Character().Get(), held->Character().Get());
    ASSERT_TRUE(node.Parent());
    // The character hangs under a node carrying the view's name, placed at the slot's position,
    // and not under its former owner's parent. The scale of 0.5 is on the character's own node.
    EXPECT_EQ(node.Parent()->Name(), "ViewCharacter");
    EXPECT_FLOAT_EQ(node.Parent()->Position().x, 10);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0.5f);
    EXPECT_EQ(screen->taken, 1);

    view->Release();
    EXPECT_EQ(node.Parent(), screenParent);
    EXPECT_EQ(screen->returned, 1);
    EXPECT_FALSE(view->Character());
    view->Release();
    EXPECT_EQ(screen->returned, 1) << "letting go twice gives back once";
    // The emotion the view started runs to its end, and its steps let go of the character.
    for (int i = 0; i < 50; ++i) Stage::World::Instance().Step(0.1f);
}

}  // namespace
}  // namespace Quorlin::Game::Testing
