/*
 * Shows a button for each of the player's characters that has a library record, and highlights the
 * one tapped. Initialize clones the buttons from a template and keeps them in _charsButtons. A tap
 * goes to SelectCharacter, which stores the character, repaints the whole list and clears the skin
 * buttons. Colours are set through Paint alone, so selection is visible only as a button's colours
 * and is remembered in _currentChar.
 */
#include "devtools/hacks/widgets/story/CharactersSkinsWidget.h"

#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcLibrary.h"
#include "player/Player.h"
#include "player/controllers/NpcController.h"
#include "player/save/story/NpcData.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(CharactersSkinsWidget);

void CharactersSkinsWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    FIELDS(fields, _header, _charsLayout, _skinsLayout, _closeButton, _buttonTemplate);
}

void CharactersSkinsWidget::Initialize() {
    if (_closeButton) _closeButton->AddClickListener(this, &CharactersSkinsWidget::OnClose);
    auto player = Player::Instance();
    auto npcs = player ? player->Npc() : Core::Ref<NpcController>();
    auto library = NpcLibrary::Instance();
    // The close button already has its listener, so the widget can still be closed when there is
    // nothing to list.
    if (!npcs || !library) return;
    for (const auto& state : npcs->GetNpcs()) {
        auto npc = library->GetItem(state->id);
        // A saved character whose id is not in the library has no title to show and gets no
        // button.
        if (!npc) continue;
        auto button = CreateButton(npc->title, kBackground, kText);
        if (!button) continue;
        _charsButtons.push_back(button);
        Core::Ref<BaseButton> watched = button;
        // The lambda captures its character and its button, so a tap knows what to select and what
        // to highlight without a search; the argument it is called with is not used.
        button->AddClickListener(this, [this, npc, watched](Core::Ref<BaseButton>) { SelectCharacter(npc, watched); });
    }
}

void CharactersSkinsWidget::OnDismiss() {
    if (_closeButton) _closeButton->RemoveClickListener(this, &CharactersSkinsWidget::OnClose);
    HUDWidget::OnDismiss();
}

Core::Ref<BaseButton> CharactersSkinsWidget::CreateButton(const std::string& title, Core::Color background,
                                                          Core::Color text) {
    if (!_buttonTemplate || !_charsLayout) return {};
    auto copy = _buttonTemplate->Clone(_charsLayout);
    copy->SetName(title);
    // The template is kept inactive, so the copy has to be switched on to be seen.
    copy->SetActive(true);
    auto button = copy->GetComponent<BaseButton>();
    if (!button) return {};
    if (auto label = copy->GetComponentInChildren<Stage::Text>()) {
        // The label takes the header's font when there is a header, and otherwise keeps the one
        // from the template.
        if (_header) label->SetFont(_header->Font());
        label->SetText(title);
    }
    Paint(button, background, text);
    return button;
}

void CharactersSkinsWidget::Paint(const Core::Ref<BaseButton>& button, Core::Color background, Core::Color text) {
    if (!button) return;
    // The background is an Image on the button's own node, while the label may sit on a child.
    // Either can be missing, and the other is still coloured.
    if (auto image = button->GetNode().GetComponent<Stage::Image>()) image->SetColor(background);
    if (auto label = button->GetNode().GetComponentInChildren<Stage::Text>()) label->SetColor(text);
}

void CharactersSkinsWidget::SelectCharacter(Core::Shared<NpcLibItem> npc, Core::Ref<BaseButton> button) {
    _currentChar = std::move(npc);
    // All buttons go back to the plain colours before the tapped one is painted; the other order
    // would wipe out the new highlight.
    UnselectAllCharButtons();
    Paint(button, kSelectedBackground, kSelectedText);
    ShowSkinsForCurrentNpc();
}

void CharactersSkinsWidget::UnselectAllCharButtons() {
    for (const auto& button : _charsButtons) Paint(button, kBackground, kText);
}

void CharactersSkinsWidget::ShowSkinsForCurrentNpc() {
    for (const auto& button : _skinsButtons)
        if (button) button->GetNode().Destroy();
    _skinsButtons.clear();
}

void CharactersSkinsWidget::SetEnabledSkinButton(const Core::Ref<BaseButton>& button) {
    Paint(button, kEnabledSkin, kSelectedText);
}

void CharactersSkinsWidget::SetDisabledSkinButton(const Core::Ref<BaseButton>& button) {
    Paint(button, kDisabledSkin, kSelectedText);
}

void CharactersSkinsWidget::OnClose(Core::Ref<BaseButton>) { CloseThroughNode(); }

}  // namespace Quorlin::Game::HUDDebug
