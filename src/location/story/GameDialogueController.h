#pragma once

#include <glm/vec2.hpp>

#include "location/story/DialogueController.h"

namespace Quorlin::Stage {
class Image;
class RawImage;
}  // namespace Quorlin::Stage

namespace Quorlin::Game {

class DialogCharacter;
class DialoguePhrasePanel;
class RenderHandler;

/// The conversation viewer ("common" and "remote" dialogues): up to two characters rendered
/// large on the left and right, the phrase panel with the speaker's name plate, one phrase a tap
/// on the curtain. Dialogue 12 also logs its first four phrases as start steps.
class GameDialogueController : public DialogueController {
    STAGE_COMPONENT(GameDialogueController)

public:
    /// The dialogue whose first phrases are logged as start steps.
    static constexpr int FIRST_DIALOGUE_ID = 12;
    static constexpr const char* BACKGROUND_SPRITE = "shared-bg";

    void Init() override;
    void Load(Core::Shared<DialogLibItem> dialogue, bool needClose) override;
    void Dispose() override;
    /// Also gives the character render back, as the hide animation does.
    void Close() override;

    void LoadBg();
    /// The texts of all phrases that are neither absent nor empty.
    int GetPhrasesAmount() const;
    /// The timeline signal that continuing is allowed.
    void OnAvailable_SkipCutscene();
    void SkipDialog();
    void TryLogFirstDialog(int phraseIndex);
    /// Shows the next-page arrow; authored timeline signals may call it.
    void CheckSkipFlag();
    /// The curtain's next tap (public for the curtain's event and tests).
    void TryContinueDialogue() override;

    Core::Ref<DialoguePhrasePanel> PhrasePanel() const { return _phrasePanel; }
    Core::Ref<DialogCharacter> LeftCharacter() const { return _leftCharacter; }
    Core::Ref<DialogCharacter> RightCharacter() const { return _rightCharacter; }

    void Bind(Core::Fields& fields) override;
    /// While shown: the render follows the layout, and a turned screen renders the characters
    /// again at the new size.
    void OnUpdate() override;

protected:
    void PrepareForActivation() override;
    void Clear() override;
    void AnimateShow(Core::Callback<void()> onDone) override;
    void AnimateHide(Core::Callback<void()> onDone) override;
    void NextDialogue() override;
    void LoadCharacters(Core::Callback<void()> onDone) override;
    void LoadPhrase() override;

private:
    void UpdateSlot(DialogCharacter& slot, bool isLeft, int speaker, const std::string& emotion, bool textSet);
    void TakeRender();
    void ReleaseRender();
    void UnsubscribeCurtain();

    Core::Ref<Stage::Image> _chapterBg;
    Core::Ref<DialogCharacter> _leftCharacter;
    Core::Ref<DialogCharacter> _rightCharacter;
    Core::Ref<Stage::RawImage> _characterProjection;
    Core::Ref<DialoguePhrasePanel> _phrasePanel;
    int _lastPhraseNpcId = 0;
    Core::Shared<RenderHandler> _renderHandler;
    glm::ivec2 _renderedScreen{0, 0};  ///< the screen size the render was taken at
    glm::vec2 _renderedArea{0, 0};     ///< the projection's size then (the canvas follows a turn late)
};

}  // namespace Quorlin::Game
