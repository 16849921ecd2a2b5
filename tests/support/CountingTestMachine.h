#pragma once

#include <vector>

#include "framework/log/TestMachineQuestWidget.h"

namespace Quorlin::Game::Testing {

/// The developer test machine as the game sees it: it counts each notice it is given. `Run`
/// makes it the running one until the guard goes.
class CountingTestMachine : public Core::TestMachineQuestWidget::IContext {
public:
    void OpenWindowQuest() override { ++openWindowQuest; }
    void TryBuyQuest() override { ++tryBuyQuest; }
    void DownloadBundlesCompleted() override { ++downloadBundlesCompleted; }
    void CompletedTM() override { ++completedTM; }
    void DownloadBundles() override { ++downloadBundles; }
    void SelectSkin() override { ++selectSkin; }
    void Dialog() override { ++dialog; }
    void EndChapter() override { ++endChapter; }
    void TryTakeReward() override { ++tryTakeReward; }
    void Tutorial(int triggerType) override { tutorialTriggers.push_back(triggerType); }

    int openWindowQuest = 0;
    int tryBuyQuest = 0;
    int downloadBundlesCompleted = 0;
    int completedTM = 0;
    int downloadBundles = 0;
    int selectSkin = 0;
    int dialog = 0;
    int endChapter = 0;
    int tryTakeReward = 0;
    std::vector<int> tutorialTriggers;

    /// Clears the running test machine when it goes, so that no test leaves one behind.
    struct Running {
        Running() = default;
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        ~Running() { Core::TestMachineQuestWidget::SetContext(nullptr); }
    };
    static Core::Shared<CountingTestMachine> Run() {
        auto machine = Core::MakeShared<CountingTestMachine>();
        Core::TestMachineQuestWidget::SetContext(machine);
        return machine;
    }
};

}  // namespace Quorlin::Game::Testing
