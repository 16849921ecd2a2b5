/*
 * Shows which page of a level is being played by switching a background and moving a dot between
 * fixed places. PerformInit publishes the panel for Instance and PerformDispose takes it back, so
 * Instance gives an empty reference outside that span.
 */
#include "level/hud/LevelPagePanel.h"

#include <algorithm>

#include "stage/canvas/RectTransform.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelPagePanel);

namespace {
LevelPagePanel* g_levelPagePanel = nullptr;
}  // namespace

Core::Ref<LevelPagePanel> LevelPagePanel::Instance() {
    return g_levelPagePanel ? Core::Ref<LevelPagePanel>(g_levelPagePanel) : Core::Ref<LevelPagePanel>();
}

void LevelPagePanel::Bind(Core::Fields& fields) {
    Panel::Bind(fields);
    REQUIRED(fields, _back, _dot);
}

void LevelPagePanel::PerformInit() {
    g_levelPagePanel = this;
    Panel::PerformInit();
}

void LevelPagePanel::PerformDispose() {
    // A newer panel may have registered itself already; the older one must not clear it.
    if (g_levelPagePanel == this) g_levelPagePanel = nullptr;
    Panel::PerformDispose();
}

void LevelPagePanel::SetPageCount(int count) {
    if (_back) _back->SetActive(count > 1);
}

void LevelPagePanel::SetPageIndex(int index) {
    if (!_dot) return;
    const int last = static_cast<int>(_dotXByPageIndex.size()) - 1;
    // Index 5 clamps to 1 and gives 38; index -1 clamps to 0 and gives -37.
    const auto x = _dotXByPageIndex[static_cast<std::size_t>(std::clamp(index, 0, last))];
    if (auto rect = _dot->GetComponent<Stage::RectTransform>()) {
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
        return;
    }
    auto position = _dot->LocalPosition();
    position.x = x;
    _dot->SetLocalPosition(position);
}

}  // namespace Quorlin::Game
