/*
 * Stands in for a dialogue viewer whose loading is instant: it counts loads and shows, and each
 * tap moves on one phrase until the dialogue completes. Showing sets the active flag before the
 * base animation runs. Hiding clears it first but reports the end only after a delay, so there is
 * a span in which the viewer is inactive and its hide still pending.
 */
#pragma once

#include "library/records/story/DialogLibItem.h"
#include "location/story/DialogueController.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/tween/Tween.h"

namespace Quorlin::Game {

/// A viewer with one phrase a tap, whose hide takes a while (as the real ones animate).
class TestDialogueViewer : public DialogueController {
    STAGE_COMPONENT(TestDialogueViewer)

public:
    static constexpr float kHideSeconds = 0.3f;

    void Init() override {}
    void TryContinueDialogue() override { NextDialogue(); }
    void Tap() { TryContinueDialogue(); }
    int loads = 0;
    int shows = 0;

protected:
    void Clear() override {}
    void NextDialogue() override {
        if (!IsRunning()) return;
        // With three phrases, a tap at index 2 still moves on to 3, and the next one completes.
        if (_phraseIndex >= static_cast<int>(_dialogueLibItem->phrases.size())) return CompleteDialogue(false);
        ++_phraseIndex;
    }
    void LoadCharacters(Core::Callback<void()> onDone) override {
        ++loads;
        onDone();
    }
    void LoadPhrase() override {}
    void AnimateShow(Core::Callback<void()> onDone) override {
        ++shows;
        _isActive = true;
        DialogueController::AnimateShow(std::move(onDone));
    }
    void AnimateHide(Core::Callback<void()> onDone) override {
        _isActive = false;
        DialogueController::AnimateHide(Core::Callback<void()>(this, [this, onDone] {
            Stage::Tween::DelayedCall(
                this, kHideSeconds, [onDone] { onDone(); }, false);
        }));
    }
};

}  // namespace Quorlin::Game
