/*
 * Flies the tickets won in the last levels to the side icons of the regular and the short pass.
 * Load fills a row for each pass that earned some and sets the two flags that steer every later
 * step, so it has to run before the show animation starts. AnimateShowChildren writes both flights
 * into one shared sequence, and OnLateUpdate keeps the rows over their icons while it plays. When
 * the sequence completes, the icons get their size back, the caller's callback runs and the
 * overlay hides itself.
 */
#include "events/battlepass/ui/overlays/AddTicketsBPOverlay.h"

#include <utility>

#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/overlays/AddTicketsBPOverlayItem.h"
#include "player/Player.h"
#include "shell/hud/GameUIController.h"
#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/windows/WindowsHider.h"

namespace Quorlin::Game {

STAGE_REGISTER(AddTicketsBPOverlay);

namespace {

/// The middle of a node's rectangle in world space; its position when it has none.
glm::vec3 WorldMiddle(const Stage::Node& node) {
    auto rect = node.GetComponent<Stage::RectTransform>();
    if (!rect) return node.Position();
    // Corners 0 and 2 lie on a diagonal, so half their sum is the middle wherever the pivot sits
    // and however the rectangle is turned.
    const auto corners = rect->WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

void AddTicketsBPOverlay::Bind(Core::Fields& fields) {
    Overlay::Bind(fields);
    FIELDS(fields, _bpItem, _shortBpItem);
    REQUIRED(fields, _bpItem, _shortBpItem);
}

bool AddTicketsBPOverlay::HasTicketsToShow(const Core::Ref<BattlePass>& pass) {
    return pass && pass->EarnedTicketsCount() > 0 && pass->IsReadyToShow();
}

bool AddTicketsBPOverlay::LoadRow(const Core::Ref<AddTicketsBPOverlayItem>& row, const Core::Ref<BattlePass>& pass) {
    const bool shown = HasTicketsToShow(pass);
    // A missing row counts as not shown even when its pass has tickets, so a true flag means that
    // both the pass and the row exist.
    if (!row) return false;
    row->GetNode().SetActive(shown);
    if (shown) row->Load(pass);
    return shown;
}

void AddTicketsBPOverlay::Load(Core::Callback<void()> onShowAnimDone) {
    if (auto hider = Hider()) hider->ChangeTargetColor({0, 0, 0, 0});
    auto player = Player::Instance();
    // Without a player an empty pass goes in, which switches the row off and leaves its flag
    // false.
    _canShowShortBP = LoadRow(_shortBpItem, player ? player->ShortBattlePass() : Core::Ref<BattlePass>());
    _canShowRegularBP = LoadRow(_bpItem, player ? player->RegularBattlePass() : Core::Ref<BattlePass>());
    _onShowAnimDone = std::move(onShowAnimDone);
}

void AddTicketsBPOverlay::PlaceOver(const Core::Ref<AddTicketsBPOverlayItem>& row, const Core::Ref<Stage::Node>& icon) {
    // Without a side icon the row flies where the template puts it, at the top of the left column.
    if (!row || !icon) return;
    // Middle on middle: the row and the icon keep their pivots at different corners.
    auto& node = row->GetNode();
    // Pivot minus middle is the row's own offset, added to the icon's middle. With the row's pivot
    // at x 10, its middle at 60 and the icon's middle at 200, the pivot goes to 200 + (10 - 60) =
    // 150, which brings the row's middle to 200.
    if (auto parent = node.Parent())
        node.SetLocalPosition(
            parent->InverseTransformPoint(WorldMiddle(*icon) + (node.Position() - WorldMiddle(node))));
    icon->SetLocalScale(glm::vec3(0));
}

void AddTicketsBPOverlay::OnLateUpdate() {
    // The side column may still be settling as the flight starts: each row keeps over its icon.
    if (!_sequence || !_sequence.IsPlaying()) return;
    if (_canShowRegularBP) PlaceOver(_bpItem, _regularIcon);
    if (_canShowShortBP) PlaceOver(_shortBpItem, _shortIcon);
}

void AddTicketsBPOverlay::AnimateShowChildren() {
    _sequence.Kill(true);
    _sequence = Stage::Sequence(this);
    auto hud = GameUIController::Instance();
    // An icon is looked up only for a pass whose row flies; the other reference stays empty, which
    // PlaceOver and the completion loop both skip.
    _regularIcon = hud && _canShowRegularBP ? hud->BattlePassRegularPanelItem() : Core::Ref<Stage::Node>();
    _shortIcon = hud && _canShowShortBP ? hud->BattlePassShortPanelItem() : Core::Ref<Stage::Node>();
    if (_canShowRegularBP && _bpItem) {
        PlaceOver(_bpItem, _regularIcon);
        _bpItem->AnimateShow(_sequence, 0);
    }
    if (_canShowShortBP && _shortBpItem) {
        PlaceOver(_shortBpItem, _shortIcon);
        // Both rows start at 0 in the same sequence, so two passes fly side by side and take no
        // longer than one.
        _shortBpItem->AnimateShow(_sequence, 0);
    }
    const Core::Ref<AddTicketsBPOverlay> self(this);
    _sequence.OnComplete([self] {
        if (!self) return;
        for (const auto& icon : {self->_regularIcon, self->_shortIcon})
            if (icon) icon->SetLocalScale(glm::vec3(1));
        self->OnAnimateShowDone();
    });
    _sequence.Play();
}

void AddTicketsBPOverlay::OnAnimateShowDone() {
    // The member is emptied before the call, so the callback runs at most once per Load, and a new
    // one stored during the call is not wiped afterwards.
    if (auto done = std::exchange(_onShowAnimDone, {})) done();
    Hide();
}

// The flight has already faded the tickets out, so hiding has nothing to play and reports its end
// at once.
void AddTicketsBPOverlay::AnimateHideChildren() { OnAnimateHideDone(); }

void AddTicketsBPOverlay::OnHiderHided() {
    for (const auto& row : {_bpItem, _shortBpItem})
        if (row) {
            row->Clear();
            row->GetNode().SetActive(false);
        }
    Overlay::OnHiderHided();
}

void AddTicketsBPOverlay::ClearAnimation() { _sequence.Kill(); }

// Rows are cleared here too, which covers a disposal that comes before the hide has finished.
void AddTicketsBPOverlay::PerformDispose() {
    for (const auto& row : {_bpItem, _shortBpItem})
        if (row) row->Clear();
}

}  // namespace Quorlin::Game
