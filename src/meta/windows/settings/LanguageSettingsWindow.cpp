/*
 * Builds the list of languages as a grid of buttons and closes itself when one reports a choice.
 * Load sets the column count and the texts on each call, then goes through the control record's
 * languages and creates the buttons still missing. The map of buttons by language key is what
 * carries over between loads and prevents duplicates.
 */
#include "meta/windows/settings/LanguageSettingsWindow.h"

#include "framework/platform/deviceinfo/OperatingSystem.h"
#include "framework/screen/ScreenUtil.h"
#include "meta/windows/settings/SettingsAccess.h"
#include "shell/widgets/LanguageButton.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/GridLayoutGroup.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game {

STAGE_REGISTER(LanguageSettingsWindow);

void LanguageSettingsWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    REQUIRED(fields, _grid, _languageButtonTemplate, _buildVersionLabel, _userIdLabel);
    FIELDS(fields, _description, _verticalColumns, _horizontalColumns);
    // The field is a plain string, so it has to be marked as naming a template.
    Stage::MarkAsset(fields, "languageButtonTemplate", Stage::AssetKind::Template);
}

void LanguageSettingsWindow::Load() {
    _grid->SetConstraint(Stage::GridLayoutGroup::Constraint::FixedColumnCount,
                         Core::ScreenUtil::IsVertical() ? _verticalColumns : _horizontalColumns);
    SetTitle(Locale().mainSettings.title);
    if (_description) _description->SetText(Locale().languageSettings.title);
    // The footer reads as the main settings' does, in the player's language.
    const auto& texts = Locale().mainSettings;
    _buildVersionLabel->SetText(texts.version + " " + Core::OperatingSystem::GameVersion());
    const auto settings = SettingsAccess::Settings();
    _userIdLabel->SetText(texts.userID + " " + std::to_string(settings ? settings->Id() : 0u));

    const auto control = SettingsAccess::Control();
    // Without the control record the texts are still set and buttons made earlier stay.
    if (!control) return;
    for (const auto& language : control->languages) {
        // If "en" and "de" have buttons and the record now lists "en", "de" and "fr", only "fr" is
        // made. Existing buttons are not loaded again, and a language dropped from the record
        // keeps its button.
        if (_buttons.contains(language.key)) continue;
        auto button = Stage::Templates::Instantiate<LanguageButton>(_languageButtonTemplate, _grid->NodeRef());
        // A failed button is not put in the map, so the next Load tries it again.
        if (!button) continue;
        button->GetNode().SetName(language.key);
        button->Load(language.key, Core::Callback<void()>(this, &LanguageSettingsWindow::OnLanguageChosen));
        _buttons.emplace(language.key, button);
    }
}

void LanguageSettingsWindow::OnLanguageChosen() { Close(); }

}  // namespace Quorlin::Game
