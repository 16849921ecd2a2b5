#include "level/hud/LevelTitlePanel.h"

#include <fmt/format.h>

#include "library/core/LocaleLibrary.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelTitlePanel);

namespace {
LevelTitlePanel* g_instance = nullptr;
}  // namespace

Core::Ref<LevelTitlePanel> LevelTitlePanel::Instance() {
    return g_instance ? Core::Ref<LevelTitlePanel>(g_instance) : Core::Ref<LevelTitlePanel>();
}

void LevelTitlePanel::Bind(Core::Fields& fields) {
    Panel::Bind(fields);
    REQUIRED(fields, _text);
}

void LevelTitlePanel::PerformInit() {
    g_instance = this;
    Panel::PerformInit();
}

void LevelTitlePanel::PerformDispose() {
    if (g_instance == this) g_instance = nullptr;
    Panel::PerformDispose();
}

void LevelTitlePanel::SetLevelNum(int levelNum) {
    auto library = LocaleLibrary::Instance();
    const std::string title = library && library->Locale() ? library->Locale()->panels.levelInfo.title : "";
    if (_text) _text->SetText(fmt::format("{0} {1}", title, levelNum));
}

}  // namespace Quorlin::Game
