#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "stage/tween/Tween.h"
#include "ui/overlays/Overlay.h"

namespace Quorlin::Stage {
class Node;
}

namespace Quorlin::Game {

class AddTicketsBPOverlayItem;
class BattlePass;

/// The tickets won in the last levels fly to the passes' side icons: a row for each pass that
/// earned some, laid over its icon. A tap never closes it; it hides itself when the flight ends.
class AddTicketsBPOverlay : public Overlay {
    STAGE_COMPONENT(AddTicketsBPOverlay)

public:
    /// Prepares a row for each pass that earned tickets and is ready to show; `onShowAnimDone`
    /// runs when the flight has ended.
    void Load(Core::Callback<void()> onShowAnimDone);
    bool ShowsRegular() const { return _canShowRegularBP; }
    bool ShowsShort() const { return _canShowShortBP; }
    /// The pass's row is shown: it exists, earned tickets and is ready to show.
    static bool HasTicketsToShow(const Core::Ref<BattlePass>& pass);

    void Bind(Core::Fields& fields) override;
    void OnHideTriggered() override {}
    void OnLateUpdate() override;
    void ClearAnimation() override;

protected:
    void AnimateShowChildren() override;
    void OnAnimateShowDone() override;
    void AnimateHideChildren() override;
    void OnHiderHided() override;
    void PerformDispose() override;

private:
    static bool LoadRow(const Core::Ref<AddTicketsBPOverlayItem>& row, const Core::Ref<BattlePass>& pass);
    /// Lays the row over the side icon and hides the icon while the flight runs.
    void PlaceOver(const Core::Ref<AddTicketsBPOverlayItem>& row, const Core::Ref<Stage::Node>& icon);

    Core::Ref<AddTicketsBPOverlayItem> _bpItem;
    Core::Ref<AddTicketsBPOverlayItem> _shortBpItem;
    Core::Callback<void()> _onShowAnimDone;
    bool _canShowRegularBP = false;
    bool _canShowShortBP = false;
    Core::Ref<Stage::Node> _regularIcon;
    Core::Ref<Stage::Node> _shortIcon;
    Stage::Sequence _sequence;
};

}  // namespace Quorlin::Game
