#include "stage/canvas/controls/Button.h"

#include "stage/audio/Audio.h"
#include "stage/audio/AudioSource.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Stage {

STAGE_REGISTER(Button);

void Button::Press() {
    if (!IsInteractable()) return;
    // The handlers may destroy this button; keep it alive until the event has run.
    auto self = Ref<Button>(this).Lock();
    PlayClickSound();
    OnClick.Raise();
}

// Through an AudioSource on the button's node, so the sound group's switch and a silent device
// are honoured as for any other sound.
void Button::PlayClickSound() {
    if (_clickSound.empty()) return;
    auto clip = Audio::FindClip(_clickSound);
    if (!clip) return;
    auto& node = GetNode();
    auto source = node.GetComponent<AudioSource>();
    if (!source) source = node.AddComponent<AudioSource>();
    source->PlayOneShot(std::move(clip));
}

void Button::Bind(Core::Fields& fields) {
    Selectable::Bind(fields);
    FIELDS(fields, _clickSound);
    MarkAsset(fields, "clickSound", AssetKind::Sound);
}

void Button::OnPointerClick(PointerEventData& event) {
    (void)event;
    Press();
}

}  // namespace Quorlin::Stage
