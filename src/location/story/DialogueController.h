#pragma once

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "stage/scene/Component.h"

namespace Quorlin::Game {

class BaseButton;
class DialogLibItem;
class SelectionEndPanel;

/// The base of the dialogue viewers: loading a dialogue, activation with its show animation, the
/// skip button with its confirmation and the skip cover, and the completion that hands the end
/// of the dialogue to the manager. Each dialogue ends exactly once, whatever taps, skips and
/// delayed calls arrive after its end.
class DialogueController : public Stage::Component {
public:
    /// Seconds between the skip cover and the skipped completion.
    static constexpr float SKIP_COMPLETE_DELAY = 1.0f;
    /// Seconds between the show animation's start and the first phrase.
    static constexpr float FIRST_PHRASE_DELAY = 0.05f;
    /// Seconds the skip cover stays at most.
    static constexpr float CUTSCENE_HIDER_AUTO_CLOSE = 5.0f;

    /// The dialogue ended: whether the viewer closed, and whether it was skipped.
    Core::Event<bool, bool> OnDialogueHide;

    virtual void Dispose();
    /// Starts a dialogue on this viewer.
    virtual void Load(Core::Shared<DialogLibItem> dialogue, bool needClose);
    virtual void Init() = 0;
    /// Clears and hides the viewer.
    void Deactivate();
    /// Ends the dialogue on the viewer at once, untold, and hides it: its requester has stopped.
    /// Delayed calls of the dialogue (its first phrase, a hide under way) find nothing to do.
    virtual void Close();
    /// Ends the current dialogue; nothing when it has already ended.
    void CompleteDialogue(bool skipped);

    // The skip paths.
    void OnSkipBtnClick();
    void ShowSkipAlert();
    void SkipBySkipper();
    void Skip();

    const Core::Shared<DialogLibItem>& DialogueLibItem() const { return _dialogueLibItem; }
    bool IsShown() const { return _isActive; }
    int PhraseIndex() const { return _phraseIndex; }
    /// Whether the current dialogue is still running (loaded and not yet completed).
    bool IsRunning() const { return _running; }

    void Bind(Core::Fields& fields) override;

protected:
    virtual void OnLoad() {}
    virtual void PrepareForActivation();
    virtual void Clear() = 0;
    virtual void AnimateShow(Core::Callback<void()> onDone);
    virtual void AnimateHide(Core::Callback<void()> onDone);
    virtual void TryContinueDialogue() = 0;
    virtual void NextDialogue() = 0;
    virtual void LoadCharacters(Core::Callback<void()> onDone) = 0;
    virtual void LoadPhrase() = 0;

    void Activate();
    /// The generation of the dialogue now running: a delayed call made for one dialogue checks it
    /// before it acts, so it never reaches the next one.
    unsigned Generation() const { return _generation; }

    Core::Ref<SelectionEndPanel> _skipButton;
    Core::Shared<DialogLibItem> _dialogueLibItem;
    bool _needClose = false;
    int _phraseIndex = 0;
    int _textIndex = 0;
    int _previousDialogueLibItemId = 0;
    bool _isActive = false;

private:
    void OnSkipButton(Core::Ref<BaseButton> button);
    void FirstPhrase(unsigned generation);
    void CompleteSkipped(unsigned generation);
    void RaiseHide(bool needClose, bool skipped);

    unsigned _generation = 0;
    bool _running = false;
    bool _hiding = false;
};

}  // namespace Quorlin::Game
