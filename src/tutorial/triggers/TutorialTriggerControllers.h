#pragma once

#include <optional>
#include <string>
#include <vector>

#include "library/records/tutorial/TutorialStepLibItem.h"
#include "ui/screens/MainScreenType.h"

namespace Quorlin::Game {

/// Decides for one step record whether the record's trigger may start it now. Made for every
/// record when the tutorial initialises; parses the record's parameter string once.
class TutorialTriggerController : public ITutorialTriggerController {
public:
    /// Throws "trigger params parsing error!" for a string the trigger cannot read.
    virtual void Init(const std::string& triggerParams) = 0;
    virtual bool TestActivationAllowed() = 0;
};

/// The trigger of a record that nothing starts.
class NoneTriggerController : public TutorialTriggerController {
public:
    void Init(const std::string&) override {}
    bool TestActivationAllowed() override { return false; }
};

/// The next step of a chain: allowed right after the step with the given id finished.
class TutorialStepFinishedTriggerController : public TutorialTriggerController {
public:
    void Init(const std::string& triggerParams) override;
    bool TestActivationAllowed() override;

private:
    int _finishedStepId = 0;
};

/// Allowed while the level with the given library id is the one being played.
class Match3UsualLevelStartedTriggerController : public TutorialTriggerController {
public:
    void Init(const std::string& triggerParams) override;
    bool TestActivationAllowed() override;

private:
    int _levelNum = 0;
};

/// Allowed on some main screens when the player's quests are in a given state. Which positions of
/// the semicolon-separated parameter string feed which test is given at construction; a position
/// of -1 is not used, and an id of 0 switches its test off.
class MainSceneEnteredWithQuestStatusTriggerController : public TutorialTriggerController {
public:
    struct Positions {
        int currentQuest = -1;
        int completedQuest = -1;
        int canPayQuest = -1;
        int canNotPayQuest = -1;
        int tutorialOpenStep = -1;
    };

    MainSceneEnteredWithQuestStatusTriggerController(std::vector<MainScreenType> supportedMainSceneTypes,
                                                     Positions positions);

    void Init(const std::string& triggerParams) override;
    bool TestActivationAllowed() override;

private:
    bool IsOnSupportedScreen() const;

    std::vector<MainScreenType> _supportedMainSceneTypes;
    int _currentQuestIdIdx;
    int _completedQuestIdIdx;
    int _canPayQuestIdIdx;
    int _canNotPayQuestIdIdx;
    int _tutorialOpenStepIdIdx;
    int _currentQuestId = 0;
    int _completedQuestId = 0;
    int _canPayQuestId = 0;
    int _canNotPayQuestId = 0;
    int _tutorialOpenStepId = 0;
};

/// Answers once per loading run, at the first offer on a main screen: whether the current quest
/// chapter's character lives in another location than the character the player is with.
class MainSceneEnteredWithCurrentLocationIsNotMatchingCurrentQuestsTriggerController
    : public TutorialTriggerController {
public:
    void Init(const std::string&) override {}
    bool TestActivationAllowed() override;

private:
    bool _currentSceneWasMatchedInThisSession = false;
};

/// Makes the trigger controller of a step record; wired into the library's records by the app.
class TutorialTriggerControllerFactory : public ITutorialTriggerFactory {
public:
    /// Throws std::out_of_range naming "trigger" for a type outside the table (3 included).
    static Core::Shared<TutorialTriggerController> Create(const TutorialStepLibItem::Trigger& trigger);

    Core::Shared<ITutorialTriggerController> CreateController(const TutorialStepLibItem::Trigger& trigger) override {
        return Create(trigger);
    }
};

/// The main screen shown now, or none (a level, the loading screen).
std::optional<MainScreenType> CurrentMainScreenType();

}  // namespace Quorlin::Game
