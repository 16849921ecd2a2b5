/*
 * Checks how trigger parameter strings are parsed when the factory creates a controller, and that
 * created triggers refuse to start while no main screen is current. Parse folds the outcome of one
 * creation into a string, so a single table can cover success, malformed parameters and unknown
 * types.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tutorial/triggers/TutorialTriggerControllers.h"

namespace Quorlin::Game::Testing {
namespace {

std::string Parse(int type, const std::string& params) {
    TutorialStepLibItem::Trigger trigger;
    trigger.typeId = type;
    trigger.params = params;
    try {
        TutorialTriggerControllerFactory::Create(trigger);
        return "ok";
    } catch (const std::out_of_range& error) {
        return std::string("range: ") + error.what();
    } catch (const std::exception& error) {
        return error.what();
    }
}

TEST(TutorialTriggersTest, ParameterStringsAreReadByTheirTypesPositions) {
    struct Case {
        int type;
        const char* params;
        const char* result;
    };
    // One sign and surrounding blanks are accepted, as in " -7 ", while "1.5" and an empty field
    // are errors where a type reads a number. Type 6 reads two positions, so "120;" fails on its
    // empty second field; type 10 ignores a third.
    const Case cases[] = {
        {0, "anything", "ok"},
        {1, "7", "ok"},
        {1, " -7 ", "ok"},
        {1, "+7", "ok"},
        {1, "+-7", "trigger params parsing error!"},
        {1, "-+7", "trigger params parsing error!"},
        {1, "+", "trigger params parsing error!"},
        {1, "x", "trigger params parsing error!"},
        {1, "", "trigger params parsing error!"},
        {2, "1", "ok"},
        {2, "1.5", "trigger params parsing error!"},
        {4, "120", "ok"},
        {4, "120;x", "ok"},  // position 1 is not used, so it is not read
        {4, "", "trigger params parsing error!"},
        {5, "120", "ok"},
        {6, "120;118", "ok"},
        {6, "120", "trigger params parsing error!"},
        {6, "120;", "trigger params parsing error!"},
        {7, "0;35", "ok"},
        {10, "120;35;extra", "ok"},
        {11, "118;35", "ok"},
        {11, "118", "trigger params parsing error!"},
        {12, "118;x", "trigger params parsing error!"},
        {13, "118", "ok"},
        {14, "", "ok"},
        {3, "1", "range: trigger"},
        {15, "1", "range: trigger"},
        {-1, "1", "range: trigger"},
    };
    for (const auto& c : cases) EXPECT_EQ(Parse(c.type, c.params), c.result) << c.type << " \"" << c.params << "\"";
}

TEST(TutorialTriggersTest, NothingStartsOffAMainScreen) {
    // No screen manager: no main screen is current, so no quest-status or location trigger allows
    // a start, and the location trigger keeps its one answer for the first main screen.
    for (int type : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
        TutorialStepLibItem::Trigger trigger;
        trigger.typeId = type;
        // "0;0" parses for one-field and two-field types alike, and quest 0 turns the quest test
        // off, so the refusal cannot come from a quest that is not current.
        trigger.params = "0;0";
        auto controller = TutorialTriggerControllerFactory::Create(trigger);
        EXPECT_FALSE(controller->TestActivationAllowed()) << type;
    }
    TutorialStepLibItem::Trigger none;
    EXPECT_FALSE(TutorialTriggerControllerFactory::Create(none)->TestActivationAllowed());
}

}  // namespace
}  // namespace Quorlin::Game::Testing
