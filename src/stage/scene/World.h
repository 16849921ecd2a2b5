#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

/// A set of root nodes; the world holds a main scene and any number of additive ones.
class Scene final : public Core::Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    /// Roots still marked for release count until the end of the frame.
    std::span<const Shared<Node>> Roots() const { return _roots; }
    Ref<Node> FindRoot(std::string_view name) const;
    /// A node by path from the roots, "Canvas/HomeScreen/play".
    Ref<Node> Find(std::string_view path) const;
    bool IsUnloading() const { return _unloading; }

private:
    friend class Node;
    friend class World;
    friend struct SceneDetail;
    std::string _name;
    std::vector<Shared<Node>> _roots;
    bool _unloading = false;
};

/// The stage runtime: scenes, the frame's phases and the application events. One per process.
///
/// A frame is: BeginFrame (time advances), input and clicks (delivered by the app before
/// Update), Update (starts, updates, routines, tweens), LateUpdate, then the app draws, then
/// EndFrame (end-of-frame routines and hooks, then destroyed objects are released).
/// Every hook, routine step, tween and callback runs guarded: an exception is logged and the
/// frame goes on.
class World {
public:
    static World& Instance();

    Scene& MainScene();
    /// Adds an additive scene.
    Ref<Scene> AddScene(std::string name);
    /// Destroys every node of the scene and removes it at the end of the frame. The main scene
    /// only loses its nodes.
    void UnloadScene(Ref<Scene> scene);
    std::vector<Ref<Scene>> Scenes() const;

    /// Advances time by `realDelta` seconds (scaled by the time scale for game time).
    void BeginFrame(float realDelta);
    void Update();
    void LateUpdate();
    void EndFrame();
    /// All four phases, without drawing (tests).
    void Step(float realDelta);

    void Pause(bool paused);
    void Focus(bool focused);
    /// Raises quit on every component that asks for it; IsQuitting is true from then on.
    void Quit();
    bool IsQuitting() const { return _quitting; }

    /// Destroys everything, stops routines and tweens, and starts with an empty main scene and
    /// fresh clocks (tests, soft resets of the stage).
    void Reset();

    /// Running routines (diagnostics and tests).
    std::size_t RoutineCount() const;

private:
    World();
    ~World();
    friend struct SceneDetail;
    struct Impl;
    std::unique_ptr<Impl> _impl;
    bool _quitting = false;
};

}  // namespace Quorlin::Stage
