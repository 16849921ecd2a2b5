#pragma once

#include "devtools/hacks/testmachine/StateTM.h"
#include "stage/tween/Tween.h"

/// The test machine's ten states. Each handles the reports of its row in the machine's table and
/// leaves every other report to the base, which logs it as an incorrect action.
namespace Quorlin::Game::TestMachine::State {

#define LUMORA_TM_STATE_NAME(Type) \
    std::string_view Name() const override { return #Type; }

/// The quest window is asked for: its ready report presses the second row (the first real quest).
class WindowQuestOpenState : public StateTM {
public:
    LUMORA_TM_STATE_NAME(WindowQuestOpenState)
    void TryBuyQuest() override;
    /// The last-level window: no quest is left, the machine stops here.
    void CompletedTM() override;
    void Dispose() override;

private:
    Core::Ref<Stage::Node> _questItem;
    Core::Ref<Stage::Node> _quests;
};

/// Waits for the main screen: presses the quest button at once.
class WindowQuestCloseState : public StateTM {
public:
    LUMORA_TM_STATE_NAME(WindowQuestCloseState)
    void OpenWindowQuest() override;
};

/// A quest row was pressed: the quest's story follows.
class QuestBoughtState : public StateTM {
public:
    LUMORA_TM_STATE_NAME(QuestBoughtState)
    void OpenWindowQuest() override;
    void Dialog() override;
    void SelectSkin() override;
    void Tutorial(int trigger) override;
    void EndChapter() override;
    void DownloadBundles() override;
};

/// A skins panel has shown; the first skin is accepted a second later.
class SelectSkinState : public StateTM {
public:
    LUMORA_TM_STATE_NAME(SelectSkinState)
    void OpenWindowQuest() override;
    void Dialog() override;
    void Tutorial(int trigger) override;
    void EndChapter() override;
    void Dispose() override;

private:
    /// The selection panel's button, then the selection-end panel's a second later.
    Stage::Sequence _sequenceTutor;
};

/// A conversation runs: every phrase presses the curtain's next button.
class DialogState : public StateTM {
public:
    LUMORA_TM_STATE_NAME(DialogState)
    void OpenWindowQuest() override;
    void Dialog() override;
    void Tutorial(int trigger) override;
    void EndChapter() override;
};

/// Stopped, or out of quests: the next main screen starts the loop anew.
class StopTransitionState : public StateTM {
public:
    LUMORA_TM_STATE_NAME(StopTransitionState)
    void OpenWindowQuest() override;
};

/// A chapter's reward overlay was tapped; the unpacked present is tapped away.
class EndChapterState : public StateTM {
public:
    LUMORA_TM_STATE_NAME(EndChapterState)
    void TryTakeReward() override;
    void Tutorial(int trigger) override;
};

/// A tutorial step plays; its end presses the quest button a second later.
class TutorialState : public StateTM {
public:
    LUMORA_TM_STATE_NAME(TutorialState)
    void OpenWindowQuest() override;
    void Tutorial(int trigger) override;
};

/// The reward has been taken.
class TakeRewardState : public StateTM {
public:
    LUMORA_TM_STATE_NAME(TakeRewardState)
    void OpenWindowQuest() override;
    void Dialog() override;
    void Tutorial(int trigger) override;
};

/// A quest waits for its bundles; once they are in, the same row is pressed again.
class DownloadBundlesState : public StateTM {
public:
    LUMORA_TM_STATE_NAME(DownloadBundlesState)
    void DownloadBundlesCompleted() override;
    void Dispose() override;

private:
    Core::Ref<Stage::Node> _bundlesDownloadWindow;
};

#undef LUMORA_TM_STATE_NAME

}  // namespace Quorlin::Game::TestMachine::State
