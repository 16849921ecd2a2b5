/*
 * Fades a dimming image in and out over the interface, with its holes drawn once into a mask
 * texture. Show repaints the mask whatever the state, then starts, continues or skips the fade;
 * TryHide fades back, and the texture is released when that ends. Each fade starts from the
 * image's present alpha, so reversing halfway neither jumps nor takes the full duration. One
 * tween, one state and one pending callback serve both directions, and a new fade kills the
 * previous tween first.
 */
#include "tutorial/tools/TutorialHider.h"

#include <algorithm>
#include <cmath>

#include "framework/app/AppContent.h"
#include "framework/tween/DebugTweenShortcutExtensions.h"
#include "stage/canvas/Canvas.h"
#include "stage/canvas/CanvasScaler.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/render/Camera.h"
#include "stage/render/Renderer.h"
#include "stage/render/textures/RenderTexture.h"
#include "stage/scene/Node.h"
#include "stage/templates/Templates.h"

namespace Quorlin::Game {

using D = Core::DebugTweenShortcutExtensions;

namespace {

/// Seconds per unit of alpha, so that a fade over the whole range takes its full duration.
constexpr float kFadeInRate = TutorialHider::MAX_ALPHA / TutorialHider::FULL_FADE_IN_DURATION;
// Alpha lost per second: 0.7 / 0.1 = 7, twice the fade-in's 0.7 / 0.2 = 3.5. A fade's duration is
// the alpha still to cover divided by its rate.
constexpr float kFadeOutRate = TutorialHider::MAX_ALPHA / TutorialHider::FULL_FADE_OUT_DURATION;

/// A camera writes a texture's rows from the bottom up; the raw image reads them the other way.
constexpr Stage::Rect kCameraTextureUv{0, 1, 1, -1};

// Hole rectangles are applied unchanged on the mask canvas, so it must scale like the interface
// canvas; with different settings the holes would be drawn away from their targets. When either
// scaler is absent the mask canvas keeps its own settings.
void CopyScaler(const Core::Ref<Stage::Canvas>& from, Stage::Node& to) {
    auto target = to.GetComponent<Stage::CanvasScaler>();
    auto source = from ? from->GetNode().GetComponent<Stage::CanvasScaler>() : Core::Ref<Stage::CanvasScaler>();
    if (!target || !source) return;
    target->SetReferenceResolution(source->ReferenceResolution());
    target->SetMatchWidthOrHeight(source->MatchWidthOrHeight());
    target->SetFollowOrientation(source->FollowOrientation());
}

void PlaceHole(Stage::Node& node, const TutorialHiderHole& hole) {
    const auto& r = hole.CanvasRect;
    if (auto rect = node.GetComponent<Stage::RectTransform>()) {
        rect->SetAnchoredPosition({r.x, r.y});
        rect->SetSizeDelta({std::abs(r.width), r.height});
    }
    // The size is made positive above, so the mirroring goes into the scale: width -120 becomes
    // size 120 with an x scale of -1.
    node.SetLocalScale({r.width < 0 ? -1.0f : 1.0f, 1.0f, 1.0f});
    if (auto image = node.GetComponent<Stage::Image>()) {
        image->SetSprite(hole.MaskSprite);
        image->SetType(hole.IsSliced ? Stage::Image::Type::Sliced : Stage::Image::Type::Simple);
    }
}

}  // namespace

TutorialHider::TutorialHider(Core::Ref<Stage::Node> dimmingObject) : _go(std::move(dimmingObject)) {
    if (_go) _image = _go->GetComponent<Stage::RawImage>();
    if (_go) _go->SetActive(false);
    if (_image) {
        _image->SetAlpha(0);
        _image->SetUvRect(kCameraTextureUv);
    }
    _currentState = State::Inactive;
}

TutorialHider::~TutorialHider() {
    // The tween's completion handler holds a bare `this`, so the tween must not outlive the
    // object.
    _fadeTween.Kill();
    _renderTexture.Reset();
}

float TutorialHider::CurrentAlpha() const { return _image ? _image->Alpha() : 0.0f; }

void TutorialHider::Show(const std::vector<TutorialHiderHole>& holes, Core::Callback<void()> onDone) {
    // Done before the state is looked at: new holes appear even when the dimming is already in and
    // no fade follows.
    RepaintMask(holes);
    switch (_currentState) {
        case State::Active:
            _onShowDone.Reset();
            if (onDone) onDone();
            return;
        case State::FadeIn:
            // The running fade goes on and calls the newest callback only.
            _onShowDone = std::move(onDone);
            return;
        case State::Inactive:
        case State::FadeOut:
            _onShowDone = std::move(onDone);
            FadeIn();
            return;
    }
}

void TutorialHider::Repaint(const std::vector<TutorialHiderHole>& holes) {
    if (IsShowingOrShown()) RepaintMask(holes);
}

void TutorialHider::FadeIn() {
    _currentState = State::FadeIn;
    if (_go) _go->SetActive(true);
    _fadeTween.Kill();
    // From alpha 0.35 this is (0.7 - 0.35) / 3.5 = 0.1 s, half the full fade. The max keeps an
    // alpha above MAX_ALPHA from giving a negative time.
    const float duration = std::max(0.0f, MAX_ALPHA - CurrentAlpha()) / kFadeInRate;
    _fadeTween = D::DOFadeDbg(Core::Ref<Stage::Graphic>(_image), "TutorialHider::Show", MAX_ALPHA, duration)
                     .SetEase(Stage::Ease::Linear)
                     .OnComplete([this] { OnFadeInDone(); });
}

void TutorialHider::OnFadeInDone() {
    _fadeTween = {};
    _currentState = State::Active;
    // Moved out and cleared before the call, because the callback may call Show or TryHide, which
    // write the same member and branch on the state set above.
    auto onDone = std::move(_onShowDone);
    _onShowDone.Reset();
    if (onDone) onDone();
}

void TutorialHider::TryHide() {
    if (_currentState == State::Inactive || _currentState == State::FadeOut) return;
    _currentState = State::FadeOut;
    _fadeTween.Kill();
    // A show cut short does not report: its callback is dropped here, not run.
    _onShowDone.Reset();
    // From alpha 0.35 this is 0.35 / 7 = 0.05 s.
    const float duration = std::max(0.0f, CurrentAlpha()) / kFadeOutRate;
    _fadeTween = D::DOFadeDbg(Core::Ref<Stage::Graphic>(_image), "TutorialHider::TryHide", 0.0f, duration)
                     .SetEase(Stage::Ease::Linear)
                     .OnComplete([this] { OnFadeOutDone(); });
}

void TutorialHider::OnFadeOutDone() {
    _fadeTween = {};
    _currentState = State::Inactive;
    if (_go) _go->SetActive(false);
    // Waits for the end of the fade, since the image still shows the mask while it fades out.
    ReleaseMaskTexture();
}

void TutorialHider::Dispose() {
    _fadeTween.Kill();
    _fadeTween = {};
    if (_image) _image->SetAlpha(0);
    _currentState = State::Inactive;
    ReleaseMaskTexture();
    if (_image) _image->SetTexture({});
    if (_go) _go->SetActive(false);
    // Dropped after the steps above, which still need the node and the image.
    _go = {};
    _image = {};
    _onShowDone.Reset();
}

void TutorialHider::ReleaseMaskTexture() {
    if (!_renderTexture) return;
    // The image lets go of the texture before its memory is released; a different texture set on
    // it is left alone.
    if (_image && _image->GetTexture().Get() == _renderTexture.Get()) _image->SetTexture({});
    _renderTexture->ReleaseMemory();
    _renderTexture.Reset();
}

void TutorialHider::RepaintMask(const std::vector<TutorialHiderHole>& holes) {
    ReleaseMaskTexture();
    auto* content = Core::AppContent::Instance();
    const glm::vec2 screen = Stage::ScreenMetrics::Size();
    const int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
    // Without a whole pixel in either direction there is nothing to draw into, and the image stays
    // without a mask, the old one being released already.
    if (width <= 0 || height <= 0) return;
    _renderTexture = Stage::RenderTexture::Create(width, height, "TutorialHider");
    if (content && content->Tutorial.MaskCanvas && content->Tutorial.MaskCamera) {
        auto& refs = content->Tutorial;
        Stage::Node& maskCanvas = *refs.MaskCanvas;
        CopyScaler(content->UiCanvas, maskCanvas);
        maskCanvas.SetActive(true);
        // Holes go under the canvas's first child when it has one, otherwise under the canvas
        // itself. The children of that root are all destroyed after drawing, so nothing permanent
        // can live there.
        auto holesRoot = maskCanvas.ChildCount() > 0 ? maskCanvas.Child(0) : refs.MaskCanvas;
        for (const auto& hole : holes) {
            auto node = Stage::Templates::Instantiate(refs.MaskImagePrefab, holesRoot);
            if (!node) continue;
            node->SetLayer(maskCanvas.Layer(), true);
            PlaceHole(*node, hole);
        }
        // The canvas has to be active and hold its holes before the frame is prepared and the
        // camera rendered. Afterwards the camera's target is cleared and the canvas switched off,
        // so the mask costs nothing until the next repaint.
        Stage::Canvas::PrepareFrame();
        Stage::Camera& camera = *refs.MaskCamera;
        camera.SetTargetTexture(_renderTexture);
        Stage::Renderer::Instance().RenderCamera(camera);
        camera.SetTargetTexture({});
        maskCanvas.SetActive(false);
        const auto drawn = holesRoot->Children();
        // Destroying a node can change the child list, so the loop runs over a copy.
        std::vector<Core::Ref<Stage::Node>> made(drawn.begin(), drawn.end());
        for (auto& node : made)
            if (node) node->Destroy();
    }
    if (_image) _image->SetTexture(_renderTexture);
}

}  // namespace Quorlin::Game
