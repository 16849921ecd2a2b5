/*
 * Builds request objects without sending them and checks the query arguments they would carry: the
 * order of the keys and the text given to lists, numbers and flags. Keys returns the names in
 * order, and single values are read through Args().Find. The init request also depends on the
 * controller's auth data, and StatRequest on the process-wide development flag, which TearDown
 * puts back.
 */
#include <gtest/gtest.h>

#include "net/server/NetFixture.h"
#include "net/server/methods/AbStartRequest.h"
#include "net/server/methods/BillingGetRequest.h"
#include "net/server/methods/InitConnectionRequest.h"
#include "net/server/methods/StatRequest.h"
#include "net/server/transport/AuthData.h"
#include "player/SettingsController.h"
#include "stage/scene/Time.h"

namespace Quorlin::Game::Testing {
namespace {

class MethodArgumentsTest : public NetTest {
protected:
    void TearDown() override {
        Stage::Time::SetDevelopmentBuild(false);
        NetTest::TearDown();
    }
    /// The query arguments of a request, in order, as the address carries them.
    static std::vector<std::string> Keys(const BaseRequest& request) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : request.Args()) keys.push_back(key);
        return keys;
    }
};

TEST_F(MethodArgumentsTest, ArgumentsComeInTheirOrderWithTheirTextForms) {
    MakeController("viewer-1");
    // Emptied before the request is built, since a locale that is already set would hide the
    // fallback to the system language.
    controller->GetAuthData().locale.clear();
    InitConnectionRequest init("main", {"main", "cur", "next"});
    EXPECT_EQ(Keys(init),
              (std::vector<std::string>{"viewer_id", "language", "initLibrary", "libraryList", "sessionId"}));
    EXPECT_EQ(*init.Args().Find("libraryList"), R"(["main","cur","next"])");
    EXPECT_EQ(controller->GetAuthData().locale, SettingsController::GetSystemLanguage())
        << "an empty locale takes the system language and keeps it";

    AbStartRequest ab({3, 7}, "v2");
    EXPECT_EQ(Keys(ab), (std::vector<std::string>{"fitAb", "version", "sessionId"}));
    EXPECT_EQ(*ab.Args().Find("fitAb"), "[3,7]");

    // 4000000000 is above 2147483647, so a signed 32-bit conversion on the way to text would show
    // up as -294967296.
    BillingGetRequest billing(4000000000u);
    EXPECT_EQ(*billing.Args().Find("timestamp"), "4000000000");

    StatRequest release("batch", true);
    EXPECT_EQ(Keys(release), (std::vector<std::string>{"sessionId", "safe", "test"}));
    EXPECT_EQ(*release.Args().Find("test"), "false");
    EXPECT_EQ(*release.Args().Find("safe"), "true");
    EXPECT_EQ(release.WwwFormData().at(0).name, "message");
    // A new request is built after the flag changes, so the check holds whether the flag is read
    // at construction or later.
    Stage::Time::SetDevelopmentBuild(true);
    EXPECT_EQ(*StatRequest("batch", false).Args().Find("test"), "true");
}

}  // namespace
}  // namespace Quorlin::Game::Testing
