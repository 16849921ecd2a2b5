/*
 * Checks how StaticPath turns a requested address into a file below one of the given root folders.
 * The fixture lays out a small tree with one file outside the root and a link to it, and the table
 * test expects Found, Missing or Refused for each address. Further tests cover the order of
 * several roots and the check for relative paths.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "device/TempFolder.h"
#include "server/StaticPath.h"

namespace Quorlin::Server {
namespace {

using Verdict = StaticPath::Verdict;

class StaticPathTest : public testing::Test {
protected:
    void SetUp() override {
        // The root is a subfolder, so that secret.pem beside it really exists. A path that got out
        // would then be Found, not Missing.
        root = std::filesystem::path(folder.Path()) / "static";
        std::filesystem::create_directories(root / "bundles");
        std::ofstream(root / "bundles" / "main-ui-ab12") << "bundle";
        std::ofstream(root / "Library.json") << "{}";
        std::ofstream(std::filesystem::path(folder.Path()) / "secret.pem") << "key";
        // The link's own path lies inside the root, so it can be refused only by looking at where
        // it leads.
        std::filesystem::create_symlink(std::filesystem::path(folder.Path()) / "secret.pem", root / "link.pem");
    }

    Quorlin::Testing::TempFolder folder;
    std::filesystem::path root;
};

TEST_F(StaticPathTest, ServesFilesInsideAndRefusesEveryWayOut) {
    struct Case {
        const char* path;
        Verdict verdict;
    };
    // The first segment is dropped and the rest is looked up below the root. "%252e" decodes once
    // to "%2e", still an escape, and is refused. Dot segments are refused even when they would
    // stay inside, as in "./Library.json".
    const Case cases[] = {
        {"lumora/Library.json", Verdict::Found},
        {"lumora//bundles/main-ui-ab12", Verdict::Found},  // the client's doubled slash
        {"lumora/bundles//main-ui-ab12", Verdict::Found},
        {"lumora/%62undles/main-ui-ab12", Verdict::Found},  // a plain escape is fine
        {"lumora/missing.json", Verdict::Missing},
        {"lumora", Verdict::Missing},
        {"lumora//tmp/secret.pem", Verdict::Missing},  // an absolute-looking path stays inside
        {"lumora/../secret.pem", Verdict::Refused},
        {"lumora/bundles/../../secret.pem", Verdict::Refused},
        {"lumora/./Library.json", Verdict::Refused},
        {"lumora/%2e%2e/secret.pem", Verdict::Refused},
        {"lumora/%2E%2E/secret.pem", Verdict::Refused},
        {"lumora/..%2fsecret.pem", Verdict::Refused},
        {"lumora/bundles%2F..%2F..%2Fsecret.pem", Verdict::Refused},
        {"lumora/%252e%252e/secret.pem", Verdict::Refused},  // escaped twice
        {"lumora/..%5csecret.pem", Verdict::Refused},
        {"lumora/..\\secret.pem", Verdict::Refused},
        {"lumora/Library.json%00.png", Verdict::Refused},
        {"lumora/%zz", Verdict::Refused},
        {"lumora/link.pem", Verdict::Refused},  // a link that leads outside
    };
    for (const auto& test : cases) {
        auto result = StaticPath::Resolve({root}, test.path);
        EXPECT_EQ(result.verdict, test.verdict) << test.path << " " << result.reason;
    }
}

TEST_F(StaticPathTest, TheFirstFolderWithTheFileWins) {
    auto second = std::filesystem::path(folder.Path()) / "second";
    std::filesystem::create_directories(second);
    std::ofstream(second / "Library.json") << "second";
    std::ofstream(second / "only.json") << "only";
    // Both folders hold Library.json, and the earlier one in the list wins.
    EXPECT_EQ(StaticPath::Resolve({root, second}, "p/Library.json").file,
              std::filesystem::canonical(root / "Library.json"));
    // A file absent from the first folder is still found in the second.
    EXPECT_EQ(StaticPath::Resolve({root, second}, "p/only.json").file,
              std::filesystem::canonical(second / "only.json"));
}

TEST(StaticPathRelativeTest, RelativePathsForPlacedFiles) {
    EXPECT_EQ(StaticPath::SafeRelative("libraries/a.json"), std::filesystem::path("libraries/a.json"));
    // Absolute paths, paths that climb out and the empty path give no value.
    EXPECT_FALSE(StaticPath::SafeRelative("/etc/passwd"));
    EXPECT_FALSE(StaticPath::SafeRelative("a/../../b"));
    EXPECT_FALSE(StaticPath::SafeRelative(""));
}

}  // namespace
}  // namespace Quorlin::Server
