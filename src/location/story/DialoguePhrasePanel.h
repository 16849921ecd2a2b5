#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Event.h"
#include "location/story/NamePanel.h"
#include "stage/scene/Component.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Stage {
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

/// The conversation's phrase panel: the phrase text that fades from one phrase to the next, the
/// speaker's name plate on the speaker's side, the next-page arrow that allows the next tap, and
/// the hint under the last phrase.
class DialoguePhrasePanel : public Stage::Component {
    STAGE_COMPONENT(DialoguePhrasePanel)

public:
    /// Seconds of a name plate's transition.
    static constexpr float CharacterTransitionTime = 0.3f;
    static constexpr float TextFadeDuration = 0.15f;

    Core::Event<> OnShow;
    Core::Event<> OnHide;

    void Init();
    void Show(Core::Callback<void()> onDone);
    void Hide(Core::Callback<void()> onDone);
    void SetPhraseText(const std::string& text);
    /// Finishes a running text change at once: true when one ran.
    bool CheckPhraseTextEnd();
    void SetName(bool isLeft, const std::string& name);
    void ShowName(bool isLeft);
    void SetOffsets(bool isLeft);
    void ShowNextPageBtn();
    void HideNextPageBtn();
    void ShowDescriptionPanel();
    void HideDescriptionPanel();
    void Clear();

    /// Called by authored animations at the end of the show and hide clips.
    void OnShowAnimationComplete() { OnShow.Raise(); }
    void OnHideAnimationComplete() { OnHide.Raise(); }

    const std::string& PhraseText() const;
    bool IsTextChanging() const;
    /// The plate that shows a speaker of that side: the right one when portrait XOR left.
    NamePanel& PlateFor(bool isLeft);

    void Bind(Core::Fields& fields) override;

private:
    static bool IsVertical();

    Core::Ref<Stage::Node> _txtBgTransform;
    Core::Ref<Stage::CanvasGroup> _canvasGroup;
    NamePanel _leftNamePanel;
    NamePanel _rightNamePanel;
    Core::Ref<Stage::Text> _phraseText;
    Core::Ref<Stage::Image> _btnNextPageIcon;
    Core::Ref<Stage::Text> _description;
    float _characterSideOffset = 0;
    float _otherSideOffset = 0;

    Stage::Sequence _textSequence;
    Stage::Sequence _animationSequence;
    Stage::Tween _descriptionTween;
};

}  // namespace Quorlin::Game
