/*
 * Drives the scenes through each frame: starts, updates, routines and tweens, then late updates,
 * then end-of-frame work and the release of what was destroyed. Components enter the hook lists
 * through Register and the start queue through Awaken, and each pass calls those that are enabled.
 * Destroying marks an object gone and runs its last hooks at once, but its memory stays until
 * Release, so the raw pointers in the lists hold through the frame. Routines are stacks of
 * coroutine frames that a step resumes until they wait on time, a condition or the end of the
 * frame.
 */
#include "stage/scene/World.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <stdexcept>

#include "base/Log.h"
#include "stage/scene/SceneDetail.h"
#include "stage/scene/Time.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Stage {

namespace Detail {

/// One started routine with the stack of nested routines it waits on (root first).
struct RunningRoutine {
    // Ids are handed out from nextRoutineId and not reused, even after World::Reset, so an old
    // handle cannot match a newer routine.
    std::uint64_t id = 0;
    // Not owning. Release ends the routines of gone owners before it frees any component.
    Component* owner = nullptr;
    std::vector<Routine::Handle> stack;
    Core::Wait wait;
    // The frame in which the wait began; Ready refuses to resume within that same frame.
    std::uint64_t waitFrame = 0;
    // Measured on the scaled or the real clock, depending on the kind of wait.
    double resumeAt = 0;
    // True while a step is on the call stack. The frames must not be destroyed then, since a
    // coroutine may be destroyed only while suspended; stopping sets finished instead.
    bool running = false;
    bool finished = false;

    // Destroys the innermost frame first, so a nested routine is gone before the one that waits on
    // it. Each handle leaves the stack before its destroy, so locals' destructors do not find it
    // there.
    void DestroyFrames() {
        while (!stack.empty()) {
            auto handle = stack.back();
            stack.pop_back();
            handle.destroy();
        }
        finished = true;
    }
};

}  // namespace Detail

namespace {

using Detail::RunningRoutine;

// Rethrowing is the way to get at the type inside an exception_ptr.
void LogError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Core::Log::Exception(e);
    } catch (...) {
        Core::Log::Write(Core::LogType::Exception, "unknown exception in a routine");
    }
}

template <class F>
void CallHook(Component& component, F&& hook) {
    Core::Log::Guard([&] { hook(component); });
}

}  // namespace

struct World::Impl {
    Shared<Scene> mainScene = Core::MakeShared<Scene>("Main");
    std::vector<Shared<Scene>> scenes;  // additive ones
    std::vector<Component*> updates, lateUpdates, endOfFrames, pauses, focuses, quits;
    // Filled by Awaken and emptied by RunStarts at the next Update.
    std::vector<Component*> pendingStarts;
    // A component is listed for its hooks when it is made, active or not, and a window made ahead
    // and kept deactivated holds thousands. Each list keeps the places of its enabled components,
    // found again only after a component was listed, enabled or released (`enableEpoch` moves),
    // so that a pass does not touch the others.
    struct EnabledPlaces {
        std::vector<std::uint32_t> places;
        std::uint64_t epoch = 0;
    };
    // One entry for each list in PlacesOf. A new hook list needs a place there, in ListFor and in
    // Release, and this array must grow with it.
    EnabledPlaces enabledPlaces[6];
    // Starts one ahead of the epoch in EnabledPlaces, so the first pass over each list looks up
    // its places.
    std::uint64_t enableEpoch = 1;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<Node>> doomedNodes;
    // Held by pointer so that a routine being stepped stays put when it starts another and the
    // vector grows.
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::uint64_t nextRoutineId = 1;
    // Depth of RunRoutines calls in progress. Finished entries are erased only at depth 0, because
    // a pass walks the vector by index.
    int routinePasses = 0;

    std::vector<Component*>* ListFor(std::uint32_t bit) {
        switch (bit) {
            case HookUpdate:
                return &updates;
            case HookLateUpdate:
                return &lateUpdates;
            case HookEndOfFrame:
                return &endOfFrames;
            case HookPause:
                return &pauses;
            case HookFocus:
                return &focuses;
            case HookQuit:
                return &quits;
            default:
                return nullptr;
        }
    }

    // Runs the routine until it waits on something other than a nested routine, or ends.
    void StepRoutine(RunningRoutine& r) {
        r.running = true;
        while (!r.finished && !r.stack.empty()) {
            auto handle = r.stack.back();
            handle.resume();
            // The stop could not free the frames while they ran; the end of this method does.
            if (r.finished) break;  // stopped from inside
            auto& promise = handle.promise();
            if (handle.done()) {
                // The error is copied out first because the promise lives in the frame that
                // destroy frees.
                auto error = promise.error;
                handle.destroy();
                r.stack.pop_back();
                if (r.stack.empty()) {
                    if (error) LogError(error);
                    r.finished = true;
                    break;
                }
                // The parent takes over the nested routine's error, or an empty one, and the next
                // turn of the loop resumes it in the same frame.
                r.stack.back().promise().childError = error;
                continue;
            }
            if (promise.wait.kind == Core::Wait::Kind::Routine) {
                // The nested routine goes on top of the stack and starts without waiting a frame.
                // If there is no child, the loop simply resumes the parent again.
                auto child = std::exchange(promise.child, {});
                if (child) r.stack.push_back(child);
                continue;
            }
            r.wait = promise.wait;
            r.waitFrame = Time::Frame();
            // A wait of 0.5 seconds begun at 2.0 is due once Now reaches 2.5. Scaled time stands
            // still at scale 0, while a RealSeconds wait goes on.
            if (r.wait.kind == Core::Wait::Kind::Seconds) r.resumeAt = Time::Now() + r.wait.seconds;
            if (r.wait.kind == Core::Wait::Kind::RealSeconds) r.resumeAt = Time::RealNow() + r.wait.seconds;
            break;
        }
        r.running = false;
        if (r.finished) r.DestroyFrames();
    }

    bool Ready(RunningRoutine& r) {
        using Kind = Core::Wait::Kind;
        // End-of-frame waits are left to the pass in EndFrame. The frame test makes even a wait of
        // zero seconds last until a later frame.
        if (r.wait.kind == Kind::EndOfFrame || Time::Frame() <= r.waitFrame) return false;
        switch (r.wait.kind) {
            case Kind::Seconds:
                return Time::Now() >= r.resumeAt;
            case Kind::RealSeconds:
                return Time::RealNow() >= r.resumeAt;
            case Kind::Until: {
                bool done = false;
                try {
                    // An empty condition counts as met. One that throws ends the routine, since it
                    // could never be answered.
                    done = !r.wait.until || r.wait.until();
                } catch (...) {
                    LogError(std::current_exception());
                    r.DestroyFrames();
                    return false;
                }
                return done;
            }
            default:
                return true;
        }
    }

    void RunRoutines(bool endOfFrame) {
        ++routinePasses;
        // Routines started during the pass are appended past this count. They have had their first
        // step in StartRoutine and wait for a later pass.
        std::size_t count = routines.size();
        for (std::size_t i = 0; i < count; ++i) {
            auto& r = *routines[i];
            if (r.finished || r.running || r.owner->IsGone()) continue;
            bool ready = endOfFrame ? r.wait.kind == Core::Wait::Kind::EndOfFrame : Ready(r);
            // The condition tested by Ready may itself have stopped the routine, so finished is
            // checked again.
            if (ready && !r.finished) StepRoutine(r);
        }
        --routinePasses;
        if (routinePasses == 0) CompactRoutines();
    }

    void CompactRoutines() {
        std::erase_if(routines, [](const auto& r) { return r->finished; });
    }

    void RunStarts() {
        // Starts queued by starts run in the same pass.
        while (!pendingStarts.empty()) {
            auto batch = std::exchange(pendingStarts, {});
            for (auto* c : batch) {
                // Cleared even when the start is then skipped, so a component disabled before its
                // start can be queued again by Awaken when it is next enabled.
                c->_startQueued = false;
                if (c->IsGone() || c->_started || !c->_enabledCalled) continue;
                c->_started = true;
                CallHook(*c, [](Component& x) { x.OnStart(); });
            }
        }
    }

    template <class F>
    void Dispatch(std::vector<Component*>& list, F&& hook, bool needsStart) {
        // Rebuilds the places only when the epoch has moved. Say they are 3, 40 and 900: if the
        // hook at 40 enables the component at 41, the epoch differs, and the walk goes on from 41
        // through the whole list, so 41 is still reached in this pass.
        EnabledPlaces& enabled = PlacesOf(list);
        if (enabled.epoch != enableEpoch) {
            FindEnabled(list, enabled);
            enabled.epoch = enableEpoch;
        }
        const std::uint64_t epoch = enableEpoch;
        // Components listed by a hook of this pass lie beyond this count and wait for the next
        // one.
        const std::size_t count = list.size();
        // While no component is listed, enabled or released, only the enabled places are visited.
        // Once one is (by a hook of this pass), the rest of the pass walks the whole list from
        // where it stands, and finds what that hook enabled further on, as a plain walk would.
        std::size_t known = 0, next = 0;
        while (true) {
            std::size_t i = next;
            if (enableEpoch == epoch) {
                if (known >= enabled.places.size()) break;
                i = enabled.places[known++];
            }
            if (i >= count) break;
            next = i + 1;
            auto* c = list[i];
            // Still needed for the known places: DestroyComponent clears the enabled flag without
            // moving the epoch, so a place can be out of date.
            if (c->IsGone() || !c->_enabledCalled || (needsStart && !c->_started)) continue;
            CallHook(*c, hook);
        }
    }

    EnabledPlaces& PlacesOf(const std::vector<Component*>& list) {
        const std::vector<Component*>* lists[] = {&updates, &lateUpdates, &endOfFrames, &pauses, &focuses, &quits};
        for (std::size_t i = 0; i < std::size(lists); ++i)
            if (lists[i] == &list) return enabledPlaces[i];
        throw std::logic_error("not a hook list");
    }

    // Leaves out the test for _started on purpose of correctness: RunStarts sets that flag without
    // moving the epoch, so Dispatch has to check it at each visit.
    static void FindEnabled(const std::vector<Component*>& list, EnabledPlaces& enabled) {
        enabled.places.clear();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!list[i]->IsGone() && list[i]->_enabledCalled) enabled.places.push_back(static_cast<std::uint32_t>(i));
    }

    // Unlinks everything first and frees it last. The graveyard shares ownership of each object,
    // so no destructor runs while the lists below are being changed.
    void Release() {
        auto dead = [](Component* c) { return c->IsGone(); };
        // A listed component goes only through DestroyComponent, which dooms it: without one
        // doomed since the last release the long lists have nothing to lose.
        if (!doomedComponents.empty())
            for (auto* list : {&updates, &lateUpdates, &endOfFrames, &pauses, &focuses, &quits})
                if (std::erase_if(*list, dead) > 0) ++enableEpoch;
        std::erase_if(pendingStarts, dead);
        // Must come before the graveyard is cleared, as the owner is still read here and a frame's
        // locals may refer to it.
        for (auto& r : routines)
            if (r->owner->IsGone() && !r->running) r->DestroyFrames();
        if (routinePasses == 0) CompactRoutines();

        std::vector<Shared<Core::Object>> graveyard;
        for (auto& ref : std::exchange(doomedComponents, {})) {
            auto* c = ref.Get();
            // An empty reference means the object has already been freed, so there is nothing left
            // to unlink.
            if (!c || !c->_node) continue;
            auto& list = c->_node->_components;
            auto it = std::find_if(list.begin(), list.end(), [c](auto& s) { return s.Get() == c; });
            if (it == list.end()) continue;
            graveyard.emplace_back(*it);
            list.erase(it);
        }
        for (auto& ref : std::exchange(doomedNodes, {})) {
            auto* n = ref.Get();
            if (!n) continue;
            // A node without a parent is held by its scene's roots.
            auto& list = n->_parent ? n->_parent->_children : n->_scene->_roots;
            auto it = std::find_if(list.begin(), list.end(), [n](auto& s) { return s.Get() == n; });
            if (it == list.end()) continue;
            graveyard.emplace_back(*it);
            list.erase(it);
        }
        // Runs after the nodes are unlinked, since a scene goes only once its roots are empty. One
        // with roots left is tried again at the next release.
        for (auto it = scenes.begin(); it != scenes.end();) {
            if ((*it)->_unloading && (*it)->_roots.empty()) {
                graveyard.emplace_back(*it);
                it = scenes.erase(it);
            } else {
                ++it;
            }
        }
        // The main scene is not in the list above and outlives its unloading, ready to be filled
        // again.
        mainScene->_unloading = false;
        graveyard.clear();  // the one point where memory goes
    }
};

World::World() : _impl(std::make_unique<Impl>()) {}
// Defined here because the unique_ptr needs the complete Impl to delete it.
World::~World() = default;

// Lives to the very end of the process. The host empties it as it closes; an exit() from inside a
// frame (the display library's way out when the window is gone under it) leaves the scenes whole,
// and tearing them down then would reach the registries their components leave, already gone.
World& World::Instance() {
    static auto* world = new World;
    return *world;
}

World::Impl& SceneDetail::Lists() { return *World::Instance()._impl; }

Scene& World::MainScene() { return *_impl->mainScene; }

Ref<Scene> World::AddScene(std::string name) {
    auto scene = Core::MakeShared<Scene>(std::move(name));
    _impl->scenes.push_back(scene);
    return scene;
}

// Marks the scene and destroys its roots; the scene itself goes in Release. The roots are walked
// in a copy, so hooks that change the scene's list do not disturb the loop.
void World::UnloadScene(Ref<Scene> scene) {
    auto* s = scene.Get();
    if (!s) return;
    s->_unloading = true;
    auto roots = s->_roots;
    for (auto& root : roots) root->Destroy();
}

std::vector<Ref<Scene>> World::Scenes() const {
    std::vector<Ref<Scene>> all{Ref<Scene>(_impl->mainScene)};
    for (auto& s : _impl->scenes)
        if (!s->_unloading) all.emplace_back(s);
    return all;
}

void World::BeginFrame(float realDelta) { Time::Advance(realDelta); }

// Starts come first so that a component gets OnStart before its first OnUpdate. One enabled later
// in the frame waits for the next Update, and its late and end-of-frame hooks wait with it.
void World::Update() {
    _impl->RunStarts();
    _impl->Dispatch(
        _impl->updates, [](Component& c) { c.OnUpdate(); }, true);
    _impl->RunRoutines(false);
    Tweens::Update(Time::Delta(), Time::UnscaledDelta());
}

void World::LateUpdate() {
    _impl->Dispatch(
        _impl->lateUpdates, [](Component& c) { c.OnLateUpdate(); }, true);
}

// Release comes last, so whatever was destroyed during the frame stays in memory through these
// hooks.
void World::EndFrame() {
    _impl->RunRoutines(true);
    _impl->Dispatch(
        _impl->endOfFrames, [](Component& c) { c.OnEndOfFrame(); }, true);
    _impl->Release();
}

void World::Step(float realDelta) {
    BeginFrame(realDelta);
    Update();
    LateUpdate();
    EndFrame();
}

// Pause, focus and quit also reach components that are enabled but have not had their start.
void World::Pause(bool paused) {
    _impl->Dispatch(
        _impl->pauses, [paused](Component& c) { c.OnPause(paused); }, false);
}

void World::Focus(bool focused) {
    _impl->Dispatch(
        _impl->focuses, [focused](Component& c) { c.OnFocus(focused); }, false);
}

void World::Quit() {
    // Set before the hooks run, so they already see the world as quitting.
    _quitting = true;
    _impl->Dispatch(
        _impl->quits, [](Component& c) { c.OnQuit(); }, false);
}

// Unloading runs the disable and destroy hooks while the clocks and tweens still stand. Frames of
// waiting routines go next, then the objects; a routine that is running is left alone because its
// frame is on the call stack.
void World::Reset() {
    for (auto& scene : _impl->scenes) UnloadScene(Ref<Scene>(scene));
    UnloadScene(Ref<Scene>(_impl->mainScene));
    for (auto& r : _impl->routines)
        if (!r->running) r->DestroyFrames();
    _impl->Release();
    _impl->scenes.clear();
    Tweens::KillAll();
    _quitting = false;
    Time::Reset();
}

std::size_t World::RoutineCount() const {
    // Finished routines can linger until the next compaction, so they are not counted.
    return std::count_if(_impl->routines.begin(), _impl->routines.end(), [](auto& r) { return !r->finished; });
}

void SceneDetail::Register(Component& c) {
    auto& impl = Lists();
    // Tries each bit from 1 up to HookQuit, which must therefore stay the highest hook with a
    // list.
    for (std::uint32_t bit = 1; bit <= HookQuit; bit <<= 1)
        if (c._hooks & bit)
            if (auto* list = impl.ListFor(bit)) list->push_back(&c);
    ++impl.enableEpoch;
}

// May be called again for the same component: OnCreated runs once, OnEnable once per enabling, and
// the start is queued at most once.
void SceneDetail::Awaken(Component& c) {
    if (c.IsGone()) return;
    if (!c._created) {
        c._created = true;
        Core::Log::Guard([&c] { c.OnCreated(); });
    }
    // OnCreated may have destroyed the component or deactivated its node, so both are looked at
    // afresh.
    if (c.IsGone() || !c._node || !c._node->_activeInHierarchy) return;
    if (c._enabled && !c._enabledCalled) {
        // Set ahead of the hook, so a call back into Awaken from OnEnable does not enable twice.
        c._enabledCalled = true;
        ++Lists().enableEpoch;
        Core::Log::Guard([&c] { c.OnEnable(); });
        if (!c._started && !c._startQueued && !c.IsGone()) {
            c._startQueued = true;
            Lists().pendingStarts.push_back(&c);
        }
    }
}

void SceneDetail::DestroyComponent(Component& c) {
    if (c.IsGone()) return;
    // Marking first turns a second destroy, even from the hooks below, into a no-op. Routines stop
    // before OnDisable, and OnDestroy is kept for components that had OnCreated.
    c.MarkGone();
    bool wasEnabled = std::exchange(c._enabledCalled, false);
    StopRoutines(c);
    if (wasEnabled) Core::Log::Guard([&c] { c.OnDisable(); });
    if (c._created) Core::Log::Guard([&c] { c.OnDestroy(); });
    Lists().doomedComponents.emplace_back(&c);
}

// Gathers the subtree breadth first and marks all of it before any hook runs, so a hook finds the
// whole branch gone. For A with children B and C, and D under B, the order is A, B, C, D. Children
// already gone were dealt with by their own destroy.
void SceneDetail::DestroyNode(Node& node) {
    if (node.IsGone()) return;
    std::vector<Node*> subtree{&node};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->MarkGone();
        for (auto& child : subtree[i]->_children)
            if (!child->IsGone()) subtree.push_back(child.Get());
    }
    // The top node is enough: its descendants hang from it and leave the tree with it.
    Lists().doomedNodes.emplace_back(&node);
    for (auto* n : subtree) {
        // A copy, because the hooks may change the node's own list.
        std::vector<Component*> components;
        for (auto& c : n->_components) components.push_back(c.Get());
        for (auto* c : components) DestroyComponent(*c);
    }
}

// Routines --------------------------------------------------------------------------------

RoutineHandle SceneDetail::StartRoutine(Component& owner, Core::Routine routine) {
    if (owner.IsGone() || !owner._node || !owner._node->ActiveInHierarchy()) {
        Core::Log::Warning("a routine cannot start on the inactive node '{}'", owner._node ? owner._node->Path() : "");
        return {};
    }
    auto handle = routine.Release();
    if (!handle) return {};
    auto& impl = Lists();
    auto running = std::make_unique<RunningRoutine>();
    running->id = impl.nextRoutineId++;
    running->owner = &owner;
    running->stack.push_back(handle);
    auto* raw = running.get();
    impl.routines.push_back(std::move(running));
    RoutineHandle result(raw->id);
    impl.StepRoutine(*raw);
    return result;
}

// A handle works only together with the component that started the routine; a finished or foreign
// one is passed over.
void SceneDetail::StopRoutine(Component& owner, RoutineHandle handle) {
    for (auto& r : Lists().routines) {
        if (r->id != handle.Id() || r->owner != &owner || r->finished) continue;
        if (r->running)
            r->finished = true;  // the scheduler frees the frames once the step returns
        else
            r->DestroyFrames();
    }
}

void SceneDetail::StopRoutines(Component& owner) {
    for (auto& r : Lists().routines) {
        if (r->owner != &owner || r->finished) continue;
        if (r->running)
            r->finished = true;
        else
            r->DestroyFrames();
    }
}

}  // namespace Quorlin::Stage

namespace Quorlin::Stage {

// Among roots of the same name the first live one wins; with no match the reference is empty.
Ref<Node> Scene::FindRoot(std::string_view name) const {
    for (auto& root : _roots)
        if (!root->IsDestroyed() && root->Name() == name) return root;
    return {};
}

// "A/B/C" looks for the root A and lets it find "B/C"; a path without a slash is just a root's
// name.
Ref<Node> Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    auto root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

}  // namespace Quorlin::Stage
