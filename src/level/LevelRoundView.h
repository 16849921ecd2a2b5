#pragma once

#include <map>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "engine/core/grid/GridPoint.h"
#include "engine/rules/round/LevelRound.h"
#include "level/LumoraLevelRound.h"

namespace Quorlin::Engines {
class BoardCell;
class MjTile;
}  // namespace Quorlin::Engines
namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class BaseMjTileView;
class BoardView;
class IMjTileParentMechView;
class MechView;
class WindowManager;

/// The view side of the page being played: one view per engine mech, loaded in loading order,
/// the lookup of the views that own tiles, and two input locks of its own (the level screen's
/// method lock, and a window lock that follows the window manager). Made once per level screen.
class LevelRoundView : public Core::Object, public Engines::ILevelRoundListener {
public:
    LevelRoundView();
    ~LevelRoundView() override;

    /// Set by the constructor.
    static Core::Ref<LevelRoundView> instance();

    void Load();
    void Reload();
    /// `disposeAllPools`: destroy pooled objects (level unload) instead of releasing them.
    void Clear(bool disposeAllPools);
    void BeginWork();
    void ActivateInteractions();
    void DeactivateInteractions();
    void CheckInteractions();
    bool IsFirstPageLoading() const { return _isFirstPageLoading; }

    Core::Ref<MechView> FindMechView(int mechId) const;
    Engines::BoardCell* GetBoardCell(Engines::GridPoint point) const;
    /// "tile parent mech view not found for tile: {0}" without a registered parent view.
    Core::Shared<BaseMjTileView> CreateTileView(Engines::MjTile& tile, Core::Ref<Stage::Node> parentLayer);
    Core::Ref<LumoraLevelRound> LevelRound() const { return _levelRound; }
    Core::Ref<BoardView> Board() const { return _boardView; }

    /// The first mech of type T in the page round, or none.
    template <class T>
    Core::Ref<T> GetMech() const {
        auto* round = _levelRound.Get();
        return round ? round->template FindMech<T>() : nullptr;
    }
    template <class T>
    Core::Ref<T> GetMechView() const {
        for (const auto& view : _mechViews)
            if (auto typed = Core::RefCast<T>(Core::Ref<MechView>(view))) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<Core::Ref<T>> GetMechViewsOfType() const {
        std::vector<Core::Ref<T>> views;
        for (const auto& view : _mechViews)
            if (auto typed = Core::RefCast<T>(Core::Ref<MechView>(view))) views.push_back(typed);
        return views;
    }

    void OnAllMechStabilized() override {}
    void OnMechDestabilised() override {}
    void OnLevelRoundExit() override {}

private:
    /// Views of the screen's current page round, loaded in loading order (the input view last).
    void CreateAndLoadViews();
    /// Disposes every view and forgets the tile-parent lookup; the page round loses its listener.
    void DisposeViews();
    void SubscribeToWindows();
    void UnsubscribeFromWindows();
    void OnWindowsChanged();

    Core::Shared<BoardView> _boardView;
    std::vector<Core::Shared<MechView>> _mechViews;
    Core::Ref<LumoraLevelRound> _levelRound;
    bool _lockForWindowOpen = false;
    bool _lockedForMethods = false;
    /// A tile-parent view, watched through its mech view so that a view gone early is never called.
    struct TileParentView {
        Core::Ref<MechView> view;
        IMjTileParentMechView* parent = nullptr;  ///< read only while `view` lives
    };
    std::map<int, TileParentView> _tileParentMechViewsByMechId;
    bool _isFirstPageLoading = false;
    Core::Ref<WindowManager> _subscribedWindows;
};

}  // namespace Quorlin::Game
