/*
 * Shows the day number on a door's plate and takes the plate away, either at once or by a short
 * shrinking tween that ends in the same Hide.
 */
#include "events/timed/ui/daily/DailyBonusDoorTable.h"

#include <string>

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Ease.h"
#include "stage/tween/Tweens.h"

namespace Quorlin::Game {

STAGE_REGISTER(DailyBonusDoorTable);

void DailyBonusDoorTable::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _countLabel, _descriptionLabel);
}

void DailyBonusDoorTable::SetDayCount(int day) {
    if (_countLabel) _countLabel->SetText(std::to_string(day));
}

void DailyBonusDoorTable::Show() { GetNode().SetActive(true); }

void DailyBonusDoorTable::Hide() { GetNode().SetActive(false); }

// Waits 0.24 seconds, then shrinks for 0.4, so the node goes inactive about 0.64 seconds after the
// call.
void DailyBonusDoorTable::AnimateHide() {
    Core::DebugTweenShortcutExtensions::DOScaleDbg(NodeRef(), "DailyBonusDoorTable::AnimateHide", HideScale,
                                                   HideDuration)
        .SetEase(Stage::Ease::InBack)
        .SetDelay(HideDelay)
        .OnComplete([this] { Hide(); });
}

// The tween's completion callback holds a plain `this`, so a tween outliving the component would
// call into a destroyed object.
void DailyBonusDoorTable::OnDestroy() { Stage::Tweens::KillTarget(GetNode()); }

}  // namespace Quorlin::Game
