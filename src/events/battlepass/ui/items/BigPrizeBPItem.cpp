/*
 * Shows the big prize in one of three states: ready to take, pass not bought, or bought but not
 * yet earned. Enable stores the pass and hides the whole item when there is no big prize;
 * otherwise UpdateState picks the state, fills the texts and connects the button of the visible
 * half. Both buttons lead to the same handler, which opens or closes the help panel. UpdateState
 * can be called again whenever the pass changes, because it first undoes what the previous call
 * set up.
 */
#include "events/battlepass/ui/items/BigPrizeBPItem.h"

#include <string>
#include <utility>

#include "base/text/Format.h"
#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/help/BattlePassBigPrizeHelpPanel.h"
#include "events/battlepass/ui/items/PassColor.h"
#include "library/core/LocaleLibrary.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/TemplateParts.h"

namespace Quorlin::Game {

STAGE_REGISTER(BigPrizeBPItem);

namespace {

constexpr const char* ChestIdle = "idle";

// The result points into the locale and owns nothing, so callers fetch it anew and do not store
// it. It is null while the library or its locale is absent, and the labels then keep their text.
const LocaleLibData::WindowsLocale::BattlePass* BigPrizeTexts() {
    auto library = LocaleLibrary::Instance();
    auto locale = library ? library->Locale() : Core::Shared<LocaleLibData>();
    return locale ? &locale->windows.battlepass : nullptr;
}

void PlayIdle(const Core::Ref<Stage::Animator>& animator) {
    if (animator) animator->Play(ChestIdle);
}

}  // namespace

void BigPrizeBPItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _title, _takeContetn, _cantTakeContent, _colorBg, _canTakeLabel, _descriptionLabel, _helpPanel,
           _takeChestBtn, _cantTakeChestBtn, _takeChestAnim, _bpNotBuyedChest, _bpNotBuyedChestAnim, _bpClosedChest,
           _bpClosedChestAnim);
}

void BigPrizeBPItem::Enable(Core::Ref<BattlePass> pass) {
    _controller = std::move(pass);
    if (_controller && _controller->HasBigPrize()) {
        GetNode().SetActive(true);
        if (const auto* texts = BigPrizeTexts()) SetText(_title, texts->bigPrize.title);
        UpdateState();
        SetColor();
        return;
    }
    GetNode().SetActive(false);
}

void BigPrizeBPItem::UpdateState() {
    if (!_controller || !_controller->HasBigPrize()) return;
    // Clearing comes before LoadDrop, or the panel would lose the content just loaded. It also
    // removes the old click listener, so repeated updates do not leave a tap connected twice,
    // which would open and close the panel at once.
    Clear();
    if (_helpPanel) _helpPanel->LoadDrop(*_controller);
    const auto* texts = BigPrizeTexts();
    const bool bought = _controller->IsPurchased();
    // The prize counts as ready only with a bought pass; without one, the branch below asks for
    // payment whatever the tickets say.
    if (bought && _controller->CanTakeBigPrize()) {
        SetShown(_takeContetn, true);
        SetShown(_cantTakeContent, false);
        if (texts) SetText(_canTakeLabel, texts->bigPrize.canTakepDescription);
        if (_takeChestBtn) _takeChestBtn->AddClickListener(this, &BigPrizeBPItem::OnHelpPanelStateChange);
        PlayIdle(_takeChestAnim);
        return;
    }
    SetShown(_cantTakeContent, true);
    SetShown(_takeContetn, false);
    if (_cantTakeChestBtn) _cantTakeChestBtn->AddClickListener(this, &BigPrizeBPItem::OnHelpPanelStateChange);
    if (!bought) {
        if (texts) SetText(_descriptionLabel, texts->bigPrize.needPayDescription);
        SetShown(_bpClosedChest, false);
        SetShown(_bpNotBuyedChest, true);
        PlayIdle(_bpNotBuyedChestAnim);
        return;
    }
    SetShown(_bpClosedChest, true);
    PlayIdle(_bpClosedChestAnim);
    SetShown(_bpNotBuyedChest, false);
    if (!texts) return;
    // With all stage tickets collected, what is still short is tickets for the prize itself;
    // otherwise the text names the number of stages to finish.
    if (_controller->HasCollectAllTickets())
        SetText(_descriptionLabel, texts->bigPrize.notEnougthTicketsDescription);
    else
        SetText(_descriptionLabel, Core::Format(texts->bigPrize.notComleteAllStagesDescription,
                                                static_cast<int>(_controller->RewardsByStep().size()) - 1));
}

void BigPrizeBPItem::SetColor() {
    if (_controller && _controller->LibItem()) TintWith(_colorBg, ParsePassColor(_controller->LibItem()->firstColor));
}

// Resets the flag along with the panel, so the next tap asks the panel to show.
void BigPrizeBPItem::Clear() {
    _helpPanelShowed = false;
    if (_helpPanel) _helpPanel->Clear();
    DetachListeners();
}

// Both buttons are released, as the state may have changed since the listener was added to one of
// them.
void BigPrizeBPItem::DetachListeners() {
    if (_takeChestBtn) _takeChestBtn->RemoveClickListener(this, &BigPrizeBPItem::OnHelpPanelStateChange);
    if (_cantTakeChestBtn) _cantTakeChestBtn->RemoveClickListener(this, &BigPrizeBPItem::OnHelpPanelStateChange);
}

void BigPrizeBPItem::OnHelpPanelStateChange(Core::Ref<BaseButton>) {
    if (_helpPanel) _helpPanelShowed ? _helpPanel->Hide() : _helpPanel->Show();
    _helpPanelShowed = !_helpPanelShowed;
}

}  // namespace Quorlin::Game
