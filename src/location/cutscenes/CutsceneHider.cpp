/*
 * Shows a caption through two animations and ends by destroying its own node. Load stores the text
 * and the callbacks, Show plays the entry, and Hide plays the exit and schedules the destruction.
 * Load has to come before Show, which runs the callback stored at that moment.
 */
#include "location/cutscenes/CutsceneHider.h"

#include "framework/Juggler.h"
#include "library/core/LocaleLibrary.h"
#include "stage/animation/Animator.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(CutsceneHider);

void CutsceneHider::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _animator, _text);
    REQUIRED(fields, _animator, _text);
}

std::string CutsceneHider::LocaleText(EHiderLocale locale) {
    auto library = LocaleLibrary::Instance();
    if (!library || !library->Locale()) return {};
    const auto& overlays = library->Locale()->overlays;
    switch (locale) {
        case EHiderLocale::SomeTimeLater:
            return overlays.cutsceneHider;
        case EHiderLocale::FewHoursEarlier:
            return overlays.fewhoursearlier;
        case EHiderLocale::TobeContinued:
            return overlays.tobecontinued;
        case EHiderLocale::StillSomeTimeLater:
            return overlays.stillsometimelater;
        case EHiderLocale::AndStill:
            return overlays.andstill;
    }
    // Reached only by a value outside the enum, such as a number cast to it.
    return {};
}

void CutsceneHider::Load(std::string text, Core::Callback<void()> onShow, Core::Callback<void()> onHide) {
    if (_text) _text->SetText(std::move(text));
    _onShow = std::move(onShow);
    _onHide = std::move(onHide);
}

void CutsceneHider::Load(EHiderLocale locale, Core::Callback<void()> onShow, Core::Callback<void()> onHide) {
    Load(LocaleText(locale), std::move(onShow), std::move(onHide));
}

const std::string& CutsceneHider::Caption() const {
    // Static because the method returns a reference, and a local string would be gone by then.
    static const std::string kNone;
    return _text ? _text->GetText() : kNone;
}

void CutsceneHider::Show() {
    if (_animator) _animator->Play("Show", 0, 0);
    // Runs as soon as the animation is started, not when it ends.
    if (_onShow) _onShow();
}

void CutsceneHider::Hide() {
    // A second Hide would run the callback and schedule the destruction again. The flag is not
    // reset, since the node is about to go.
    if (_hiding) return;
    _hiding = true;
    if (_animator) _animator->Play("Hide", 0, 0);
    if (_onHide) _onHide();
    // Gone half a second later on the hub's clock: a caption hidden while its layer is off could
    // not start a routine of its own and would stay for good.
    Core::Juggler::Invoke(kDestroyDelay, Core::Callback<void()>(this, [this] { GetNode().Destroy(); }));
}

}  // namespace Quorlin::Game
