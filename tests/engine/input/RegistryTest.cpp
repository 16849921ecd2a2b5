/*
 * Checks the registry that describes the game to the engine: its names and versions, its ordered
 * list of mechs, its factories, and the texts for loading results. There is one registry per
 * process, reached through Instance(), and EnsureRegistry must run before it is used. The tests
 * share that instance, so the one that provokes an error resets the first-error state around it.
 */
#include <gtest/gtest.h>

#include "engine/core/M3Exception.h"
#include "engine/core/mech/BaseMechDescriptor.h"
#include "engine/core/replay/BaseReplay.h"
#include "engine/rules/M3.h"
#include "level/LevelPlay.h"

namespace Quorlin::Engines {
namespace {

TEST(RegistryTest, TheGameRegistersItsMechsInTheirFixedOrder) {
    Game::PlayedRound::EnsureRegistry();
    auto& registry = *M3::Instance();
    EXPECT_EQ(registry.ProjectName(), "lumora");
    EXPECT_EQ(registry.ProjectNameCode(), "LMX");
    EXPECT_EQ(registry.Version(), 3);
    EXPECT_EQ(registry.MinorVersion(), 1);
    EXPECT_EQ(registry.CoreVersion(), 3);
    EXPECT_FALSE(registry.RoundStatesSupported());
    EXPECT_EQ(registry.MechIds(), (std::vector<int>{1, 22, 34, 35, 36, 11, 37, 38, 10, 20, 21, 30, 32, 33}));
    // Names and ids are matched by position, so the two lists must change together: index 7 holds
    // id 38 and "hidden-tile". After "board" the names run alphabetically, while the ids follow no
    // numeric order.
    const std::vector<std::string> names{
        "board",       "bar",   "boost-action", "extra-tile-stack", "fail-prolong", "finish",      "golden-shell",
        "hidden-tile", "input", "mj-board",     "shuffle",          "simple-tile",  "single-tile", "tile-stack"};
    ASSERT_EQ(registry.Mechs().size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(registry.Mechs()[i]->Name(), names[i]);
        EXPECT_EQ(registry.Mechs()[i]->Id(), registry.MechIds()[i]);
    }
    EXPECT_TRUE(registry.Mechs()[0]->IsCore());
    ASSERT_NE(registry.FindMechById(38), nullptr);
    EXPECT_EQ(registry.FindMechById(38)->Name(), "hidden-tile");
    EXPECT_EQ(registry.FindMechById(2), nullptr);
    EXPECT_EQ(registry.ColorCount(), 0);
    EXPECT_TRUE(registry.ColorIds().empty());
    EXPECT_EQ(registry.FindColorById(0), nullptr);
}

TEST(RegistryTest, FactoriesAreKeptAndProductsAreNew) {
    Game::PlayedRound::EnsureRegistry();
    auto& registry = *M3::Instance();
    EXPECT_EQ(&registry.ReplayEncoder(), &registry.ReplayEncoder());
    EXPECT_EQ(&registry.ReplayDecoder(), &registry.ReplayDecoder());
    EXPECT_EQ(&registry.InputActionFactory(), &registry.InputActionFactory());
    // Both temporaries live until the end of the statement, so two equal addresses could not come
    // from reused memory.
    EXPECT_NE(registry.CreateReplay().Get(), registry.CreateReplay().Get());
    EXPECT_NE(registry.CreateMechApi().Get(), registry.CreateMechApi().Get());
}

TEST(RegistryTest, LoadingResultTexts) {
    Game::PlayedRound::EnsureRegistry();
    // Codes 3 and 109 have no text of their own and fall back to a message that contains the
    // number.
    const std::pair<int, std::string> cases[] = {
        {0, "OK"},
        {1, "NOT_READY"},
        {2, "INFINITE_POST_LOAD_LOOP_DETECTED"},
        {3, "Not implemented loading result message for code: 3!"},
        {100, "TILES_NOT_FOUND"},
        {103, "NOT_ENOUGH_TILES_FOR_START_GENERATION"},
        {104, "FAILED_START_GENERATION"},
        {107, "INVALID_CUSTOM_TILES_COUNT"},
        {108, "TOO_MANY_PAGES"},
        {109, "Not implemented loading result message for code: 109!"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(M3::Instance()->GetLoadingResultMessageByCode(code), text);
}

TEST(RegistryTest, ASecondRegistryIsRefusedAndTheFirstStays) {
    Game::PlayedRound::EnsureRegistry();
    const BaseM3* first = BaseM3::Instance().Get();
    // The handler below needs the full M3Exception, which is built just for the first error after
    // a reset. The reset at the end keeps this intended error from shortening the next one in the
    // same process.
    M3Exception::ResetFirstErrorForTesting();
    try {
        BaseM3::Create<M3>();
        FAIL() << "a second registry was made";
    } catch (const M3Exception& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.substr(message.size() - std::string("instance already created!").size()),
                  "instance already created!");
    }
    EXPECT_EQ(BaseM3::Instance().Get(), first);
    M3Exception::ResetFirstErrorForTesting();
}

}  // namespace
}  // namespace Quorlin::Engines
