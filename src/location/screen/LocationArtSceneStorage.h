#pragma once

#include <map>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Core {
class Process;
}

namespace Quorlin::Game {

class LocationArtScene;

/// Loads each location's art scene once (its bundle, then the scene, then its set-up) and keeps
/// it by location id for the location screen, deactivated between visits, until disposed.
class LocationArtSceneStorage : public Core::Object {
public:
    using Done = Core::Callback<void()>;

    ~LocationArtSceneStorage() override = default;

    /// Runs the providing process and calls back once the art scene is loaded and set up.
    void ProvideArtScene(int locationId, Done onDone);
    /// An empty process when the location is registered, else bundle, scene, registration, set-up.
    Core::Shared<Core::Process> GetArtSceneProvidingProcess(int locationId);
    /// The registered art scene, or none.
    Core::Ref<LocationArtScene> GetArtScene(int locationId) const;

    /// Waits for the location's bundle; a failing bundle offers the internet alert and tries again.
    virtual void PreloadArtSceneAssets(int locationId, Done onDone);
    /// Loads "location_{id}" as an additive scene unless a scene of that name is loaded.
    virtual void LoadArtScene(int locationId, Done onDone);
    /// The first root of the loaded scene that carries a LocationArtScene; throws without one.
    Core::Ref<LocationArtScene> FindArtSceneInstanceAfterLoad(int locationId) const;

    /// Starts the atlases of the location's shipped bundle loading ahead of its screen's load, which
    /// then finds them loading or loaded; nothing for an unknown location or one still to download.
    static void PreloadShippedArtAhead(int locationId);

    /// Unloads every art scene.
    void Dispose();

private:
    void Register(int locationId);
    void RetryPreloadAfterAlert(int locationId, Done onDone);

    std::map<int, Core::Ref<LocationArtScene>> _artScenesByLocationId;
};

}  // namespace Quorlin::Game
