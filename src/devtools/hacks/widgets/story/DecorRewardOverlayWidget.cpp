/*
 * Binds the decor id field and builds a reward for one decor. CreateDrops is static and takes the
 * id from its caller, not from that field.
 */
#include "devtools/hacks/widgets/story/DecorRewardOverlayWidget.h"

#include "library/rewards/DropData.h"
#include "library/rewards/DropItem.h"
#include "library/rewards/Drops.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(DecorRewardOverlayWidget);

void DecorRewardOverlayWidget::Bind(Core::Fields& fields) {
    HUDDebug::ActionWidget::Bind(fields);
    FIELDS(fields, _decorIdInputField);
}

Drops DecorRewardOverlayWidget::CreateDrops(std::int32_t decorId) {
    DropData record;
    record.id = DropItem::DECOR_SKIN;
    // For decor 12 the record's list holds the single entry {12}, and the result holds that one
    // record.
    record.data.decorSkin = std::vector<DropData::DecorSkin>{{decorId}};
    return Drops(DropDataList{record});
}

}  // namespace Quorlin::Game
