/*
 * Shows the phrase box of a dialogue: its appearance, the cross-fade between phrases, the
 * speaker's name plate and the next-page arrow. Three independent animations run here, for the
 * panel, the text and the tap hint, and each is killed or finished before it is restarted. Init
 * prepares the plates and the hint, Show and Hide frame the dialogue, and between them SetName,
 * ShowName and SetPhraseText change what it says.
 */
#include "location/story/DialoguePhrasePanel.h"

#include <utility>

#include "framework/Debug.h"
#include "framework/audio/GameAudioController.h"
#include "framework/log/TestMachineQuestWidget.h"
#include "framework/screen/ScreenUtil.h"
#include "library/core/LocaleLibData.h"
#include "library/core/LocaleLibrary.h"
#include "location/cutscenes/CutscenesController.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/RectTransform.h"
#include "stage/canvas/graphics/Image.h"
#include "stage/canvas/graphics/Text.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game {

STAGE_REGISTER(DialoguePhrasePanel);

namespace {

// Apart from the sound volume these are seconds from the start of Show or Hide. The arrow ends
// last at 0.45 + 0.2 = 0.65, which is kShowEnd, so a longer step needs a later kShowEnd or onDone
// is called before the panel has settled.
constexpr float kShowSoundVolume = 0.6f;
constexpr float kBackgroundShow = 0.5f;
constexpr float kPanelFadeInAt = 0.1f;
constexpr float kPanelFadeIn = 0.4f;
constexpr float kTextFadeInAt = 0.25f;
constexpr float kTextFadeIn = 0.35f;
constexpr float kArrowFadeInAt = 0.45f;
constexpr float kArrowFadeIn = 0.2f;
constexpr float kShowEnd = 0.65f;
constexpr float kBackgroundHide = 0.35f;
constexpr float kPanelFadeOutAt = 0.2f;
constexpr float kPanelFadeOut = 0.15f;
constexpr float kDescriptionShow = 0.5f;
constexpr float kDescriptionHide = 0.2f;

}  // namespace

void DialoguePhrasePanel::Bind(Core::Fields& fields) {
    Stage::Component::Bind(fields);
    FIELDS(fields, _txtBgTransform, _canvasGroup, _phraseText, _btnNextPageIcon, _description, _characterSideOffset,
           _otherSideOffset);
    _leftNamePanel.Bind(fields, "leftNameLabel", "leftNamePanel");
    _rightNamePanel.Bind(fields, "rightNameLabel", "rightNamePanel");
    METHODS(fields, OnShowAnimationComplete, OnHideAnimationComplete);
}

bool DialoguePhrasePanel::IsVertical() { return Core::ScreenUtil::IsVertical(); }

void DialoguePhrasePanel::Init() {
    _leftNamePanel.Init(*this, CharacterTransitionTime);
    _rightNamePanel.Init(*this, CharacterTransitionTime);
    auto library = LocaleLibrary::Instance();
    if (_description && library && library->Locale()) _description->SetText(library->Locale()->overlays.tap.tapSkip);
}

void DialoguePhrasePanel::Show(Core::Callback<void()> onDone) {
    Core::GameAudioController::PlaySound(*this, "default_click_v2", kShowSoundVolume);
    _animationSequence.Kill();
    _leftNamePanel.ResetPosition();
    _rightNamePanel.ResetPosition();
    // The parts are put in their hidden state before the sequence is built, so Show also works on
    // a panel left half shown or half hidden.
    if (_txtBgTransform) _txtBgTransform->SetLocalScale(glm::vec3(0.0f));
    if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
    if (_phraseText) _phraseText->SetAlpha(0.0f);
    if (_btnNextPageIcon) _btnNextPageIcon->SetAlpha(0.0f);
    _animationSequence = Stage::Sequence(this);
    if (_txtBgTransform)
        _animationSequence.Insert(0.0f, _txtBgTransform->DOScale(1.0f, kBackgroundShow).SetEase(Stage::Ease::OutBack));
    if (_canvasGroup) _animationSequence.Insert(kPanelFadeInAt, _canvasGroup->DOFade(1.0f, kPanelFadeIn));
    if (_phraseText) _animationSequence.Insert(kTextFadeInAt, _phraseText->DOFade(1.0f, kTextFadeIn));
    if (_btnNextPageIcon) _animationSequence.Insert(kArrowFadeInAt, _btnNextPageIcon->DOFade(1.0f, kArrowFadeIn));
    _animationSequence.InsertCallback(kShowEnd, [onDone] { onDone(); });
}

void DialoguePhrasePanel::Hide(Core::Callback<void()> onDone) {
    _animationSequence.Kill();
    _leftNamePanel.Hide();
    _rightNamePanel.Hide();
    _animationSequence = Stage::Sequence(this);
    if (_txtBgTransform)
        _animationSequence.Insert(0.0f, _txtBgTransform->DOScale(0.0f, kBackgroundHide).SetEase(Stage::Ease::InSine));
    if (_canvasGroup) _animationSequence.Insert(kPanelFadeOutAt, _canvasGroup->DOFade(0.0f, kPanelFadeOut));
    // The end follows the longer of the two animations; at present both take 0.35 seconds, since
    // 0.2 + 0.15 equals kBackgroundHide.
    _animationSequence.InsertCallback(std::max(kBackgroundHide, kPanelFadeOutAt + kPanelFadeOut),
                                      [onDone] { onDone(); });
    HideDescriptionPanel();
    _textSequence.Kill();
}

void DialoguePhrasePanel::SetPhraseText(const std::string& text) {
    // Finishes a change still under way, so that two sequences never fade the same text against
    // each other.
    CheckPhraseTextEnd();
    if (!_phraseText) return;
    _textSequence = Stage::Sequence(this)
                        .Append(_phraseText->DOFade(0.0f, TextFadeDuration))
                        .AppendCallback([this, text] { _phraseText->SetText(text); })
                        .Append(_phraseText->DOFade(1.0f, TextFadeDuration))
                        .OnComplete([this] {
                            // Emptied before the test machine is told, so a phrase it starts from
                            // there is not wiped by this line afterwards.
                            _textSequence = {};
                            if (auto& testMachine = Core::TestMachineQuestWidget::Context()) testMachine->Dialog();
                        });
}

// Finishes a running text change and returns true, or returns false when there was none. A caller
// can thus tell whether a tap only hurried the text along or may move on to the next phrase.
bool DialoguePhrasePanel::CheckPhraseTextEnd() {
    if (!_textSequence.IsActive() || _textSequence.IsComplete()) return false;
    // Taken out first: its completion may already start the next phrase's change.
    auto running = std::exchange(_textSequence, {});
    running.Complete(true);
    return true;
}

bool DialoguePhrasePanel::IsTextChanging() const { return _textSequence.IsActive() && !_textSequence.IsComplete(); }

const std::string& DialoguePhrasePanel::PhraseText() const {
    static const std::string empty;
    return _phraseText ? _phraseText->GetText() : empty;
}

// The side is mirrored outside vertical layout: there isLeft true gives the right plate, while in
// vertical layout it gives the left one. The orientation is read on each call, so SetName and
// ShowName reach the same plate only if it has not changed between them.
NamePanel& DialoguePhrasePanel::PlateFor(bool isLeft) {
    return IsVertical() != isLeft ? _rightNamePanel : _leftNamePanel;
}

void DialoguePhrasePanel::SetName(bool isLeft, const std::string& name) { PlateFor(isLeft).SetName(name); }

void DialoguePhrasePanel::ShowName(bool isLeft) {
    auto& shown = PlateFor(isLeft);
    // Compared by address, as PlateFor returns one of the two members and the other is the one to
    // hide.
    auto& other = &shown == &_leftNamePanel ? _rightNamePanel : _leftNamePanel;
    shown.Show();
    other.Hide();
    SetOffsets(isLeft);
}

// Narrows the box beside the character when the layout is not vertical: the speaker's side gets
// _characterSideOffset and the far side _otherSideOffset. In vertical layout both are 0 and the
// box takes the full width between its anchors.
void DialoguePhrasePanel::SetOffsets(bool isLeft) {
    auto rect = GetNode().GetComponent<Stage::RectTransform>();
    if (!rect) return;
    float left = 0.0f;
    float right = 0.0f;
    if (!IsVertical()) {
        left = isLeft ? _characterSideOffset : _otherSideOffset;
        right = isLeft ? _otherSideOffset : _characterSideOffset;
    }
    rect->SetOffsetMin({left, rect->OffsetMin().y});
    // Offsets of the right edge count to the right, so the inset is negated: 200 moves the edge
    // 200 units inwards. The vertical part is kept as it is.
    rect->SetOffsetMax({-right, rect->OffsetMax().y});
}

void DialoguePhrasePanel::ShowNextPageBtn() {
    if (!_btnNextPageIcon) {
        Core::Debug::LogError("DialoguePhrasePanel: _btnNextPageIcon is null");
        return;
    }
    _btnNextPageIcon->GetNode().SetActive(true);
    // This static flag belongs to CutscenesController and is switched together with the arrow, so
    // showing or hiding the arrow also decides whether a skip is available there.
    CutscenesController::IsSkipAvailable = true;
}

void DialoguePhrasePanel::HideNextPageBtn() {
    if (_btnNextPageIcon) _btnNextPageIcon->GetNode().SetActive(false);
    CutscenesController::IsSkipAvailable = false;
}

void DialoguePhrasePanel::ShowDescriptionPanel() {
    if (!_description) return;
    _descriptionTween.Kill();
    auto& node = _description->GetNode();
    node.SetLocalScale(glm::vec3(0.0f));
    _descriptionTween = node.DOScale(1.0f, kDescriptionShow).SetEase(Stage::Ease::OutBack);
}

void DialoguePhrasePanel::HideDescriptionPanel() {
    if (!_description) return;
    _descriptionTween.Kill();
    _descriptionTween = _description->GetNode().DOScale(0.0f, kDescriptionHide);
}

// Stops the three animations where they stand and empties the text. The text change is killed
// here, unlike in CheckPhraseTextEnd, which completes it.
void DialoguePhrasePanel::Clear() {
    _textSequence.Kill();
    _animationSequence.Kill();
    _descriptionTween.Kill();
    _textSequence = {};
    if (_phraseText) _phraseText->SetText({});
}

}  // namespace Quorlin::Game
