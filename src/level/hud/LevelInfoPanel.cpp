/*
 * Writes the target level's label just before the panel shows: the title is read from the locale
 * once at init, the level afresh at every show.
 */
#include "level/hud/LevelInfoPanel.h"

#include "level/Match3Screen.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/level/LevelLibItem.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"

namespace Quorlin::Game {

STAGE_REGISTER(LevelInfoPanel);

std::string LevelInfoPanel::LabelText(const std::string& title, const int* order) {
    // An empty title, as without a locale, still leaves the space: order 12 then reads " 12".
    return title + " " + (order ? std::to_string(*order) : std::string("?"));
}

void LevelInfoPanel::Bind(Core::Fields& fields) {
    Panel::Bind(fields);
    REQUIRED(fields, _label);
}

void LevelInfoPanel::PerformInit() {
    Panel::PerformInit();
    auto library = LocaleLibrary::Instance();
    _title = library && library->Locale() ? library->Locale()->panels.levelInfo.title : "";
}

void LevelInfoPanel::PerformBeforeShow() {
    auto screen = Match3Screen::Instance();
    auto level = screen ? screen->TargetLevelLibItem() : Core::Shared<LevelLibItem>();
    // Points into the record, which `level` keeps alive until the label is written.
    const int* order = level ? &level->order : nullptr;
    if (_label) _label->SetText(LabelText(_title, order));
}

}  // namespace Quorlin::Game
