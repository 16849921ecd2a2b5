#pragma once

#include <string_view>

#include "base/Callback.h"
#include "base/Object.h"
#include "base/Ref.h"

namespace Quorlin::Engines {
class Replay;
}

namespace Quorlin::Game {

class BaseScreen;
class BaseScreenParamsForLoad;
class DecorSkinLibItem;
class DressingScreen;
class LevelLibItem;
class LocationScreen;
class QuestLibItem;
class WardrobeSkinDropItem;
struct PreviewDecors;

/// The one place that knows the game's concrete screens: it makes each screen by name (a new
/// object every call), their load parameters and the few things the screen manager reads of
/// them. Tests hand the manager a factory of their own.
class ScreenFactory : public Core::Object {
public:
    /// Throws "unknown screen name: " + name for a name that is no screen of the game.
    virtual Core::Shared<BaseScreen> CreateScreen(std::string_view name);

    virtual Core::Shared<BaseScreenParamsForLoad> LoadingParams(bool restartMode, bool needReloadLibraryOnRestart);
    virtual Core::Shared<BaseScreenParamsForLoad> LocationParams(int targetNpcId, bool isCalledFromQuest,
                                                                 Core::Shared<QuestLibItem> quest,
                                                                 Core::Callback<void(int)> onQuestComplete);
    virtual Core::Shared<BaseScreenParamsForLoad> LocationPreviewParams(int targetNpcId, const PreviewDecors& decors);
    virtual Core::Shared<BaseScreenParamsForLoad> LocationDropSetParams(int targetNpcId,
                                                                        Core::Shared<DecorSkinLibItem> gettedDecor);
    /// A dressing room's visit; `dropSkinDrop` is a character skin won as a reward, to put on.
    virtual Core::Shared<BaseScreenParamsForLoad> DressingParams(int npcId, Core::Shared<QuestLibItem> quest,
                                                                 Core::Callback<void(int)> onQuestComplete,
                                                                 Core::Shared<WardrobeSkinDropItem> dropSkinDrop);
    virtual Core::Shared<BaseScreenParamsForLoad> Match3Params(Core::Shared<LevelLibItem> targetLevel, bool debugMode);
    virtual Core::Shared<BaseScreenParamsForLoad> Match3ReplayParams(Core::Shared<LevelLibItem> targetLevel,
                                                                     int pageIndex,
                                                                     Core::Shared<Engines::Replay> replay);

    /// The loading screen restarts its work for a soft restart.
    virtual void RestartLoadingWork(bool needReloadLibrary, bool doNothingIfWrongState);
    /// The story character of the last location visit, and of the last one that was neither a
    /// decor preview nor a drop set; 0 or less before the first.
    virtual int LastLocationNpcId();
    virtual int LastLocationNpcIdInPreview();

    virtual Core::Ref<LocationScreen> AsLocationScreen(const Core::Ref<BaseScreen>& screen);
    virtual Core::Ref<DressingScreen> AsDressingScreen(const Core::Ref<BaseScreen>& screen);
};

}  // namespace Quorlin::Game
