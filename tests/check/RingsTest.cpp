/*
 * Checks the rule on which source folder may include which, at three levels: one include judged by
 * its two paths, the includes found in a piece of text, and a whole folder tree scanned from disk.
 * The tree test expects the first two to work together, giving file, line and include for each
 * violation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "check/Rings.h"

using namespace Quorlin::Game::Check;

namespace {

// One row: the including file, the path as written in its include, and whether the rule permits
// it.
struct IncludeCase {
    const char* from;
    const char* include;
    bool allowed;
};

TEST(Rings, IncludesPointDown) {
    // Many rows come in pairs that swap the two sides, since a permitted include is usually
    // refused the other way round. Model folders are the exception, as they may use one another.
    const IncludeCase cases[] = {
        {"ui/Window.cpp", "base/Ref.h", true},
        {"ui/Window.cpp", "stage/scene/Node.h", true},
        {"ui/Window.cpp", "ui/Button.h", true},
        {"ui/Window.cpp", "player/Player.h", true},
        {"ui/Window.cpp", "shell/ScreenManager.h", false},
        {"player/Player.cpp", "net/Client.h", true},  // model folders use one another
        {"player/Player.cpp", "events/EventModel.h", true},
        {"player/Player.cpp", "ui/Window.h", false},        // a model never includes a view
        {"offers/ui/BankWindow.cpp", "ui/Window.h", true},  // a model folder's views are presentation
        {"offers/ui/BankWindow.cpp", "shell/hud/GameUIController.h", true},
        {"offers/ui/BankWindow.cpp", "offers/SpecialOffersController.h", true},
        {"offers/SpecialOffersController.cpp", "offers/ui/BankWindow.h", false},
        {"events/timed/Event.cpp", "events/timed/ui/EventWindow.h", false},
        {"events/timed/ui/EventWindow.cpp", "shell/hud/GameUIController.h", true},
        {"events/battlepass/ui/PassWindow.cpp", "ui/Window.h", true},
        {"offers/uikit/Thing.cpp", "ui/Window.h", false},  // only the ui/ folder itself
        {"base/Ref.cpp", "stage/scene/Node.h", false},
        {"stage/input/Input.cpp", "device/network/Http.h", false},
        {"device/network/Http.cpp", "stage/scene/World.h", true},
        {"app/Main.cpp", "devtools/Console.h", true},
        {"shell/ScreenManager.cpp", "level/LevelScreen.h", true},
        {"library/Library.cpp", "player/Player.h", false},
        {"engine/core/Round.cpp", "base/Ref.h", true},
        {"engine/core/Round.cpp", "engine/rules/Bar.h", false},
        {"engine/rules/Bar.cpp", "engine/core/Round.h", true},
        {"engine/core/Round.cpp", "stage/scene/Node.h", false},
        {"engine/core/Round.cpp", "engine/view/BoardView.h", false},
        {"engine/view/BoardView.cpp", "stage/scene/Node.h", true},
        {"engine/view/BoardView.cpp", "engine/core/Round.h", true},
        {"stage/input/Input.cpp", "Finger.h", true},       // a neighbour file
        {"stage/input/Input.cpp", "gtest/gtest.h", true},  // not one of ours
        {"widgets/Thing.cpp", "base/Ref.h", false},        // a folder outside the rings
    };
    for (const auto& c : cases)
        EXPECT_EQ(!CheckInclude(c.from, c.include).has_value(), c.allowed) << c.from << " -> " << c.include;
}

TEST(Rings, FindsQuotedIncludesWithLines) {
    // Spaces before and after the # are accepted. The angle-bracket include, the commented one and
    // the one inside a string must not be found.
    auto found = QuotedIncludes(
        "#include <vector>\n"
        "#include \"base/Ref.h\"\n"
        "  #  include   \"ui/Window.h\" // why\n"
        "// #include \"shell/Commented.h\" is ignored\n"
        "const char* s = \"#include\";\n");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], (std::pair<int, std::string>{2, "base/Ref.h"}));
    EXPECT_EQ(found[1], (std::pair<int, std::string>{3, "ui/Window.h"}));
}

TEST(Rings, TreeReportsFileLineAndReason) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder, and the removal
    // below clears what an earlier run with the same id may have left.
    auto root = fs::temp_directory_path() / ("rings_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "base");
    fs::create_directories(root / "ui");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before CheckTree reads it.
    std::ofstream(root / "base" / "Ref.h") << "#pragma once\n\n#include \"ui/Window.h\"\n";
    std::ofstream(root / "ui" / "Window.h") << "#include \"base/Ref.h\"\n";
    auto violations = CheckTree(root);
    // Removed before the checks, because a failing ASSERT leaves the test at once and the folder
    // would stay behind.
    fs::remove_all(root);
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_EQ(violations[0].file, "base/Ref.h");
    EXPECT_EQ(violations[0].line, 3);
    EXPECT_EQ(violations[0].include, "ui/Window.h");
}

}  // namespace
