/*
 * Fills one chat bubble and pops its parts in on a single sequence, in the order avatar,
 * background, text and name plate. Each part is optional: a missing one is left out and the others
 * keep their times.
 */
#include "location/story/DialogueMessage.h"

#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/render/textures/Sprite.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(DialogueMessage);

namespace {

// Start offsets and lengths in seconds, counted from the delay given to Show. The name plate ends
// last, at 0.375 + 0.125 = 0.5, exactly ShowDuration; a longer step would still be moving when
// onDone is called.
constexpr float kAvatarPop = 0.2f;
constexpr float kBackgroundAt = 0.165f;
constexpr float kBackgroundPop = 0.21f;
constexpr float kTextAt = 0.3f;
constexpr float kTextFade = 0.075f;
constexpr float kNameAt = 0.375f;
constexpr float kNameMove = 0.125f;

}  // namespace

void DialogueMessage::Bind(Core::Fields& fields) {
    Stage::Component::Bind(fields);
    FIELDS(fields, _avatar, _name, _nameBackground, _message, _messageBackground);
}

void DialogueMessage::Set(const std::string& message, const std::string& name, Core::Shared<Stage::Sprite> icon) {
    if (_message) _message->SetText(message);
    if (_name) _name->SetText(name);
    if (!_avatar) return;
    _avatar->GetNode().SetActive(static_cast<bool>(icon));
    if (icon) _avatar->SetSprite(icon->Name());
}

const std::string& DialogueMessage::Message() const {
    // Static because the method returns a reference, which must stay valid after the call when
    // there is no text widget.
    static const std::string empty;
    return _message ? _message->GetText() : empty;
}

// The starting states are set at once and only the tweens wait for the delay, so a bubble queued
// behind others stays collapsed until its turn.
Stage::Sequence DialogueMessage::Show(float delay, Core::Callback<void()> onDone) {
    _sequence.Kill();
    _sequence = Stage::Sequence(this);
    if (_avatar) {
        _avatar->GetNode().SetLocalScale(glm::vec3(0.0f));
        _sequence.Insert(delay, _avatar->GetNode().DOScale(1.0f, kAvatarPop).SetEase(Stage::Ease::OutBack));
    }
    if (_messageBackground) {
        _messageBackground->GetNode().SetLocalScale({0.0f, 1.0f, 1.0f});
        _sequence.Insert(delay + kBackgroundAt,
                         _messageBackground->GetNode().DOScale(1.0f, kBackgroundPop).SetEase(Stage::Ease::OutSine));
    }
    if (_message) {
        _message->SetAlpha(0.0f);
        _sequence.Insert(delay + kTextAt, _message->DOFade(1.0f, kTextFade));
    }
    if (_nameBackground) {
        // The resting place is read before the plate is moved one height down, and the slide
        // returns to it: at y 10 with a height of 40 it starts from -30. The plate stays at scale
        // 0 until the slide begins, then takes full size in one step.
        const glm::vec2 place = _nameBackground->AnchoredPosition();
        _nameBackground->SetAnchoredPosition({place.x, place.y - _nameBackground->Size().y});
        _nameBackground->GetNode().SetLocalScale(glm::vec3(0.0f));
        Core::Ref<Stage::RectTransform> name = _nameBackground;
        _sequence.InsertCallback(delay + kNameAt, [name] {
            if (name) name->GetNode().SetLocalScale(glm::vec3(1.0f));
        });
        _sequence.Insert(delay + kNameAt, _nameBackground->DOAnchorPos(place, kNameMove).SetEase(Stage::Ease::OutBack));
    }
    _sequence.InsertCallback(delay + ShowDuration, [onDone] { onDone(); });
    return _sequence;
}

void DialogueMessage::Dispose() { _sequence.Kill(); }

}  // namespace Quorlin::Game
