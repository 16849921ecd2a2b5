/*
 * Connects a window to its frame and to the transition that moves it in and out.
 * HideUntilStartsShowing makes the window transparent, AnimateShow starts the motion, and
 * SetVisibleOnShow restores full alpha when that motion begins. Both animations report through the
 * onDone they are given first and then through the window's own completion hook, also when no
 * transition exists. Methods that may run before OnCreated call Resolve themselves, so the frame
 * and transition are looked up on demand.
 */
#include "ui/windows/Window.h"

#include "framework/Debug.h"
#include "library/core/LocaleLibrary.h"
#include "stage/audio/Audio.h"
#include "stage/audio/AudioSource.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/tween/Tweens.h"
#include "ui/panels/UiTransition.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(Window);

namespace {
constexpr std::string_view kShowState = "Show";
constexpr std::string_view kHideState = "Hide";
}  // namespace

void Window::Bind(Core::Fields& fields) {
    BaseWindow::Bind(fields);
    FIELDS(fields, _windowDummy, _contentTransition);
}

// The lookup comes before the base hook, so anything the base does there already finds the frame
// and transition.
void Window::OnCreated() {
    Resolve();
    BaseWindow::OnCreated();
}

// Fills only references that are still empty, so a bound one is kept and repeated calls change
// nothing. When a component is not there yet, the next call looks again.
void Window::Resolve() {
    // The kit's frame carries both on the window's own node; a template may name others.
    if (!_windowDummy) _windowDummy = GetNode().GetComponent<WindowDummy>();
    if (!_contentTransition) _contentTransition = GetNode().GetComponent<UiTransition>();
}

// Without a library the shared empty texts are returned and nothing is cached, so a later call
// tries again. Once found, the locale is held by the window, which keeps the returned reference
// valid even if the library moves on to another one.
const LocaleLibData::WindowsLocale& Window::Locale() {
    if (!_windowLocale)
        if (auto library = LocaleLibrary::Instance()) _windowLocale = library->Locale();
    static const LocaleLibData::WindowsLocale none;
    return _windowLocale ? _windowLocale->windows : none;
}

// Does nothing on a window without a frame or a title label.
void Window::SetTitle(const std::string& text) {
    Resolve();
    if (_windowDummy && _windowDummy->title) _windowDummy->title->SetText(text);
}

void Window::PrepareContent() {
    AttachListeners();
    BaseWindow::PrepareContent();
}

void Window::AttachListeners() {
    Resolve();
    if (_windowDummy && _windowDummy->closeButton)
        _windowDummy->closeButton->AddClickListener(this, &Window::OnCloseClick);
}

// There is no Resolve here: a listener can only have been added to the frame already held in
// _windowDummy.
void Window::DetachListeners() {
    if (_windowDummy && _windowDummy->closeButton)
        _windowDummy->closeButton->RemoveClickListener(this, &Window::OnCloseClick);
}

void Window::OnCloseClick(Core::Ref<BaseButton> /*button*/) { OnCloseTriggered(); }

// Uses alpha and leaves the node's active state alone. The group is added when the node has none,
// and the transition's start callback brings the alpha back to 1.
void Window::HideUntilStartsShowing() {
    Resolve();
    auto group = GetNode().GetComponent<Stage::CanvasGroup>();
    if (!group) group = GetNode().AddComponent<Stage::CanvasGroup>();
    group->SetAlpha(0);
    if (_contentTransition)
        _contentTransition->OnStartShowing = Core::Callback<void()>(this, &Window::SetVisibleOnShow);
}

// Works once per hiding: the callback is dropped, so a later start of the transition does not
// touch the alpha until HideUntilStartsShowing sets it again.
void Window::SetVisibleOnShow() {
    if (_contentTransition) _contentTransition->OnStartShowing.Reset();
    if (auto group = GetNode().GetComponent<Stage::CanvasGroup>()) group->SetAlpha(1);
}

void Window::AnimateShow(Core::Callback<void()> onDone) {
    Resolve();
    if (!_contentTransition) {
        // Without motion the window would stay Opening for ever: it is shown at once instead.
        Core::Debug::LogError("Content transition component not attach to gameobject " + Name());
        SetVisibleOnShow();
        onDone();
        OnCompleteShowing();
        return;
    }
    // A canvas window is placed by its rectangle; a plain node goes back to where it was made.
    if (!GetNode().GetComponent<Stage::RectTransform>()) GetNode().SetLocalPosition(EndPosition());
    GetNode().SetLocalScale({1, 1, 1});
    // Set before Show is called, so a transition that finishes within that call still reports its
    // end.
    _contentTransition->OnCompleteShowing = Core::Callback<void()>(this, [this, onDone] {
        if (_contentTransition) _contentTransition->OnCompleteShowing.Reset();
        onDone();
        OnCompleteShowing();
    });
    if (_windowDummy) PlaySound(_windowDummy->openSound);
    _contentTransition->Show(kShowState);
}

// Without a transition both completions are still reported, so a close that waits for the hide can
// go on.
void Window::AnimateHide(Core::Callback<void()> onDone) {
    Resolve();
    if (!_contentTransition) {
        Core::Debug::LogError("Content transition component not attach to gameobject " + Name());
        onDone();
        OnCompleteHiding();
        return;
    }
    _contentTransition->OnCompleteHiding = Core::Callback<void()>(this, [this, onDone] {
        if (_contentTransition) _contentTransition->OnCompleteHiding.Reset();
        onDone();
        OnCompleteHiding();
    });
    if (_windowDummy) PlaySound(_windowDummy->closeSound);
    _contentTransition->Hide(kHideState);
}

// An empty name or an unknown clip is silent. The audio source is added only once there is a clip
// to play, so windows without sounds get none.
void Window::PlaySound(const std::string& name) {
    if (name.empty()) return;
    auto clip = Stage::Audio::FindClip(name);
    if (!clip) return;
    auto source = GetNode().GetComponent<Stage::AudioSource>();
    if (!source) source = GetNode().AddComponent<Stage::AudioSource>();
    source->PlayOneShot(clip);
}

// Tweens aimed at the node end before the base clears the window, so none goes on moving it during
// the cleanup.
void Window::ClearOnDestroy(bool restart) {
    Stage::Tweens::KillTarget(GetNode());
    BaseWindow::ClearOnDestroy(restart);
}

// The button's type decides: a SimpleTextButton takes the text itself, and the search for a label
// below the node is left to other buttons. A null button or one without a label is ignored.
void SetButtonLabel(const Core::Ref<BaseButton>& button, const std::string& text) {
    if (!button) return;
    if (auto textButton = Core::RefCast<SimpleTextButton>(button)) {
        textButton->SetText(text);
        return;
    }
    if (auto label = button->GetNode().GetComponentInChildren<Stage::Text>(true)) label->SetText(text);
}

}  // namespace Quorlin::Game
