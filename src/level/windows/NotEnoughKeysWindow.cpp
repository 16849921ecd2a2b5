/*
 * Load writes the texts and shrinks the slides and arrows to nothing; once the window has finished
 * showing, OnCompleteShowing builds the sequence that pops them in. Closing stops that sequence
 * and hands control to the caller's callback.
 */
#include "level/windows/NotEnoughKeysWindow.h"

#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "shell/hud/GameUIController.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "ui/widgets/buttons/SimpleTextButton.h"

namespace Quorlin::Game {

STAGE_REGISTER(NotEnoughKeysWindow);

using D = Core::DebugTweenShortcutExtensions;

namespace {
constexpr float kSlideOvershoot = 1.05f;
constexpr const char* kPlaySource = "NotEnoughKeysWindow : OnPlayClick";
}  // namespace

void NotEnoughKeysWindow::Bind(Core::Fields& fields) {
    Window::Bind(fields);
    FIELDS(fields, _description1, _description2, _description3, _playButton, _slides, _arrows);
}

void NotEnoughKeysWindow::Load(Core::Callback<void()> onDone) {
    _onDone = std::move(onDone);
    const auto& texts = Locale().notEnoughKeys;
    SetTitle(texts.title);
    if (_description1) _description1->SetText(texts.description_1);
    if (_description2) _description2->SetText(texts.description_2);
    if (_description3) _description3->SetText(texts.description_3);
    if (_playButton) _playButton->SetText(texts.playButton);
    // Zero scale hides the nodes while the window itself is still appearing.
    for (const auto* list : {&_slides, &_arrows})
        for (const auto& node : *list)
            if (node) node->SetLocalScale(glm::vec3(0.0f));
    // Removing first keeps one subscription when Load runs again before a close.
    OnClosed.Remove(this, &NotEnoughKeysWindow::OnClosedWindow);
    OnClosed.Add(this, &NotEnoughKeysWindow::OnClosedWindow);
}

void NotEnoughKeysWindow::OnCompleteShowing() {
    // The three slides pop in one after the other, an arrow between each two.
    _sequence.Kill();
    _sequence = Stage::Sequence(this);
    // Each tween names the method and, from the second on, its place among the method's tweens.
    int tweens = 0;
    const auto info = [&tweens] {
        const std::string name = "NotEnoughKeysWindow::OnCompleteShowing";
        // The first call gives the plain name, the second the name with "(2)" appended, and so on
        // across slides and arrows alike.
        return ++tweens == 1 ? name : name + "(" + std::to_string(tweens) + ")";
    };
    for (std::size_t i = 0; i < _slides.size(); ++i) {
        const auto& slide = _slides[i];
        if (!slide) continue;
        // Slide 1 starts at 0.4 s, swells to 1.05 by 0.8 s and settles at 1 by 0.9 s, while slide
        // 2 is already growing. A null slide is skipped but its time slot stays empty, so the
        // others keep their timing.
        const float start = ANIM_DURATION * static_cast<float>(i);
        _sequence.Insert(start, D::DOScaleDbg(slide, info(), kSlideOvershoot, ANIM_DURATION));
        _sequence.Insert(start + ANIM_DURATION, D::DOScaleDbg(slide, info(), 1.0f, QUARTER_ANIM_DURATION));
    }
    for (std::size_t i = 0; i < _arrows.size(); ++i) {
        const auto& arrow = _arrows[i];
        if (!arrow) continue;
        // Arrow 0 starts at 0.4 s, together with slide 1, the one that follows it.
        _sequence.Insert(ANIM_DURATION * static_cast<float>(i + 1),
                         D::DOScaleDbg(arrow, info(), 1.0f, ANIM_DURATION).SetEase(Stage::Ease::OutBack));
    }
}

void NotEnoughKeysWindow::AttachListeners() {
    DetachListeners();
    Window::AttachListeners();
    if (_playButton) _playButton->AddClickListener(this, &NotEnoughKeysWindow::OnPlayClick);
}

void NotEnoughKeysWindow::DetachListeners() {
    Window::DetachListeners();
    if (_playButton) _playButton->RemoveClickListener(this, &NotEnoughKeysWindow::OnPlayClick);
}

void NotEnoughKeysWindow::OnPlayClick(Core::Ref<BaseButton> /*button*/) {
    // The listeners are off while the window closes and the level start is requested, so a click
    // in between cannot enter this handler again.
    DetachListeners();
    Close();
    if (auto hub = GameUIController::Instance()) hub->TryStartLevel(kPlaySource, true);
    AttachListeners();
}

void NotEnoughKeysWindow::OnClosedWindow(Core::Ref<BaseWindow> /*window*/) {
    OnClosed.Remove(this, &NotEnoughKeysWindow::OnClosedWindow);
    _sequence.Kill();
    if (auto onDone = std::exchange(_onDone, {})) onDone();
}

void NotEnoughKeysWindow::OnDestroy() {
    // Covers a window destroyed without closing, whose tweens would still hold its nodes as
    // targets.
    _sequence.Kill();
    Window::OnDestroy();
}

}  // namespace Quorlin::Game
