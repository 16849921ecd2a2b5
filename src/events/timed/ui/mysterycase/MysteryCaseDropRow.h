#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Ref.h"
#include "events/timed/ui/mysterycase/MysteryCaseDropItem.h"
#include "library/rewards/UIDropData.h"
#include "stage/canvas/controls/ScrollRect.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::MysteryCaseDropRow {

/// Views the rows of the mystery case's windows show without scrolling.
inline constexpr int VisibleViews = 4;

/// The normalized scroll step of a row of `views` views: one view further. Infinite or not
/// positive while every view is in sight, so that an arrow then goes straight to an end.
inline float ScrollStep(std::size_t views) { return 1.0f / (static_cast<float>(views) - VisibleViews); }

/// Moves the row one step left (-1) or right (+1), never past its ends.
inline void Scroll(const Core::Ref<Stage::ScrollRect>& scroll, float step, int direction) {
    if (!scroll) return;
    const float p = scroll->HorizontalNormalizedPosition() + step * static_cast<float>(direction);
    scroll->SetHorizontalNormalizedPosition(std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 1.0f));
}

/// Destroys the views' objects and forgets them.
template <class View>
void Clear(std::vector<Core::Ref<View>>& views) {
    for (auto& view : views)
        if (view) view->GetNode().Destroy();
    views.clear();
}

/// Appends a view per record to `views`, each made from `prototype` under `layout`, with its picture
/// and crossed out or not.
inline void Fill(std::vector<Core::Ref<MysteryCaseDropItem>>& views, const Core::Ref<MysteryCaseDropItem>& prototype,
                 const Core::Ref<Stage::Node>& layout, const std::vector<UIDropData>& rows, bool crossed) {
    if (!prototype || !layout) return;
    for (const auto& row : rows) {
        auto node = prototype->GetNode().Clone(layout);
        node->SetActive(true);
        auto view = node->GetComponent<MysteryCaseDropItem>();
        if (!view) continue;
        view->SetData(row, true);
        view->SetCross(crossed);
        views.push_back(view);
    }
}

}  // namespace Quorlin::Game::MysteryCaseDropRow
