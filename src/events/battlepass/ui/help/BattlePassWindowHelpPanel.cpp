/*
 * Fills, aims and pops up the bubble beside a reward item. LoadDrop and LoadText both go through
 * Prepare, which empties the bubble and leaves it inactive, then add cells or a line of text and
 * place the arrow. Show must follow to make it visible: it waits a frame for the layout and then
 * plays a short scale-and-move sequence. The side flags stored by Prepare steer the arrow, the
 * background's pivot and the direction of the pop-in.
 */
#include "events/battlepass/ui/help/BattlePassWindowHelpPanel.h"

#include <cmath>

#include "events/battlepass/BattlePass.h"
#include "events/battlepass/ui/help/DropCells.h"
#include "events/battlepass/ui/items/BattlePassDropItem.h"
#include "events/battlepass/ui/items/RectPlace.h"
#include "framework/Juggler.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "library/core/LocaleLibrary.h"
#include "shell/flights/UIDrop.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/canvas/layout/LayoutGroup.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/TemplateParts.h"

namespace Quorlin::Game {

STAGE_REGISTER(BattlePassWindowHelpPanel);

namespace {

using D = Core::DebugTweenShortcutExtensions;

constexpr float StartScale = 0.8f;
constexpr float OvershootScale = 1.2f;

}  // namespace

void BattlePassWindowHelpPanel::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _bg, _dropPlace, _dropItem, _text, _layoutGroup, _topArrow, _bottomArrow, _topArrowLeftPos,
           _topArrowRightPos, _bottomArrowLeftPos, _bottomArrowRightPos, _canvas);
}

// The bubble starts on one side of its end point, swings past it and settles. For a paid item on
// top with w 400 and h 200, the start is 40 left and 20 up, the overshoot 40 right and 20 down. A
// free item mirrors x, a bottom bubble mirrors y. The first two points have z 1, while the last
// keeps the z of `end`.
std::array<glm::vec3, 3> BattlePassWindowHelpPanel::PopPositions(glm::vec3 end, float w, float h, bool isPaid,
                                                                 bool isTopPos) {
    // Half the size lost at the start scale and gained at the overshoot: both 0.1 of the size.
    const float dx = (w - StartScale * w) / 2;
    const float dy = (h - StartScale * h) / 2;
    const float ox = std::abs(w - OvershootScale * w) / 2;
    const float oy = std::abs(h - OvershootScale * h) / 2;
    const float sx = isPaid ? -1.0f : 1.0f;
    const float sy = isTopPos ? 1.0f : -1.0f;
    return {glm::vec3(end.x + sx * dx, end.y + sy * dy, 1), glm::vec3(end.x - sx * ox, end.y - sy * oy, 1), end};
}

void BattlePassWindowHelpPanel::Prepare(const BattlePassDropItem& item, bool isTopPos, float left, float right) {
    // Clear comes first because it switches off child sizing and the label, which LoadText turns
    // on again afterwards.
    Clear();
    _isTopPos = isTopPos;
    _isPaidItem = item.IsPaid();
    if (_layoutGroup) {
        auto padding = _layoutGroup->Padding();
        _layoutGroup->SetPadding({left, right, padding.z, padding.w});
    }
    if (auto bg = RectOf(_bg)) {
        // A paid item's background hangs from its right edge and so grows to the left, a free
        // one's the other way. SetArrow picks the right or left anchor by the same rule.
        bg->SetPivot({_isPaidItem ? 1.0f : 0.0f, bg->Pivot().y});
        SetLocalAxis(_bg, 0, 0);
        SetLocalAxis(_bg, 1, 0);
    }
}

void BattlePassWindowHelpPanel::LoadDrop(const BattlePassDropItem& item, bool isTopPos) {
    Prepare(item, isTopPos, 66, 58);
    _uiDrops = MakeDropCells(_dropItem, _dropPlace, item.Rows());
    SetArrow(item);
}

void BattlePassWindowHelpPanel::LoadText(const BattlePassDropItem& item, bool isTopPos) {
    Prepare(item, isTopPos, 30, 30);
    if (_layoutGroup) _layoutGroup->SetControlChildSize(true, true);
    auto library = LocaleLibrary::Instance();
    auto locale = library ? library->Locale() : Core::Shared<LocaleLibData>();
    const auto& pass = item.Controller();
    // Without a pass the purchase can't be judged, and the plain lock text is used.
    const bool notBought = item.IsPaid() && pass && !pass->IsPurchased();
    if (_text && locale)
        _text->SetText(notBought ? locale->windows.battlepass.lockAndNotBuyedItemHelpLabel
                                 : locale->windows.battlepass.lockItemHelpLabel);
    // Measured only after the text is set, since the width depends on it.
    CheckLabelTextSize();
    if (_text) _text->GetNode().SetActive(true);
    SetArrow(item);
}

// Each measurement really sets the font size on the label, so the chosen size is written once more
// at the end. If a line is 900 wide at size 60 and its width scales evenly, it ends at 53 (795
// wide); one 810 wide keeps 60.
void BattlePassWindowHelpPanel::CheckLabelTextSize() {
    if (!_text) return;
    auto text = _text;
    _text->SetFontSize(FittedFontSize([text](float size) {
        text->SetFontSize(size);
        return text->PreferredSize().x;
    }));
}

void BattlePassWindowHelpPanel::SetArrow(const BattlePassDropItem& item) {
    if (_topArrow) _topArrow->SetActive(_isTopPos);
    if (_bottomArrow) _bottomArrow->SetActive(!_isTopPos);
    const bool paid = item.IsPaid();
    auto arrow = _isTopPos ? _topArrow : _bottomArrow;
    auto anchor =
        _isTopPos ? (paid ? _topArrowRightPos : _topArrowLeftPos) : (paid ? _bottomArrowRightPos : _bottomArrowLeftPos);
    if (!arrow || !anchor) return;
    SetLocalAxis(arrow, 0, anchor->LocalPosition().x);
    SetLocalAxis(arrow, 1, anchor->LocalPosition().y);
}

void BattlePassWindowHelpPanel::Clear() {
    for (auto& cell : _uiDrops)
        if (cell) cell->GetNode().Destroy();
    _uiDrops.clear();
    if (_layoutGroup) _layoutGroup->SetControlChildSize(false, false);
    if (_text) {
        _text->SetText("");
        _text->GetNode().SetActive(false);
    }
    if (auto rect = GetNode().GetComponent<Stage::RectTransform>()) rect->SetPivot({0.5f, 0.5f});
    GetNode().SetActive(false);
}

// The node's current local position counts as the end of the pop-in, so this must be read while
// the node rests there, not halfway through a sequence.
std::array<glm::vec3, 3> BattlePassWindowHelpPanel::AnimatedPos() const {
    auto bg = RectOf(_bg);
    const glm::vec2 size = bg ? bg->Size() : glm::vec2(0);
    return PopPositions(GetNode().LocalPosition(), size.x, size.y, _isPaidItem, _isTopPos);
}

void BattlePassWindowHelpPanel::Show() {
    if (_sequence) _sequence.Kill(true);
    GetNode().SetActive(true);
    // The node has to be active for the layout to run, so it stays transparent for that frame.
    if (_canvas) _canvas->SetAlpha(0);
    const int showing = ++_showing;
    // The layout sizes the background during the next frame.
    Core::Juggler::InvokeAfterWaitFrame(
        *this,
        Core::Callback<void()>(
            this,
            [this, showing] {
                // The count rules out a wait begun before a later Show or Hide. The active check
                // covers Clear, which deactivates the node without counting up.
                if (showing != _showing || !GetNode().ActiveSelf()) return;
                const auto positions = AnimatedPos();
                GetNode().SetLocalScale(glm::vec3(StartScale));
                GetNode().SetLocalPosition(positions[0]);
                if (_canvas) _canvas->SetAlpha(1);
                auto self = Core::Ref<Stage::Node>(&GetNode());
                // Growing from 0.8 to 1.2 takes 0.15 s and settling at 1 another 0.1 s, with the
                // moves running in step with the scaling.
                _sequence = Stage::Sequence(this);
                _sequence
                    .Insert(0, D::DOScaleDbg(self, "BattlePassWindowHelpPanel:Show1", OvershootScale, 0.15f)
                                   .SetEase(Stage::Ease::Linear))
                    .Insert(0, D::DOLocalMoveDbg(self, "BattlePassWindowHelpPanel:Show2", positions[1], 0.15f)
                                   .SetEase(Stage::Ease::Linear))
                    .Insert(
                        0.15f,
                        D::DOScaleDbg(self, "BattlePassWindowHelpPanel:Show3", 1, 0.1f).SetEase(Stage::Ease::Linear))
                    .Insert(0.15f, D::DOLocalMoveDbg(self, "BattlePassWindowHelpPanel:Show4", positions[2], 0.1f)
                                       .SetEase(Stage::Ease::Linear));
            }),
        1);
}

void BattlePassWindowHelpPanel::Hide() {
    ++_showing;
    if (_sequence) _sequence.Kill(true);
    if (GetNode().ActiveSelf()) GetNode().SetActive(false);
}

}  // namespace Quorlin::Game
