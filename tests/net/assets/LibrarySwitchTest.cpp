#include <gtest/gtest.h>

#include "net/server/NetFixture.h"

namespace Quorlin::Game::Testing {
namespace {

class LibrarySwitchSessionTest : public NetTest {};

// Only an init answer that carries an A/B list (an empty one counts) lets the check switch
// libraries; a missing or null list is no list.
TEST_F(LibrarySwitchSessionTest, TheInitAnswerTellsWhetherItCarriedAnAbList) {
    struct Case {
        const char* abTesting;
        bool carried;
    } cases[] = {{"", false},
                 {R"("abTesting": null,)", false},
                 {R"("abTesting": [],)", true},
                 {R"("abTesting": [{"id": 3, "available": true}],)", true}};
    for (const auto& c : cases) {
        server.Answer("initV3", std::string(R"({"response": {)") + c.abTesting + R"(
          "game": {"apiUrl": "api.test:8443", "staticUrl": "https://static.test/lumora", "pid": "21", "userId": 77,
                   "authvars": {"platformId": "server-id-5", "locale": "ru", "try": true, "ref": "x"}},
          "initControl": {"marketUrl": "https://store.test/lumora"},
          "libraryList": [{"version": "main", "url": "Library_en.bin"}]},
          "system": {"time": 1700000000000}})");
        MakeController("viewer-1");
        controller->TrySendInitRequest(Core::Callback<void(bool)>::Unowned([](bool) {}));
        Settle();
        ASSERT_TRUE(controller->InitResponseControl()) << c.abTesting;
        EXPECT_EQ(controller->InitResponseHasAb(), c.carried) << c.abTesting;
        controller->Dispose();
        controller.Reset();
    }
}

}  // namespace
}  // namespace Quorlin::Game::Testing
