/*
 * Builds lines of reward cells from templates and shows or hides itself through its node's active
 * flag. Setup leaves the bubble hidden, so ToggleState has to show it afterwards. Lines gather in
 * _dropGroups until Clear, which has to come before a Setup that should replace them.
 */
#include "meta/windows/quest/PrizeBubble.h"

#include "library/rewards/Drops.h"
#include "shell/flights/UIDrop.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutRebuilder.h"
#include "stage/input/Input.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(PrizeBubble);

void PrizeBubble::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _title, _lineTemplate, _dropGroupParent, _rewardTemplate, _disableOnAnyPress);
}

void PrizeBubble::Setup(const Drops* drops, const std::string& title, std::optional<int> dropsPerRow,
                        bool disableOnAnyPress) {
    if (_title) {
        _title->SetText(title);
        _title->GetNode().SetActive(!title.empty());
    }
    _disableOnAnyPress = disableOnAnyPress;
    ToggleState(false);
    // Null drops still update the title and the press flag and hide the bubble, but add no lines.
    if (!drops) return;
    drops->ToUIDrops(
        Core::Callback<void(std::vector<UIDropData>)>(this, [this, dropsPerRow](std::vector<UIDropData> rows) {
            const int count = static_cast<int>(rows.size());
            // Without a row length all the rewards share one line. An empty list then gives 0, and
            // the check below stops before it can be used as a divisor.
            const int perLine = dropsPerRow.value_or(count);
            if (perLine <= 0 || !_lineTemplate || !_dropGroupParent || !_rewardTemplate) return;
            // New lines go after those already present, so cells are placed from this offset.
            const std::size_t first = _dropGroups.size();
            for (int line = 0; line < (count + perLine - 1) / perLine; ++line) {
                auto made = _lineTemplate->Clone(_dropGroupParent);
                // A copy is switched on explicitly, so the template itself can stay inactive.
                made->SetActive(true);
                _dropGroups.push_back(made);
            }
            for (int i = 0; i < count; ++i) {
                auto cell = _rewardTemplate->Clone(_dropGroups[first + static_cast<std::size_t>(i / perLine)]);
                cell->SetActive(true);
                if (auto drop = cell->GetComponent<UIDrop>()) drop->SetData(rows[static_cast<std::size_t>(i)], true);
            }
            Stage::LayoutRebuilder::MarkForRebuild(*_dropGroupParent);
        }));
}

bool PrizeBubble::State() const { return GetNode().ActiveSelf(); }

void PrizeBubble::ToggleState(std::optional<bool> active) { GetNode().SetActive(active.value_or(!State())); }

void PrizeBubble::Clear() {
    for (auto& line : _dropGroups)
        if (line) line->Destroy();
    _dropGroups.clear();
}

void PrizeBubble::OnUpdate() {
    if (_disableOnAnyPress && State() && Stage::Input::AnyDown()) ToggleState(false);
}

}  // namespace Quorlin::Game
