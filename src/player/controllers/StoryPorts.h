#pragma once

#include <functional>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Game {

class DecorLibItem;

/// What the decor rules need of the loaded location scene: its decor objects and the list of
/// decors to restore when their location loads. The location screen implements it.
class ISceneDecorPort {
public:
    virtual ~ISceneDecorPort() = default;
    /// Whether the decor's object is in the loaded location.
    virtual bool HasDecor(const Core::Shared<DecorLibItem>& decor) = 0;
    /// Loads a variant's object of a decor found in the location, then calls `onLoaded`.
    virtual void LoadDecorVariant(const Core::Shared<DecorLibItem>& decor, const std::string& variantName,
                                  bool handleError, bool unloadFactory, Core::Callback<void()> onLoaded) = 0;
    /// Makes the variant current and shows it (animated when asked).
    virtual void ChangeDecorVariant(const Core::Shared<DecorLibItem>& decor, const std::string& variantName,
                                    bool enableSelected, bool showAnimation) = 0;
    /// Remembers the decor, once, to be restored when its location loads.
    virtual void AddNeedRestoreDecors(const Core::Shared<DecorLibItem>& decor) = 0;
};

/// The ports of the story rules that the app wires; each may be empty.
class StoryPorts {
public:
    // TODO(location): SceneDecorController answers this port.
    static Core::Shared<ISceneDecorPort> SceneDecor;
    static void Reset() { SceneDecor = {}; }
};

}  // namespace Quorlin::Game
