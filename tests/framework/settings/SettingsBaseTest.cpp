/*
 * Checks a lookup that finds a component by type or makes one that survives the unloading of the
 * main scene, and the change event of a settings object. Marker has no behaviour and is there to
 * be found; Settings keeps two flags in memory and raises the event on every write; Watcher counts
 * what it hears. The last test subscribes from eight threads while its own thread raises the
 * event, and joins them before it counts handlers.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/FrameworkFixture.h"
#include "framework/settings/BaseSettingsController.h"
#include "framework/settings/ComponentUtility.h"
#include "stage/scene/Node.h"

namespace Quorlin::Core {
namespace {

class Marker : public Stage::Component {
    STAGE_COMPONENT(Marker)
};

class Settings : public BaseSettingsController {
public:
    bool IsMusicEnabled() const override { return _music; }
    void SetIsMusicEnabled(bool value) override {
        // The flag is stored before the event is raised, so a handler that reads it back sees the
        // new value. The old value is not compared, so writing the same value raises the event
        // too.
        _music = value;
        CallOnChanged();
    }
    bool IsSoundsEnabled() const override { return _sounds; }
    void SetIsSoundsEnabled(bool value) override {
        _sounds = value;
        CallOnChanged();
    }

private:
    bool _music = true;
    bool _sounds = true;
};

class Watcher : public Object {
public:
    void OnChanged() { ++heard; }
    std::atomic<int> heard = 0;
};

class ComponentUtilityTest : public Testing::FrameworkTest {};

TEST_F(ComponentUtilityTest, FindOrCreateMakesOneObjectThatOutlivesTheMainScene) {
    auto first = ComponentUtility::FindOrCreateDontDestroyable<Marker>("Listener");
    // The search goes by type, so the name matters only when an object has to be made: this call
    // returns the first Marker and makes no second root.
    auto second = ComponentUtility::FindOrCreateDontDestroyable<Marker>("Other name");
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(first->GetNode().Name(), "Listener");
    EXPECT_FALSE(ComponentUtility::PersistentScene().FindRoot("Other name"));

    Stage::World::Instance().UnloadScene(Ref<Stage::Scene>(&Stage::World::Instance().MainScene()));
    Stage::World::Instance().Step(0.1f);
    EXPECT_TRUE(first);
    EXPECT_EQ(ComponentUtility::FindOrCreateDontDestroyable<Marker>("Listener").Get(), first.Get());
}

TEST_F(ComponentUtilityTest, AnExistingComponentIsReturnedWhereverItIs) {
    auto parent = Stage::Node::Create("Screen");
    auto existing = Stage::Node::Create("Deep", parent)->AddComponent<Marker>();
    auto found = ComponentUtility::FindOrCreateDontDestroyable<Marker>("Listener");
    EXPECT_EQ(found.Get(), existing.Get());
    EXPECT_FALSE(ComponentUtility::PersistentScene().FindRoot("Listener"));
    // An inactive one does not count, as the engine's search skips it.
    parent->SetActive(false);
    // Switching off the parent is enough to hide the nested component, so this call makes a new
    // one.
    auto made = ComponentUtility::FindOrCreateDontDestroyable<Marker>("Listener");
    EXPECT_NE(made.Get(), existing.Get());
}

TEST_F(ComponentUtilityTest, ChangesReachEveryHandlerAndNoneIsHarmless) {
    auto settings = MakeShared<Settings>();
    settings->CallOnChanged();  // no handlers: nothing happens
    auto watcher = MakeShared<Watcher>();
    settings->OnChanged.Add(watcher.Get(), &Watcher::OnChanged);
    settings->SetIsMusicEnabled(false);
    settings->SetIsSoundsEnabled(false);
    // One for each setter; the earlier call came before the handler was added.
    EXPECT_EQ(watcher->heard, 2);
    settings->OnChanged.Remove(watcher.Get(), &Watcher::OnChanged);
    settings->CallOnChanged();
    EXPECT_EQ(watcher->heard, 2);
}

TEST_F(ComponentUtilityTest, HandlersMayBeAddedAndRemovedFromOtherThreads) {
    auto settings = MakeShared<Settings>();
    std::vector<Shared<Watcher>> watchers;
    watchers.reserve(8);
    for (int i = 0; i < 8; ++i) watchers.push_back(MakeShared<Watcher>());
    std::vector<std::thread> threads;
    threads.reserve(watchers.size());
    for (auto& watcher : watchers)
        threads.emplace_back([&settings, watcher] {
            for (int i = 0; i < 200; ++i) {
                settings->OnChanged.Add(watcher.Get(), &Watcher::OnChanged);
                settings->OnChanged.Remove(watcher.Get(), &Watcher::OnChanged);
            }
            // The 200 pairs above cancel out, so this last Add leaves one handler per thread,
            // eight after the joins.
            settings->OnChanged.Add(watcher.Get(), &Watcher::OnChanged);
        });
    for (int i = 0; i < 200; ++i) settings->CallOnChanged();
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(settings->OnChanged.Count(), watchers.size());
    settings->CallOnChanged();
    // The racing calls may have reached a watcher any number of times. Only the call after the
    // joins is certain, hence at least 1 and not an exact count.
    for (auto& watcher : watchers) EXPECT_GE(watcher->heard, 1);
}

}  // namespace
}  // namespace Quorlin::Core
