/*
 * Turns a typed character id into a row of skin-set buttons and sends the chosen outfit to
 * NpcsStorage. OnCharacterIdChanged checks the id against NpcLibrary, stores it in _currentId and
 * rebuilds the buttons; the equip, apply and reload handlers then work on that stored id. Set and
 * trash outfits go through EquipOverDefault, which puts the default clothes on first and the skins
 * after that has finished. The custom list skips the default step and is tried on directly.
 */
#include "devtools/hacks/widgets/story/DressingWidget.h"

#include <algorithm>

#include "base/fields/Fields.h"
#include "devtools/kit/WholeNumber.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/characters/NpcSkinLibrary.h"
#include "location/characters/NpcsStorage.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game::HUDDebug {

STAGE_REGISTER(DressingWidget);

void DressingWidget::Bind(Core::Fields& fields) {
    HUDWidget::Bind(fields);
    FIELDS(fields, _characterIdField, _invalidIdText, _reloadBtn, _defaultBtn, _trashBtn, _setsContent,
           _customSkinsField, _applyCustomSkinsBtn, _invalidSkinsText, _closeBtn);
}

void DressingWidget::Initialize() {
    if (_characterIdField) _characterIdField->OnValueChanged.Add(this, &DressingWidget::OnCharacterIdChanged);
    if (_reloadBtn) _reloadBtn->AddClickListener(this, [this](Core::Ref<BaseButton>) { ReloadCharacter(); });
    if (_defaultBtn) _defaultBtn->AddClickListener(this, [this](Core::Ref<BaseButton>) { EquipDefault({}); });
    if (_trashBtn) _trashBtn->AddClickListener(this, [this](Core::Ref<BaseButton>) { EquipTrash(); });
    if (_applyCustomSkinsBtn)
        _applyCustomSkinsBtn->AddClickListener(this, [this](Core::Ref<BaseButton>) { ApplyCustomSkins(); });
    if (_closeBtn) _closeBtn->AddClickListener(this, [this](Core::Ref<BaseButton>) { CloseThroughNode(); });
}

// Undoes the subscriptions that Initialize made on the template's own controls, so a button that
// gets a listener there needs an entry in this list too.
void DressingWidget::OnDismiss() {
    HUDWidget::OnDismiss();
    if (_characterIdField) _characterIdField->OnValueChanged.RemoveAll(this);
    for (const auto& button : {_reloadBtn, _defaultBtn, _trashBtn, _applyCustomSkinsBtn, _closeBtn})
        if (button) button->RemoveListenersOf(this);
}

// Each name is kept at its first appearance, which preserves library order: skins with systemId
// "a", "b", "a" give "a", "b". The search through the names found so far is linear, which suits
// short lists. Without a skin library the result is empty.
std::vector<std::string> DressingWidget::SetNames(int npcId) {
    std::vector<std::string> names;
    auto skins = NpcSkinLibrary::Instance();
    if (!skins) return names;
    for (const auto& skin : skins->EnumerateItems())
        if (skin->npc == npcId && !skin->systemId.empty() &&
            std::find(names.begin(), names.end(), skin->systemId) == names.end())
            names.push_back(skin->systemId);
    return names;
}

// Drops the spaces, then cuts at each comma. "12, 13" becomes "12,13": the first comma is at 2, so
// the first part is "12", start moves to 3, no further comma is found and the rest, "13", ends the
// list. One bad part rejects the whole text, so the caller gets either a complete list or none.
std::optional<DressingWidget::Skins> DressingWidget::ParseSkinList(std::string_view text) {
    std::string compact;
    std::copy_if(text.begin(), text.end(), std::back_inserter(compact), [](char c) { return c != ' '; });
    auto library = NpcSkinLibrary::Instance();
    Skins skins;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = compact.find(',', start);
        const auto part = std::string_view(compact).substr(start, comma == std::string::npos ? comma : comma - start);
        auto id = ReadWholeNumber(part);
        auto skin = id && library ? library->GetItem(*id) : Core::Shared<NpcSkinLibItem>();
        if (!skin) return std::nullopt;
        skins.push_back(skin);
        if (comma == std::string::npos) return skins;
        // After a trailing comma start equals the text's length, which substr accepts; the part is
        // then empty instead of out of range.
        start = comma + 1;
    }
}

void DressingWidget::OnCharacterIdChanged(const std::string& text) {
    auto id = ReadWholeNumber(text);
    auto npcs = NpcLibrary::Instance();
    const bool valid = id && npcs && npcs->GetItem(*id);
    if (_invalidIdText) _invalidIdText->SetActive(!valid);
    if (!valid) {
        // With -1 stored, the id typed before no longer counts as the current character for the
        // equip and reload handlers.
        _currentId = -1;
        return;
    }
    _currentId = *id;
    if (_setsContent) {
        // The children are copied before the loop because destroying a child may change the list
        // being walked.
        const std::vector<Core::Ref<Stage::Node>> old(_setsContent->Children().begin(), _setsContent->Children().end());
        for (const auto& child : old)
            if (child) child->Destroy();
    }
    for (const auto& name : SetNames(_currentId)) CreateSetButton(name);
}

// The default button serves as the pattern for set buttons, so they share its look. Without that
// button or the content node no set buttons appear.
void DressingWidget::CreateSetButton(const std::string& setName) {
    if (!_defaultBtn || !_setsContent) return;
    auto copy = _defaultBtn->GetNode().Clone(_setsContent);
    copy->SetName(setName);
    auto button = copy->GetComponent<BaseButton>();
    if (!button) return;
    // The pattern's listeners must not act on the copy, or a tap on a set could also run
    // EquipDefault on its own. The clearing has to come before the new listener is added.
    button->RemoveAllListeners();
    if (auto text = copy->GetComponent<SimpleTextButton>()) text->SetText(setName);
    button->AddClickListener(this, [this, setName](Core::Ref<BaseButton>) { EquipSet(setName); });
}

template <class Keep>
DressingWidget::Skins DressingWidget::CurrentSkins(Keep keep) const {
    Skins found;
    if (auto skins = NpcSkinLibrary::Instance())
        for (const auto& skin : skins->EnumerateItems())
            if (skin->npc == _currentId && keep(*skin)) found.push_back(skin);
    return found;
}

// The id is copied into the callback because _currentId may change before the default clothes are
// done; the skins were picked for the old id and must go to that character. Callers choose the
// skins before this call for the same reason.
void DressingWidget::EquipOverDefault(Skins skins) {
    const int npcId = _currentId;
    EquipDefault(Core::Callback<void()>(this, [npcId, skins = std::move(skins)] {
        if (auto storage = NpcsStorage::Instance()) storage->TryOnSkinsHack(npcId, skins, {});
    }));
}

void DressingWidget::EquipSet(const std::string& setName) {
    EquipOverDefault(CurrentSkins([&](const NpcSkinLibItem& skin) { return skin.systemId == setName; }));
}

void DressingWidget::EquipTrash() {
    EquipOverDefault(CurrentSkins([](const NpcSkinLibItem& skin) { return skin.trashSkin; }));
}

void DressingWidget::EquipDefault(Core::Callback<void()> onDone) {
    auto storage = NpcsStorage::Instance();
    if (!storage) {
        // The callback runs even without a storage, so a caller that waits for it is not left
        // hanging.
        if (onDone) onDone();
        return;
    }
    storage->TryOnDefaultHack(_currentId, std::move(onDone));
}

void DressingWidget::ApplyCustomSkins() {
    auto skins = ParseSkinList(_customSkinsField ? _customSkinsField->GetText() : std::string());
    // The warning follows every attempt: it appears for a rejected list and goes away with the
    // next accepted one.
    if (_invalidSkinsText) _invalidSkinsText->SetActive(!skins);
    if (!skins) return;
    if (auto storage = NpcsStorage::Instance()) storage->TryOnSkinsHack(_currentId, *skins, {});
}

void DressingWidget::ReloadCharacter() {
    if (auto storage = NpcsStorage::Instance()) storage->UpdateSkins(_currentId);
}

}  // namespace Quorlin::Game::HUDDebug
