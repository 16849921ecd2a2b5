/*
 * Checks the engine's single registry: which mechs and colours it lists and in what order, which
 * objects it shares or makes anew, and what it does on a second creation or an id clash. The
 * fixture has already created a registry when a test begins, so a test that wants a different one
 * must reset the instance first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CoreTestKit.h"

namespace Quorlin::Engines::CoreTest {
namespace {

class BaseM3Test : public CoreFixture {};

/// Registers a second descriptor under the board's id.
class ClashingRegistry : public Registry {
public:
    std::vector<Core::Shared<BaseMechDescriptor>> EnumerateMechDescriptors() const override {
        return {Core::MakeShared<ProbeDescriptor>(BaseMechId::BOARD, "twin")};
    }
};

TEST_F(BaseM3Test, RegistersTheCoreBoardFirstThenTheGamesMechsInOrder) {
    // The board has id 1 and comes from the core; 10, 20 and 21 follow in the order the test
    // registry lists them.
    EXPECT_EQ(registry->MechIds(), (std::vector<int>{1, 10, 20, 21}));
    ASSERT_EQ(registry->Mechs().size(), 4u);
    EXPECT_TRUE(registry->Mechs()[0]->IsCore());
    EXPECT_EQ(registry->Mechs()[0]->Name(), "board");
    EXPECT_EQ(registry->Mechs()[2]->Name(), "probe-a");
    EXPECT_EQ(registry->FindMechById(21), registry->Mechs()[3].Get());
    EXPECT_EQ(registry->FindMechById(2), nullptr);
    EXPECT_EQ(registry->ColorCount(), 0);
    EXPECT_TRUE(registry->ColorIds().empty());
    EXPECT_EQ(registry->CoreVersion(), 3);
    EXPECT_EQ(BaseM3::Instance().Get(), registry.Get());
}

TEST_F(BaseM3Test, ASecondRegistryIsAnEngineErrorAndTheFirstStays) {
    try {
        BaseM3::Create<Registry>();
        FAIL() << "second registry accepted";
    } catch (const M3Exception& error) {
        EXPECT_TRUE(std::string(error.what()).ends_with("instance already created!"));
    }
    EXPECT_EQ(BaseM3::Instance().Get(), registry.Get());
}

TEST_F(BaseM3Test, AClashOfMechIdsLeavesNoRegistryBehind) {
    // Without the reset, Create would throw because an instance exists, and the clash would go
    // untested.
    BaseM3::ResetInstanceForTesting();
    EXPECT_THROW(BaseM3::Create<ClashingRegistry>(), M3Exception);
    EXPECT_FALSE(BaseM3::Instance());
}

TEST_F(BaseM3Test, ColoursAreKeptInRegistrationOrder) {
    BaseM3::ResetInstanceForTesting();
    // Set before Create, so the new registry is built with them. The ids 5, 2 would come out as 2,
    // 5 if they were sorted.
    Registry::colors = {{5, "red"}, {2, "blue"}};
    auto colored = BaseM3::Create<Registry>();
    EXPECT_EQ(colored->ColorIds(), (std::vector<int>{5, 2}));
    EXPECT_EQ(colored->ColorCount(), 2);
    ASSERT_NE(colored->FindColorById(2), nullptr);
    EXPECT_EQ(colored->FindColorById(2)->Name(), "blue");
    EXPECT_EQ(colored->FindColorById(3), nullptr);
}

TEST_F(BaseM3Test, FactoriesAreMadeOnceAndObjectsEachTime) {
    EXPECT_EQ(&registry->ReplayEncoder(), &registry->ReplayEncoder());
    // Both temporaries live until the comparison ends, so the second can't reuse the address of
    // the first.
    EXPECT_NE(registry->CreateReplay().Get(), registry->CreateReplay().Get());
    EXPECT_NE(registry->CreateMechApi().Get(), registry->CreateMechApi().Get());
}

TEST_F(BaseM3Test, LoadingResultTexts) {
    EXPECT_EQ(registry->GetLoadingResultMessageByCode(0), "OK");
    EXPECT_EQ(registry->GetLoadingResultMessageByCode(2), "INFINITE_POST_LOAD_LOOP_DETECTED");
    // An unknown code gets a text that contains the code instead of an error.
    EXPECT_EQ(registry->GetLoadingResultMessageByCode(3), "Not implemented loading result message for code: 3!");
}

}  // namespace
}  // namespace Quorlin::Engines::CoreTest
