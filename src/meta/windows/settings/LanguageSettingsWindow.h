#pragma once

#include <map>
#include <string>

#include "ui/windows/Window.h"

namespace Quorlin::Stage {
class GridLayoutGroup;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class LanguageButton;

/// The language list: one button per language of the control record, in a grid whose column
/// count follows the screen's orientation, over the build version and the player's id. The
/// buttons live as long as the window: a later opening adds only languages that are new.
class LanguageSettingsWindow : public Window {
    STAGE_COMPONENT(LanguageSettingsWindow)

public:
    void Load();
    void Bind(Core::Fields& fields) override;

    const std::map<std::string, Core::Ref<LanguageButton>, std::less<>>& Buttons() const { return _buttons; }

private:
    void OnLanguageChosen();

    Core::Ref<Stage::GridLayoutGroup> _grid;
    /// The template each language's button is made from.
    std::string _languageButtonTemplate;
    Core::Ref<Stage::Text> _description;
    Core::Ref<Stage::Text> _buildVersionLabel;
    Core::Ref<Stage::Text> _userIdLabel;
    int _verticalColumns = 1;
    int _horizontalColumns = 2;
    std::map<std::string, Core::Ref<LanguageButton>, std::less<>> _buttons;
};

}  // namespace Quorlin::Game
