#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Ref.h"

namespace Quorlin::Stage {
class Sprite;
}

namespace Quorlin::Game {

class BundleLibItem;
class Drops;
class ITutorialTriggerFactory;

/// What the library's records ask of the player's state beyond the library's own ports (the
/// targeting check and the story progress live there). The player sits above the library, so it
/// implements this and the app wires it; with nothing wired every answer is "no player".
class IRecordPlayerPort {
public:
    virtual ~IRecordPlayerPort() = default;

    /// Whether the player's decor state at the scene path holds the state (a decor skin).
    virtual bool HasDecorSkin(const std::string& scenePath, const std::string& state) = 0;
    /// The states the save keeps for a decor object, matched by path ignoring letter case; none
    /// when the save has no entry for it.
    virtual std::optional<std::vector<std::string>> SavedDecorSkins(const std::string& decorPath) = 0;
    /// Whether the character has the skin, paid skins included.
    virtual bool HasNpcSkin(int npcId, int skinId) = 0;
    /// The order of the level the player plays next.
    virtual int CurrentLevelOrder() = 0;
    /// Grants a reward set: real values, equipping won skins as asked.
    virtual void ApplyRealDrops(const Drops& drops, bool equipDecorSkins, bool equipNpcSkins) = 0;
    /// Moves the displayed counters for a reward set.
    virtual void ApplyFakeDrops(const Drops& drops) = 0;
};

/// How the library's records reach their art. The asset controller sits above the library, so
/// it implements this and the app wires it; with nothing wired there is no art.
class IRecordAssetsPort {
public:
    virtual ~IRecordAssetsPort() = default;

    /// A picture of the main UI bundle by name, or none.
    virtual Core::Shared<Stage::Sprite> MainUiSprite(const std::string& name) = 0;
    /// A boost's UI picture and its golden-tiles event picture, or none.
    virtual Core::Shared<Stage::Sprite> BoostSprite(int boostId) = 0;
    virtual Core::Shared<Stage::Sprite> BoostGoldenTilesSprite(int boostId) = 0;
    /// Whether an asset factory exists for the bundle; `logging` off keeps a miss quiet.
    virtual bool HasFactory(const BundleLibItem& bundle, bool logging) = 0;
    /// Asks the bundle's factory for a picture asynchronously, absent results allowed. `onLoaded`
    /// gets the picture or none; `onBundleError` runs when the bundle fails to load. Either may
    /// run, or both: the records answer their callers once.
    virtual void LoadSprite(const BundleLibItem& bundle, const std::string& name,
                            Core::Callback<void(Core::Shared<Stage::Sprite>)> onLoaded,
                            Core::Callback<void()> onBundleError) = 0;
};

/// The wired ports; tests and the app set them.
class RecordPorts {
public:
    static void SetPlayer(Core::Shared<IRecordPlayerPort> player);
    static void SetAssets(Core::Shared<IRecordAssetsPort> assets);
    /// The tutorial's trigger controller factory; the app sets it.
    static void SetTutorialTriggers(Core::Shared<ITutorialTriggerFactory> factory);
    /// The wired port or null; use within one call.
    static IRecordPlayerPort* Player();
    static IRecordAssetsPort* Assets();
    static ITutorialTriggerFactory* TutorialTriggers();
};

}  // namespace Quorlin::Game
