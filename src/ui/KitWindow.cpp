/*
 * Opens and closes a window by starting an animator state and letting the clip's callbacks finish
 * the job. Show and Hide only begin the motion; OnCompleteShow and OnCompleteHide settle the state
 * and raise the events, and are called directly when there is no animator. Both directions share
 * _closing: Show clears it, so a late end of Hide no longer deactivates a window that is opening
 * again.
 */
#include "ui/KitWindow.h"

#include "stage/animation/Animator.h"
#include "stage/audio/Audio.h"
#include "stage/audio/AudioSource.h"
#include "stage/canvas/Button.h"
#include "stage/canvas/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(KitWindow);

namespace {
constexpr std::string_view kShowState = "Show";
constexpr std::string_view kHideState = "Hide";
}  // namespace

void KitWindow::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _title, _close, _confirm, _openSound, _closeSound);
    METHODS(fields, OnStartShow, OnCompleteShow, OnStartHide, OnCompleteHide);
}

void KitWindow::OnCreated() {
    if (_close) _close->OnClick.Add(this, &KitWindow::OnCloseClicked);
    if (_confirm) _confirm->OnClick.Add(this, &KitWindow::OnCloseClicked);
}

void KitWindow::OnDestroy() {
    if (_close) _close->OnClick.Remove(this, &KitWindow::OnCloseClicked);
    if (_confirm) _confirm->OnClick.Remove(this, &KitWindow::OnCloseClicked);
    OnShown.Clear();
    OnHidden.Clear();
}

Core::Ref<Stage::Animator> KitWindow::Animator() const { return GetNode().GetComponent<Stage::Animator>(); }

void KitWindow::Show() {
    _closing = false;
    GetNode().SetActive(true);
    if (auto animator = Animator())
        animator->Play(kShowState, 0, 0.0f);
    else
        OnCompleteShow();  // a window without motion is open at once
}

void KitWindow::Hide() {
    // A second call while closing would start the Hide clip over, and an inactive window has
    // nothing to close.
    if (_closing || !GetNode().ActiveInHierarchy()) return;
    _closing = true;
    if (auto animator = Animator())
        animator->Play(kHideState, 0, 0.0f);
    else
        OnCompleteHide();
}

void KitWindow::SetTitle(std::string text) {
    if (_title) _title->SetText(std::move(text));
}

void KitWindow::OnStartShow() {
    _open = true;
    PlaySound(_openSound);
}

void KitWindow::OnCompleteShow() {
    _open = true;
    OnShown.Raise();
}

void KitWindow::OnStartHide() { PlaySound(_closeSound); }

void KitWindow::OnCompleteHide() {
    if (!_closing) return;  // a Hide pose applied while opening again
    _closing = false;
    _open = false;
    // The flags and the node are settled before the event is raised, so a listener may call Show
    // at once without this method deactivating the window afterwards.
    GetNode().SetActive(false);
    OnHidden.Raise();
}

void KitWindow::PlaySound(const std::string& name) {
    if (name.empty()) return;
    auto clip = Stage::Audio::FindClip(name);
    if (!clip) return;
    auto source = GetNode().GetComponent<Stage::AudioSource>();
    // The source is added with the first clip that is found and reused for later sounds.
    if (!source) source = GetNode().AddComponent<Stage::AudioSource>();
    source->PlayOneShot(clip);
}

}  // namespace Quorlin::Game
