/*
 * Fills one quest row and reports clicks on it. Load stores the quest that both click handlers
 * later hand on through Raise, so a row without a quest stays silent. Clear drops the quest
 * together with those handlers. AnimateStart builds a sequence and returns it, leaving the row in
 * its started look until the next Load resets it.
 */
#include "meta/windows/quest/QuestItem.h"

#include <stdexcept>

#include "base/text/Format.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/records/story/QuestLibItem.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/controls/Button.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/TextPriceButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(QuestItem);

namespace {
using Tweens = Core::DebugTweenShortcutExtensions;
using EQuestType = QuestLibItem::EQuestType;
}  // namespace

void QuestItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _icon, _description, _button, _bg, _bgButton, _priceIcon, _tutorialMask, _unknownSprite,
           _decoratingSprite, _wardrobeSprite, _makeupSprite, _content, _buttonGroup, _check, _checkEffect);
}

// Takes an int because the header only forward-declares QuestLibItem and so cannot name its nested
// enum. Kinds without a case of their own share the unknown sprite.
std::string QuestItem::BackgroundSprite(int questType) const {
    switch (static_cast<EQuestType>(questType)) {
        case EQuestType::Decorating:
            return _decoratingSprite;
        case EQuestType::Wardrobe:
            return _wardrobeSprite;
        case EQuestType::Makeup:
            return _makeupSprite;
        default:
            return _unknownSprite;
    }
}

void QuestItem::Load(Core::Shared<QuestLibItem> quest) {
    // The id is given at the first Load and kept by later ones. The counter is raised before it is
    // read, so the first row gets 1 and 0 means never loaded.
    if (_id == 0) _id = ++_idCounter;
    _currentQuest = std::move(quest);
    // A null quest leaves the earlier title, price and handlers in place, but clicks then raise
    // nothing.
    if (!_currentQuest) return;
    if (_description) _description->SetText(_currentQuest->title);
    if (_button) _button->SetPrice(_currentQuest->GetPrice().GetSoft());
    const auto type = _currentQuest->GetQuestType(false);
    const std::string sprite = BackgroundSprite(static_cast<int>(type));
    if (sprite.empty())
        throw std::runtime_error("QuestItem: no background for quest type " + std::string(Core::EnumName(type)));
    if (_bg) _bg->SetSprite(sprite);
    if (_button) {
        // Removing first keeps one handler per button when the row is loaded again; otherwise one
        // click would raise the event twice.
        _button->RemoveClickListener(this, &QuestItem::OnPriceClick);
        _button->AddClickListener(this, &QuestItem::OnPriceClick);
    }
    if (_bgButton) {
        _bgButton->OnClick.Remove(this, &QuestItem::OnBgClick);
        _bgButton->OnClick.Add(this, &QuestItem::OnBgClick);
    }
    // Undoes what AnimateStart leaves behind: a price group faded to 0 and a visible tick.
    if (_buttonGroup) _buttonGroup->SetAlpha(1.0f);
    if (_check) _check->SetActive(false);
    if (_checkEffect) _checkEffect->SetActive(false);
}

void QuestItem::SetIcon(const Core::Shared<Stage::Sprite>& sprite) {
    if (_icon && sprite) _icon->SetSprite(sprite->Name());
}

void QuestItem::Clear() {
    _currentQuest = nullptr;
    if (_button) _button->RemoveClickListener(this, &QuestItem::OnPriceClick);
    if (_bgButton) _bgButton->OnClick.Remove(this, &QuestItem::OnBgClick);
}

void QuestItem::OnPriceClick(Core::Ref<BaseButton>) { Raise(); }

void QuestItem::OnBgClick() { Raise(); }

void QuestItem::Raise() {
    if (_currentQuest) OnButtonClick.Raise(_currentQuest);
}

Core::Ref<BaseButton> QuestItem::GetButton() const { return _button; }

std::string QuestItem::DbgString() const {
    return Core::Format("(id={0},q={1})", _id, _currentQuest ? _currentQuest->id : 0);
}

// With all parts present the content rises from 0 to 0.37 s and falls until 0.64 s. Meanwhile the
// price fades from 0.15 to 0.24 s and the tick grows from 0.15 to 0.35 s. The appended pause
// counts from the end of the longest part, so onDone runs at about 0.94 s.
Stage::Sequence QuestItem::AnimateStart(std::function<void()> onDone) {
    // Shrunk before the tick is activated, so that it appears at nothing and grows instead of
    // flashing at full size.
    if (_check) _check->SetLocalScale(glm::vec3(0.0f));
    Stage::Sequence sequence(this);
    if (_content) {
        sequence.Insert(0, Tweens::DOAnchorPosYDbg(_content, "QuestItem:AnimateStart(1)", HopHeight, HopUpDuration)
                               .SetEase(Stage::Ease::InOutSine));
        sequence.Insert(HopUpDuration,
                        Tweens::DOAnchorPosYDbg(_content, "QuestItem:AnimateStart(2)", 0.0f, HopDownDuration)
                            .SetEase(Stage::Ease::OutBack));
    }
    if (_buttonGroup)
        sequence.Insert(PriceFadeAt,
                        Tweens::DOFadeDbg(_buttonGroup, "QuestItem:AnimateStart(3)", 0.0f, PriceFadeDuration)
                            .SetEase(Stage::Ease::Linear));
    sequence.InsertCallback(PriceFadeAt, [this] {
        if (_check) _check->SetActive(true);
        if (_checkEffect) _checkEffect->SetActive(true);
    });
    if (_check)
        sequence.Insert(PriceFadeAt, Tweens::DOScaleDbg(_check, "QuestItem:AnimateStart(4)", 1.0f, TickDuration)
                                         .SetEase(Stage::Ease::InOutSine));
    sequence.AppendInterval(PauseAfterStart);
    sequence.AppendCallback([done = std::move(onDone)] {
        if (done) done();
    });
    return sequence;
}

}  // namespace Quorlin::Game
