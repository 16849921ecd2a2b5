/*
 * Checks, as a table of plain calls, when the loading screen wants to ask for acceptance of the
 * privacy policy.
 */
#include <gtest/gtest.h>

#include "library/core/ControlClient.h"
#include "shell/loading/LoadingScreen.h"

namespace Quorlin::Game {
namespace {

TEST(LoadingScreenPrivacy, TheAcceptanceIsAskedOnceWithoutAutoPlayWhileTheSaveLacksIt) {
    struct Case {
        const char* what;
        bool checkedBefore, hasControl, autoPlay, enabled, accepted;
        bool wanted;
    };
    // The first row alone wants the question; each later row changes one of its conditions, so a
    // failing row names the condition that no longer counts.
    const Case cases[] = {
        {"a first start", false, true, false, true, false, true},
        {"asked before by this screen", true, true, false, true, false, false},
        {"no control record", false, false, false, true, false, false},
        {"auto-play", false, true, true, true, false, false},
        {"switched off", false, true, false, false, false, false},
        {"accepted in the save", false, true, false, true, true, false},
    };
    for (const auto& c : cases) {
        ControlClient control;
        control.autoPlayOnComplete = c.autoPlay;
        control.privacyPolicyEnabled = c.enabled;
        // Without a control record a null pointer is passed, and the answer must be no.
        EXPECT_EQ(LoadingScreen::PrivacyCheckWanted(c.checkedBefore, c.hasControl ? &control : nullptr, c.accepted),
                  c.wanted)
            << c.what;
    }
}

}  // namespace
}  // namespace Quorlin::Game
