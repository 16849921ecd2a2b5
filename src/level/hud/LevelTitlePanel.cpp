/*
 * Writes the localized title and the level number into a single label. The panel is reachable
 * through Instance from init to dispose, and SetLevelNum has to be called again for each new
 * number.
 */
#include "level/hud/LevelTitlePanel.h"

#include <fmt/format.h>

#include "library/core/LocaleLibrary.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelTitlePanel);

namespace {
LevelTitlePanel* g_levelTitlePanel = nullptr;
}  // namespace

Core::Ref<LevelTitlePanel> LevelTitlePanel::Instance() {
    return g_levelTitlePanel ? Core::Ref<LevelTitlePanel>(g_levelTitlePanel) : Core::Ref<LevelTitlePanel>();
}

void LevelTitlePanel::Bind(Core::Fields& fields) {
    Panel::Bind(fields);
    REQUIRED(fields, _text);
}

void LevelTitlePanel::PerformInit() {
    g_levelTitlePanel = this;
    Panel::PerformInit();
}

void LevelTitlePanel::PerformDispose() {
    // Dispose of an older panel must not clear a newer one's registration.
    if (g_levelTitlePanel == this) g_levelTitlePanel = nullptr;
    Panel::PerformDispose();
}

void LevelTitlePanel::SetLevelNum(int levelNum) {
    auto library = LocaleLibrary::Instance();
    // Looked up at each call; without a locale the title is empty and 12 reads " 12".
    const std::string title = library && library->Locale() ? library->Locale()->panels.levelInfo.title : "";
    if (_text) _text->SetText(fmt::format("{0} {1}", title, levelNum));
}

}  // namespace Quorlin::Game
