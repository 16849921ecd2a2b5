/*
 * Checks the logic behind the developer widgets by calling it directly, without opening a widget
 * from its template. A typed change is read from a real input field, so that test runs on the
 * stage fixture. The folder wipe works on real files and symbolic links in a temporary folder. The
 * bank id text and the decor reward are plain static calls whose results are compared with literal
 * values.
 */
#include "devtools/hacks/widgets/HackActions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "device/TempFolder.h"
#include "devtools/hacks/widgets/BankWidget.h"
#include "devtools/hacks/widgets/story/DecorRewardOverlayWidget.h"
#include "library/rewards/DropItem.h"
#include "library/rewards/Drops.h"
#include "stage/StageFixture.h"
#include "stage/canvas/controls/InputField.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::HUDDebug {
namespace {

namespace fs = std::filesystem;

class HackActionsTest : public Stage::Testing::StageTest {};

TEST_F(HackActionsTest, ReadChangeRefusesWhatOverflowsTheProductOrTheSum) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* text;
        std::int64_t factor, current;
        std::optional<std::int32_t> change;
    };
    // The factor is applied before the current value is added, and both results must fit 32 bits.
    // For example, 600000 x 3600 is 2,160,000,000, above 2,147,483,647, and -2147483648 x -1 is
    // one above that limit. A negative sum is fine: -5 on a current 3 gives -2 and is accepted.
    const Case cases[] = {
        {"100", 1, 0, 100},
        {"5", -1, 3, -5},
        {"1", 3600, 0, 3600},
        {"", 1, 0, std::nullopt},
        {"x", 1, 0, std::nullopt},
        {"1", 1, kMax, std::nullopt},          // the sum leaves 32 bits
        {"-1", 1, -kMax - 1, std::nullopt},    // below the least
        {"600000", 3600, 0, std::nullopt},     // hours in seconds leave 32 bits
        {"-2147483648", -1, 0, std::nullopt},  // the sign cannot turn the least over
        {"2147483647", -1, 0, static_cast<std::int32_t>(-kMax)},
    };
    auto node = Stage::Node::Create("field");
    auto field = node->AddComponent<Stage::InputField>();
    for (const auto& c : cases) {
        field->SetText(c.text);
        EXPECT_EQ(ReadChange(field.Get(), c.factor, c.current), c.change) << c.text << " x " << c.factor;
    }
    // A missing field reads like an unreadable one: no change, and no crash.
    EXPECT_EQ(ReadChange(nullptr, 1, 0), std::nullopt);
}

/// A data folder with files, a nested folder and links that lead out of it, beside an outside
/// folder that must survive.
class FolderWipeTest : public ::testing::Test {
protected:
    // The folders come first because an output stream creates a file but not its parent folders.
    // One link sits below the top level, so the wipe must also spare link targets while it
    // descends.
    void SetUp() override {
        root = fs::path(folder.Path()) / "data";
        outside = fs::path(folder.Path()) / "outside";
        fs::create_directories(root / "bundles" / "kit");
        fs::create_directories(outside / "keep");
        Write(root / "settings.json");
        Write(root / "bundles" / "kit" / "kit.bundle");
        Write(outside / "keep" / "precious.txt");
        Write(outside / "file.txt");
        fs::create_directory_symlink(outside / "keep", root / "linkedFolder");
        fs::create_symlink(outside / "file.txt", root / "linkedFile");
        fs::create_directory_symlink(outside, root / "bundles" / "deepLink");
    }
    static void Write(const fs::path& path) { std::ofstream(path) << "x"; }
    void ExpectOutsideKept() const {
        EXPECT_TRUE(fs::exists(outside / "keep" / "precious.txt"));
        EXPECT_TRUE(fs::exists(outside / "file.txt"));
    }

    Quorlin::Testing::TempFolder folder;
    fs::path root, outside;
};

TEST_F(FolderWipeTest, EmptiesTheFolderAndRemovesLinksWithoutFollowingThem) {
    EXPECT_TRUE(ClearFolderContents(root));
    EXPECT_TRUE(fs::is_directory(root));
    EXPECT_TRUE(fs::is_empty(root));
    ExpectOutsideKept();
}

TEST_F(FolderWipeTest, LeavesAnEmptyPathAMissingFolderAndALinkedRootAlone) {
    // This link leads to the filled data folder, so a wipe that followed it would delete the two
    // files checked below.
    fs::create_directory_symlink(root, fs::path(folder.Path()) / "rootLink");
    EXPECT_FALSE(ClearFolderContents(""));
    EXPECT_FALSE(ClearFolderContents(fs::path(folder.Path()) / "missing"));
    EXPECT_FALSE(ClearFolderContents(fs::path(folder.Path()) / "rootLink"));
    EXPECT_FALSE(ClearFolderContents(root / "settings.json"));
    EXPECT_TRUE(fs::exists(root / "settings.json"));
    EXPECT_TRUE(fs::exists(root / "bundles" / "kit" / "kit.bundle"));
    ExpectOutsideKept();
}

// The separator depends on the offer before it: a bracketed one is followed by a bare comma, a
// plain id by a comma and a space, and the last by neither. The main item 7 never shows, since its
// offer has ids of its own.
TEST(BankIdsTextTest, BracketsAnOffersIdsAndNamesTheMainItemOfOneWithout) {
    using Ids = BankWidget::DataBankIds;
    const Ids withIds{7, {3, 4}};
    const Ids withoutIds{12, {}};
    struct Case {
        std::vector<Ids> offers;
        const char* text;
    };
    const Case cases[] = {
        {{withIds, withoutIds}, "Active bank id's: (3, 4),12."},
        {{withoutIds, withIds}, "Active bank id's: 12, (3, 4)."},
        {{}, "Active bank id's: ."},
        {{withIds, withIds}, "Active bank id's: (3, 4),(3, 4)."},
        {{withoutIds, Ids{5, {}}}, "Active bank id's: 12, 5."},
    };
    for (const auto& c : cases) EXPECT_EQ(BankWidget::ShowLogBankIds(BankWidget::ACTIVE_START, c.offers), c.text);
    EXPECT_EQ(BankWidget::ShowLogBankIds(BankWidget::QUEUE_START, {Ids{9, {}}}), "Bank id's in queue: 9.");
}

TEST(DecorRewardTest, CreateDropsHoldsOneDecorSkinOfThatDecor) {
    const auto drops = DecorRewardOverlayWidget::CreateDrops(42);
    // Stops the test here on a wrong size, because the next lines index the first element.
    ASSERT_EQ(drops.decorSkins.size(), 1u);
    EXPECT_EQ(drops.decorSkins[0]->type, DropItem::DECOR_SKIN);
    EXPECT_EQ(drops.decorSkins[0]->id, 42);
    EXPECT_FALSE(drops.IsEmpty());
}

}  // namespace
}  // namespace Quorlin::Game::HUDDebug
