/*
 * Fills one row from its pass and writes the row's flight into a sequence that the caller owns and
 * plays. Load moves the countdown subscription to the new pass, fills the texts and puts the parts
 * in their start state. AnimateShow relies on that state, because its tweens give only end values.
 * Clear ends the subscription and has to be called when the row is no longer used.
 */
#include "events/battlepass/ui/overlays/AddTicketsBPOverlayItem.h"

#include <string>

#include "events/battlepass/BattlePass.h"
#include "framework/game/TimeUtil.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tween.h"
#include "ui/widgets/TemplateParts.h"

namespace Quorlin::Game {

STAGE_REGISTER(AddTicketsBPOverlayItem);

using D = Core::DebugTweenShortcutExtensions;

namespace {
constexpr const char* kTag = "AddTicketsBPOverlayItem:AnimateShow";

void SetAlpha(Stage::Graphic* graphic, float alpha) {
    if (!graphic) return;
    auto color = graphic->Color();
    color.a = alpha;
    graphic->SetColor(color);
}
}  // namespace

void AddTicketsBPOverlayItem::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _bpPanel, _image, _reminder, _timerText, _timerCanvasGroup, _ctystallImage, _countAdded, _count,
           _glowParticle, _pointParticle, _panelGlowParticle, _panelPointParticle);
    // The parts that the flight tweens are required; the picture, the reminder, the timer and the
    // particles are not.
    REQUIRED(fields, _bpPanel, _ctystallImage, _countAdded, _count);
}

void AddTicketsBPOverlayItem::Load(Core::Ref<BattlePass> pass) {
    // Must run before `_battlePass` is replaced: afterwards the old pass could no longer be
    // reached to unsubscribe, and it would go on writing its time into this row.
    Clear();
    _battlePass = std::move(pass);
    if (!_battlePass) return;
    auto icon = _battlePass->GetIconSprite();
    if (_image && icon) _image->SetSprite(icon->Name());
    TryAddReminder();
    _battlePass->OnUpdate.Add(this, &AddTicketsBPOverlayItem::SetTime);
    // The event brings only later ticks, so the label gets its first value here.
    SetTime(_battlePass->TimeLeft());
    SetStartState();
}

void AddTicketsBPOverlayItem::TryAddReminder() {
    const bool remind =
        _battlePass && (_battlePass->HasNotCollectedItems(true, false) || _battlePass->CanTakeBigPrize());
    SetShown(_reminder, remind);
}

void AddTicketsBPOverlayItem::SetTime(std::int32_t seconds) {
    if (_timerText) _timerText->SetText(Utils::TimeUtil::SecondsToTimeString(seconds));
}

// `panel` picks the pair to switch: the glow and points of the pass panel, or those of the ticket.
void AddTicketsBPOverlayItem::SetParticles(bool panel, bool on) {
    SetShown(panel ? _panelGlowParticle : _glowParticle, on);
    SetShown(panel ? _panelPointParticle : _pointParticle, on);
}

// Undoes what an earlier flight left behind: the ticket ends at x -106, turned by 32 degrees and
// with alpha 0. Its scale is not reset here; AnimateShow sets that to 0 itself.
void AddTicketsBPOverlayItem::SetStartState() {
    SetParticles(false, false);
    if (_countAdded) _countAdded->SetText("+" + std::to_string(_battlePass ? _battlePass->EarnedTicketsCount() : 0));
    if (_ctystallImage) {
        _ctystallImage->SetActive(false);
        _ctystallImage->SetLocalEulerAngles(StartRotation);
        _ctystallImage->SetLocalPosition(glm::vec3(0));
        SetAlpha(_ctystallImage->GetComponent<Stage::Image>().Get(), 1);
    }
    if (_bpPanel) _bpPanel->SetLocalScale(glm::vec3(1));
    SetAlpha(_countAdded.Get(), 0);
    if (_count) _count->SetLocalPosition(glm::vec3(1));
    SetParticles(true, false);
}

void AddTicketsBPOverlayItem::AnimateShow(Stage::Sequence& sequence, float delay) {
    // The glow, the points and the ticket are switched on at the call, not after `delay`; the
    // ticket stays unseen at scale 0 until its first tween.
    SetShown(_glowParticle, true);
    if (_ctystallImage) {
        _ctystallImage->SetLocalScale(glm::vec3(0));
        _ctystallImage->SetActive(true);
    }
    SetShown(_pointParticle, true);
    const Core::Ref<AddTicketsBPOverlayItem> self(this);
    const auto ticket = _ctystallImage;
    const auto ticketImage = ticket ? ticket->GetComponent<Stage::Image>() : Core::Ref<Stage::Image>();
    const auto label = Core::Ref<Stage::Graphic>(_countAdded);
    const float d = delay;
    // Times below count from the row's own start: with a delay of 0.5, a step at 0.375 lands at
    // 0.875 in the sequence. The inserted callback copies its values, since it runs after this
    // method has returned.
    auto at = [&](float time, const Stage::Tween& tween) { sequence.Insert(d + time, tween); };
    auto call = [&](float time, bool panel, bool on) {
        sequence.InsertCallback(d + time, [self, panel, on] {
            if (self) self->SetParticles(panel, on);
        });
    };
    // The ticket's pop is a chain in which each scale starts where the last one ends: 1.21 at
    // 0.12, 0.9 at 0.225, 1.1 at 0.315 and 1 at 0.375. Changing one duration means moving the
    // starts that follow.
    at(0, D::DOScaleDbg(ticket, kTag, 1.21f, 0.12f));
    at(0, D::DOFadeDbg(label, kTag, 1, 0.12f));
    at(0, D::DOLocalMoveXDbg(_count, kTag, 97, 0.225f));
    call(0.06f, true, true);
    at(0.12f, D::DOScaleDbg(ticket, kTag, 0.9f, 0.105f));
    at(0.225f, D::DOScaleDbg(ticket, kTag, 1.1f, 0.09f));
    at(0.225f, D::DOLocalMoveXDbg(_count, kTag, 70, 0.075f));
    at(0.315f, D::DOScaleDbg(ticket, kTag, 1, 0.06f));
    call(0.375f, false, false);
    // The ticket first swings right to 50, then from 0.6 on flies left to -106, with the count
    // moving along beside it.
    at(0.375f, D::DOLocalMoveXDbg(ticket, kTag, 50, 0.225f));
    at(0.375f, D::DORotateDbg(ticket, kTag, {0, 0, 2}, 0.225f));
    at(0.375f, D::DOLocalMoveXDbg(_count, kTag, 138, 0.225f));
    at(0.6f, D::DORotateDbg(ticket, kTag, {0, 0, 32}, 0.21f));
    at(0.6f, D::DOLocalMoveXDbg(ticket, kTag, -106, 0.225f));
    at(0.6f, D::DOLocalMoveXDbg(_count, kTag, -31, 0.225f));
    // Both fades end at 0.675 + 0.135 = 0.81, just before the ticket stops moving at 0.825, so it
    // is never seen standing at its goal.
    at(0.675f, D::DOFadeDbg(ticketImage, kTag, 0, 0.135f));
    at(0.675f, D::DOFadeDbg(label, kTag, 0, 0.135f));
    // The panel's pulse begins at 0.81, the moment the ticket has faded, and reads as the hit. Its
    // last tween ends at 1.095 + 0.105 = 1.2, which is FlightDuration; keep the two equal, or the
    // panel's particles stop early or late.
    at(0.81f, D::DOScaleDbg(_bpPanel, kTag, 1.2f, 0.09f));
    at(0.9f, D::DOScaleDbg(_bpPanel, kTag, 0.9f, 0.105f));
    at(1.005f, D::DOScaleDbg(_bpPanel, kTag, 1.1f, 0.09f));
    at(1.095f, D::DOScaleDbg(_bpPanel, kTag, 1, 0.105f));
    call(FlightDuration, true, false);
}

// Only the subscription goes; the pass reference stays until the next Load replaces it.
void AddTicketsBPOverlayItem::Clear() {
    if (_battlePass) _battlePass->OnUpdate.Remove(this, &AddTicketsBPOverlayItem::SetTime);
}

}  // namespace Quorlin::Game
