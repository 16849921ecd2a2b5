#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Game {

class DecorLibItem;

/// A decor object of the loaded location, as the decor rules change it.
class ISceneDecor {
public:
    virtual ~ISceneDecor() = default;
    /// Loads the variant's object from its bundle when it is not there yet, then calls back.
    virtual void LoadDecorVariant(const std::string& variant, bool handleError, bool unloadFactory,
                                  Core::Callback<void()> onLoaded) = 0;
    /// Makes the variant current and shows it (animated when asked).
    virtual void ChangeDecorVariant(const std::string& variant, bool enableSelected, bool showAnimation) = 0;
};

/// What the player's decor and character rules need of the loaded location.
class ILocationPort {
public:
    virtual ~ILocationPort() = default;
    /// The decor's object in the loaded location, or empty.
    virtual Core::Shared<ISceneDecor> FindDecor(const Core::Shared<DecorLibItem>& decor) = 0;
    /// Remembers the decor, once, to be restored when its location loads.
    virtual void AddNeedRestoreDecors(const Core::Shared<DecorLibItem>& decor) = 0;
    /// Reloads the skins of every scene character with the id.
    virtual void UpdateSkins(int npcId) = 0;
};

/// The ports of the currency, reward and skin rules that PlayerPorts does not hold; the app wires
/// them. Without a location nothing on screen changes and the saved choices stay.
class EconomyPorts {
public:
    /// The location's SceneDecorController and the character store.
    static inline Core::Shared<ILocationPort> Location;

    static void Reset() { Location.Reset(); }
};

}  // namespace Quorlin::Game
