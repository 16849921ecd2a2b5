/*
 * Builds and tears down the views of the page round that the level screen currently shows. Load
 * starts the three animation and update services, creates the views and begins to follow the
 * window manager; Reload swaps the views for those of a new page and leaves the services and the
 * subscription alone; Clear undoes all of it. Views are created from the round's mechs, loaded in
 * order, then post-loaded. Two independent flags, one set by method calls and one by open windows,
 * meet in CheckInteractions, which passes the result to the input view.
 */
#include "level/LevelRoundView.h"

#include <algorithm>
#include <stdexcept>

#include "engine/rules/tiles/MjTile.h"
#include "level/M3Juggler.h"
#include "level/M3TimeLineScheduler.h"
#include "level/M3TweenManager.h"
#include "level/Match3Screen.h"
#include "level/gfx/M3Gfx.h"
#include "level/gfx/M3Pool.h"
#include "level/views/BoardView.h"
#include "level/views/IMjTileParentMechView.h"
#include "level/views/InputMechView.h"
#include "level/views/MechView.h"
#include "level/views/MechViewFactory.h"
#include "level/views/tiles/BaseMjTileView.h"
#include "ui/windows/WindowManager.h"

namespace Quorlin::Game {

namespace {
LevelRoundView*& CurrentLevelRoundView() {
    static LevelRoundView* instance = nullptr;
    return instance;
}
}  // namespace

LevelRoundView::LevelRoundView() : _boardView(Core::MakeShared<BoardView>()) { CurrentLevelRoundView() = this; }

LevelRoundView::~LevelRoundView() {
    // A newer view may have taken the slot since, so it is emptied only if it still points here.
    if (CurrentLevelRoundView() == this) CurrentLevelRoundView() = nullptr;
}

Core::Ref<LevelRoundView> LevelRoundView::instance() { return Core::Ref<LevelRoundView>(CurrentLevelRoundView()); }

void LevelRoundView::Load() {
    _isFirstPageLoading = true;
    // Resets the flag on every way out of Load, including an exception thrown while the views are
    // created.
    struct EndFirstPage {
        bool& flag;
        ~EndFirstPage() { flag = false; }
    } endFirstPage{_isFirstPageLoading};
    M3TimeLineScheduler::Instance()->Activate();
    M3Juggler::Instance()->Activate();
    M3TweenManager::Instance()->Activate();
    CreateAndLoadViews();
    if (auto round = _levelRound.Get()) round->listener = Core::Ref<Engines::ILevelRoundListener>(this);
    SubscribeToWindows();
}

// Disposing first takes the listener off the old page round, because CreateAndLoadViews then
// replaces _levelRound with the screen's current one. The closing check gives the new input view
// the locks already in force.
void LevelRoundView::Reload() {
    DisposeViews();
    CreateAndLoadViews();
    if (auto round = _levelRound.Get()) round->listener = Core::Ref<Engines::ILevelRoundListener>(this);
    CheckInteractions();
}

// The order matters: the window lock is lifted and applied while the input view still exists, and
// the views are disposed while _levelRound is still set, since DisposeViews takes the listener off
// it. The pools follow once the views have been disposed.
void LevelRoundView::Clear(bool disposeAllPools) {
    UnsubscribeFromWindows();
    _lockForWindowOpen = false;
    CheckInteractions();
    DisposeViews();
    _levelRound.Reset();
    if (disposeAllPools)
        M3Pool::DisposeAllInstancesOfAllPools();
    else
        M3Pool::ReleaseAllInstancesOfAllPools();
    if (auto scheduler = M3TimeLineScheduler::Instance(); scheduler && scheduler->IsActive())
        scheduler->ClearAndDeactivate();
    if (auto juggler = M3Juggler::Instance(); juggler && juggler->IsActive()) juggler->ClearAndDeactivate();
    if (auto tweens = M3TweenManager::Instance(); tweens && tweens->IsActive()) tweens->ClearAndDeactivate();
}

void LevelRoundView::BeginWork() {
    // A copy: a view that begins work may make the list change.
    auto views = _mechViews;
    for (const auto& view : views) view->BeginWork();
}

void LevelRoundView::ActivateInteractions() {
    _lockedForMethods = false;
    CheckInteractions();
}

void LevelRoundView::DeactivateInteractions() {
    _lockedForMethods = true;
    CheckInteractions();
}

void LevelRoundView::CheckInteractions() {
    auto input = InputMechView::CurrentInstance();
    if (!input) return;
    // Either lock is enough to block input, so closing the last window does not unlock a level
    // still held by DeactivateInteractions.
    if (_lockedForMethods || _lockForWindowOpen)
        input->DisallowInteractions();
    else
        input->AllowInteractions();
}

Core::Ref<MechView> LevelRoundView::FindMechView(int mechId) const {
    for (const auto& view : _mechViews)
        if (auto* mech = view->BaseMech(); mech && mech->Id() == mechId) return view;
    return nullptr;
}

Engines::BoardCell* LevelRoundView::GetBoardCell(Engines::GridPoint point) const {
    auto* round = _levelRound.Get();
    if (!round) return nullptr;
    auto board = round->FindMech<Engines::LevelRound::BoardMechType>();
    if (!board) return nullptr;
    // The engine's own point-to-cell conversion, so that the view and the rules agree on edges.
    return board->GetCell(static_cast<Engines::GridCell>(point), true).Get();
}

Core::Shared<BaseMjTileView> LevelRoundView::CreateTileView(Engines::MjTile& tile, Core::Ref<Stage::Node> parentLayer) {
    auto parent = tile.ParentMech();
    auto found = parent ? _tileParentMechViewsByMechId.find(parent->Id()) : _tileParentMechViewsByMechId.end();
    // The view ref is tested before the raw parent pointer is used, as that pointer is good only
    // while the view lives.
    if (found == _tileParentMechViewsByMechId.end() || !found->second.view)
        throw std::runtime_error("tile parent mech view not found for tile: " + tile.ToString());
    return found->second.parent->CreateTileView(tile, std::move(parentLayer));
}

void LevelRoundView::CreateAndLoadViews() {
    auto screen = Match3Screen::Instance();
    auto composite = screen ? screen->LevelRound() : Core::Ref<CompositeLevelRound>();
    _levelRound = composite ? composite->GetCurrentPageLevelRound_TEMP() : Core::Ref<LumoraLevelRound>();
    auto* round = _levelRound.Get();
    if (!round) throw std::logic_error("no page round to show");

    const auto& marks = round->MarksInfo().MarkIconIndexesByMarkId();
    if (M3Gfx::mechs) {
        if (M3Gfx::mechs->mjBoard) M3Gfx::mechs->mjBoard->SetCurrentMarkIconIndexesByMarkId(marks);
        if (M3Gfx::mechs->goldenShell) M3Gfx::mechs->goldenShell->SetCurrentMarkIconIndexesByMarkId(marks);
    }

    for (const auto& mech : round->Mechs()) {
        auto view = MechViewFactory::CreateMechView(*mech);
        // A mech for which the factory gives no view is simply not shown.
        if (!view) continue;
        _mechViews.push_back(view);
        if (auto* parent = dynamic_cast<IMjTileParentMechView*>(view.Get())) {
            // emplace refuses a key that is already present, so two parent views for one mech id
            // stop the load instead of one hiding the other.
            if (!_tileParentMechViewsByMechId.emplace(parent->MechId(), TileParentView{view, parent}).second)
                throw std::logic_error("tile parent mech view registered twice for mech " +
                                       std::to_string(parent->MechId()));
        }
    }

    // Sorting works on a separate list, so _mechViews keeps the order of the mechs. All views
    // exist before the first Load, so one view can already find another. The sort is stable: views
    // A, B, C with orders 2, 1, 1 load as B, C, A.
    std::vector<MechView*> ordered;
    for (const auto& view : _mechViews) ordered.push_back(view.Get());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const MechView* a, const MechView* b) { return a->LoadingOrder() < b->LoadingOrder(); });
    for (auto* view : ordered) view->Load();
    MechView* input = nullptr;
    // A second pass, so each PostLoad runs after every view has loaded. The input view is held
    // back until the others are done.
    for (auto* view : ordered) {
        if (dynamic_cast<InputMechView*>(view)) {
            input = view;
            continue;
        }
        view->PostLoad();
    }
    if (input) input->PostLoad();
}

void LevelRoundView::DisposeViews() {
    // The list is emptied before any view is disposed, so a lookup made during Dispose finds none
    // of the views being torn down.
    auto views = std::move(_mechViews);
    _mechViews.clear();
    _tileParentMechViewsByMechId.clear();
    for (const auto& view : views) view->Dispose();
    if (auto round = _levelRound.Get()) round->listener.Reset();
}

void LevelRoundView::SubscribeToWindows() {
    auto windows = WindowManager::Instance();
    if (!windows || _subscribedWindows) return;
    windows->OnWindowOpenedEvent.Add(this, [this](Core::Ref<BaseWindow>) { OnWindowsChanged(); });
    windows->OnWindowCloseEvent.Add(this, [this](Core::Ref<BaseWindow>) { OnWindowsChanged(); });
    windows->OnAllWindowsClosedEvent.Add(this, [this] { OnWindowsChanged(); });
    _subscribedWindows = windows;
    // A window may have been open before the subscription and would raise no event now, so the
    // lock is worked out once by hand.
    OnWindowsChanged();
}

void LevelRoundView::UnsubscribeFromWindows() {
    if (auto windows = _subscribedWindows.Get()) {
        windows->OnWindowOpenedEvent.RemoveAll(this);
        windows->OnWindowCloseEvent.RemoveAll(this);
        windows->OnAllWindowsClosedEvent.RemoveAll(this);
    }
    _subscribedWindows.Reset();
}

void LevelRoundView::OnWindowsChanged() {
    auto windows = _subscribedWindows.Get();
    _lockForWindowOpen = windows && windows->HasOpenedWindows();
    CheckInteractions();
}

}  // namespace Quorlin::Game
