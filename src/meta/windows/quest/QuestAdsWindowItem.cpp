/*
 * Shows a reward with its description and the watch button's label. Load fills the reward first,
 * so it appears even when the locale is missing and the texts stay unchanged.
 */
#include "meta/windows/quest/QuestAdsWindowItem.h"

#include "library/core/LocaleLibrary.h"
#include "library/rewards/Drops.h"
#include "shell/flights/UIDrop.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(QuestAdsWindowItem);

void QuestAdsWindowItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _drop, _watchBtn, _description);
}

void QuestAdsWindowItem::Load(const Drops& drops) {
    drops.ToUIDrops(Core::Callback<void(std::vector<UIDropData>)>(this, [this](const std::vector<UIDropData>& rows) {
        // There is one reward view for all the rows, so each row overwrites the one before and the
        // last stays visible.
        for (const auto& row : rows)
            if (_drop) _drop->SetData(row, true);
    }));
    auto locale = LocaleLibrary::Instance();
    if (!locale || !locale->Locale()) return;
    if (_description) _description->SetText(locale->Locale()->windows.quest.advDescription);
    if (_watchBtn) _watchBtn->SetText(locale->Locale()->shared.buttons.advButton);
}

}  // namespace Quorlin::Game
