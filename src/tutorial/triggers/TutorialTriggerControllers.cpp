/*
 * Turns the trigger of a step record into a controller that says whether the step may start now.
 * The factory picks the class from the trigger type, hands the quest-status class its screens and
 * string positions, and calls Init, so a malformed parameter string fails at creation and not at
 * the first test. The tests keep no copy of the game's state: they ask the player, screen and
 * library singletons anew at each call and check for absent ones before use. The location-mismatch
 * controller is the one whose test changes its own state.
 */
#include "tutorial/triggers/TutorialTriggerControllers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "level/Match3Screen.h"
#include "library/records/characters/NpcLibItem.h"
#include "library/records/characters/NpcLibrary.h"
#include "library/records/level/LevelLibItem.h"
#include "library/records/story/QuestChapterLibItem.h"
#include "library/records/story/QuestLibItem.h"
#include "library/records/story/QuestLibrary.h"
#include "player/Player.h"
#include "player/controllers/PriceController.h"
#include "player/controllers/QuestController.h"
#include "player/controllers/TutorialController.h"
#include "shell/screens/ScreenManager.h"
#include "tutorial/TutorialController.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/IMainScreen.h"

namespace Quorlin::Game {

namespace {

constexpr const char* kParsingError = "trigger params parsing error!";

/// A decimal integer with an optional sign and white space around it; nothing else.
int ParseParam(std::string_view text) {
    // The cast is needed because std::isspace is undefined for a negative char, which a byte
    // outside ASCII can be.
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // One sign at most: a plus is taken off here, a minus is read by the number parser.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number parser reports success after reading 12 from "12x", so the end pointer is
    // compared as well. The plus test rejects "+-5", which would otherwise pass as -5, and a value
    // too large for int arrives here as an error. Emptiness is tested first, so that front() is
    // not called on the empty rest of a lone "+".
    if (text.empty() || (plus && text.front() == '-') || error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(kParsingError);
    return value;
}

// Cuts at each semicolon and keeps empty parts: "12;;7" gives three parts and an empty string
// gives one. The parts are views into the caller's text, so they must not outlive it.
std::vector<std::string_view> SplitParams(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto stop = text.find(';', start);
        parts.push_back(text.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start));
        if (stop == std::string_view::npos) return parts;
        start = stop + 1;
    }
}

// A negative index marks an unused position and yields 0, the id that switches a test off. An
// index past the last part throws, so a trigger that reads position 1 rejects "12", while surplus
// parts that no position reads go unnoticed. An empty part that is read throws too, so a test is
// switched off in the data with an explicit 0.
int ReadPosition(const std::vector<std::string_view>& parts, int index) {
    if (index < 0) return 0;
    if (index >= static_cast<int>(parts.size())) throw std::runtime_error(kParsingError);
    return ParseParam(parts[static_cast<std::size_t>(index)]);
}

bool IsStepClosed(int stepId) {
    auto player = Player::Instance();
    auto tutorial = player ? player->Tutorial() : nullptr;
    // Without a player or tutorial data the step counts as not closed, so the open-step test does
    // not hold a trigger back in that case.
    return tutorial && tutorial->IsStepClosed(stepId);
}

bool IsCurrentQuest(int questId) {
    auto player = Player::Instance();
    auto quests = player ? player->Quests() : nullptr;
    if (!quests) return false;
    for (const auto& quest : quests->CurrentQuests())
        if (quest.QuestId == questId) return true;
    return false;
}

/// Whether the player can pay the quest's price; no answer for a quest the library does not know,
/// so that neither price test passes for it.
std::optional<bool> CanPayQuest(int questId) {
    auto player = Player::Instance();
    auto price = player ? player->Price() : nullptr;
    auto library = QuestLibrary::Instance();
    auto quest = library ? library->GetItem(questId) : nullptr;
    // A missing player or price controller gives no answer either, which keeps "cannot pay" apart
    // from "cannot tell".
    if (!price || !quest) return std::nullopt;
    return price->CheckCanPayPrice(quest->GetPrice());
}

bool IsQuestComplete(int questId) {
    auto player = Player::Instance();
    auto quests = player ? player->Quests() : nullptr;
    return quests && quests->IsQuestComplete(questId);
}

}  // namespace

std::optional<MainScreenType> CurrentMainScreenType() {
    auto screens = ScreenManager::Instance();
    auto current = screens ? screens->CurrentScreen() : nullptr;
    // The cast is what tells main screens from the rest: a current screen that does not implement
    // IMainScreen ends up as an empty result, the same as no screen at all.
    auto* main = current ? dynamic_cast<IMainScreen*>(current.Get()) : nullptr;
    if (!main) return std::nullopt;
    return main->GetMainScreenType();
}

void TutorialStepFinishedTriggerController::Init(const std::string& triggerParams) {
    // The whole string is one id here, so a semicolon list is a parsing error.
    _finishedStepId = ParseParam(triggerParams);
}

bool TutorialStepFinishedTriggerController::TestActivationAllowed() {
    auto runner = Tutorial::TutorialController::Instance();
    const auto& last = runner ? runner->LastFinishedStep() : nullptr;
    // Only the latest finished step counts, so the trigger stops passing once the runner reports a
    // different one.
    return last && last->id == _finishedStepId;
}

void Match3UsualLevelStartedTriggerController::Init(const std::string& triggerParams) {
    _levelNum = ParseParam(triggerParams);
}

bool Match3UsualLevelStartedTriggerController::TestActivationAllowed() {
    auto screen = Match3Screen::Instance();
    auto level = screen ? screen->TargetLevelLibItem() : nullptr;
    return level && level->id == _levelNum;
}

MainSceneEnteredWithQuestStatusTriggerController::MainSceneEnteredWithQuestStatusTriggerController(
    std::vector<MainScreenType> supportedMainSceneTypes, Positions positions)
    : _supportedMainSceneTypes(std::move(supportedMainSceneTypes)),
      _currentQuestIdIdx(positions.currentQuest),
      _completedQuestIdIdx(positions.completedQuest),
      _canPayQuestIdIdx(positions.canPayQuest),
      _canNotPayQuestIdIdx(positions.canNotPayQuest),
      _tutorialOpenStepIdIdx(positions.tutorialOpenStep) {}

// Fills the ids from the positions fixed at construction. Two ids may share a position: when
// currentQuest and canPayQuest are both 0, the string "15" sets both to 15.
void MainSceneEnteredWithQuestStatusTriggerController::Init(const std::string& triggerParams) {
    const auto parts = SplitParams(triggerParams);
    _currentQuestId = ReadPosition(parts, _currentQuestIdIdx);
    _completedQuestId = ReadPosition(parts, _completedQuestIdIdx);
    _canPayQuestId = ReadPosition(parts, _canPayQuestIdIdx);
    _canNotPayQuestId = ReadPosition(parts, _canNotPayQuestIdIdx);
    _tutorialOpenStepId = ReadPosition(parts, _tutorialOpenStepIdIdx);
}

bool MainSceneEnteredWithQuestStatusTriggerController::IsOnSupportedScreen() const {
    const auto type = CurrentMainScreenType();
    // The optional is tested before it is read, so having no main screen simply counts as
    // unsupported.
    return type && std::find(_supportedMainSceneTypes.begin(), _supportedMainSceneTypes.end(), *type) !=
                       _supportedMainSceneTypes.end();
}

// Each switched-on test can only refuse, so all of them must hold together. With currentQuest at
// position 0 and tutorialOpenStep at 1, the string "15;4" needs a listed screen, step 4 not closed
// and quest 15 among the current ones. With all ids 0 the screen alone decides.
bool MainSceneEnteredWithQuestStatusTriggerController::TestActivationAllowed() {
    if (!IsOnSupportedScreen()) return false;
    if (_tutorialOpenStepId != 0 && IsStepClosed(_tutorialOpenStepId)) return false;
    if (_currentQuestId != 0 && !IsCurrentQuest(_currentQuestId)) return false;
    // The optional itself is compared with true, and with false in the next test, because an empty
    // one equals neither and so fails both. Used as a plain condition it would only say whether
    // there is an answer.
    if (_canPayQuestId != 0 && CanPayQuest(_canPayQuestId) != true) return false;
    if (_canNotPayQuestId != 0 && CanPayQuest(_canNotPayQuestId) != false) return false;
    if (_completedQuestId != 0 && !IsQuestComplete(_completedQuestId)) return false;
    return true;
}

bool MainSceneEnteredWithCurrentLocationIsNotMatchingCurrentQuestsTriggerController::TestActivationAllowed() {
    if (_currentSceneWasMatchedInThisSession) return false;
    if (!CurrentMainScreenType()) return false;
    // Set before the quest and character checks, so the first call on a main screen uses up the
    // single answer even when one of those checks then returns false. Calls made off the main
    // screens return earlier and leave the answer unspent. Nothing here resets the flag; a fresh
    // controller starts with it off.
    _currentSceneWasMatchedInThisSession = true;
    auto player = Player::Instance();
    auto quests = player ? player->Quests() : nullptr;
    const auto& chapter = quests ? quests->CurrentChapter() : nullptr;
    auto chapterNpc = chapter ? chapter->Npc() : nullptr;
    if (!chapterNpc) return false;
    auto npcs = NpcLibrary::Instance();
    // The player needs no null check at this point: a chapter character can only have been reached
    // through a player.
    auto currentNpc = npcs ? npcs->GetItem(player->CurrentNpcId) : nullptr;
    if (!currentNpc) return false;
    return chapterNpc->location != currentNpc->location;
}

Core::Shared<TutorialTriggerController> TutorialTriggerControllerFactory::Create(
    const TutorialStepLibItem::Trigger& trigger) {
    using Screens = std::vector<MainScreenType>;
    using Status = MainSceneEnteredWithQuestStatusTriggerController;
    // For the triggers that accept each of these three main screens; the narrower ones below list
    // theirs explicitly, so a further screen type has to be added to every list it belongs in.
    const Screens all{MainScreenType::Location, MainScreenType::Wardrobe, MainScreenType::Makeup};
    Core::Shared<TutorialTriggerController> controller;
    switch (trigger.Type()) {
        case TutorialTrigger::None:
            controller = Core::MakeShared<NoneTriggerController>();
            break;
        case TutorialTrigger::TutorialStepFinished:
            controller = Core::MakeShared<TutorialStepFinishedTriggerController>();
            break;
        case TutorialTrigger::Match3UsualLevelStarted:
            controller = Core::MakeShared<Match3UsualLevelStartedTriggerController>();
            break;
        case TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletable:
            // Positions left out of the braces keep their default of -1 and stay unused. Both
            // named ones are 0, so a single id names the quest that must be current and also
            // payable.
            controller = Core::MakeShared<Status>(all, Status::Positions{.currentQuest = 0, .canPayQuest = 0});
            break;
        case TutorialTrigger::MainSceneEnteredWithCurrentQuestNotCompletable:
            controller = Core::MakeShared<Status>(all, Status::Positions{.currentQuest = 0, .canNotPayQuest = 0});
            break;
        case TutorialTrigger::MainSceneEnteredWithCurrentQuestCompletableAndAnotherQuestCompleted:
            // For "15;9", quest 15 must be current and payable and quest 9 complete.
            controller = Core::MakeShared<Status>(
                all, Status::Positions{.currentQuest = 0, .completedQuest = 1, .canPayQuest = 0});
            break;
        case TutorialTrigger::NotHomeSceneEnteredWithCurrentQuestAndAnotherStepOpen:
            controller = Core::MakeShared<Status>(Screens{MainScreenType::Wardrobe, MainScreenType::Makeup},
                                                  Status::Positions{.currentQuest = 0, .tutorialOpenStep = 1});
            break;
        case TutorialTrigger::HomeSceneEnteredWithCurrentQuestAndAnotherStepOpen:
            controller = Core::MakeShared<Status>(Screens{MainScreenType::Location},
                                                  Status::Positions{.currentQuest = 0, .tutorialOpenStep = 1});
            break;
        case TutorialTrigger::NotWardrobeSceneEnteredWithCurrentQuestAndAnotherStepOpen:
            controller = Core::MakeShared<Status>(Screens{MainScreenType::Location, MainScreenType::Makeup},
                                                  Status::Positions{.currentQuest = 0, .tutorialOpenStep = 1});
            break;
        case TutorialTrigger::WardrobeSceneEnteredWithCurrentQuestAndAnotherStepOpen:
            controller = Core::MakeShared<Status>(Screens{MainScreenType::Wardrobe},
                                                  Status::Positions{.currentQuest = 0, .tutorialOpenStep = 1});
            break;
        case TutorialTrigger::WardrobeSceneEnteredWithCompletedQuestAndAnotherStepOpen:
            // The first id is a completed quest here and not a current one, so "9;4" means quest 9
            // complete and step 4 not closed.
            controller = Core::MakeShared<Status>(Screens{MainScreenType::Wardrobe},
                                                  Status::Positions{.completedQuest = 0, .tutorialOpenStep = 1});
            break;
        case TutorialTrigger::MakeupSceneEnteredWithCompletedQuestAndAnotherStepOpen:
            controller = Core::MakeShared<Status>(Screens{MainScreenType::Makeup},
                                                  Status::Positions{.completedQuest = 0, .tutorialOpenStep = 1});
            break;
        case TutorialTrigger::MainSceneEnteredWithCompletedQuest:
            controller = Core::MakeShared<Status>(all, Status::Positions{.completedQuest = 0});
            break;
        case TutorialTrigger::MainSceneEnteredWithCurrentLocationIsNotMatchingCurrentQuests:
            controller =
                Core::MakeShared<MainSceneEnteredWithCurrentLocationIsNotMatchingCurrentQuestsTriggerController>();
            break;
        default:
            throw std::out_of_range("trigger");
    }
    // Runs for each type after the switch, so a parsing error leaves Create as an exception and no
    // half-filled controller is returned. The kinds that take no parameters ignore the string.
    controller->Init(trigger.params);
    return controller;
}

}  // namespace Quorlin::Game
