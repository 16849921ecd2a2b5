/*
 * Runs whole sample data sets through the library controller, the local provider and the packer's
 * validation, and checks what the global libraries hold afterwards. A test usually parses a fresh
 * set, applies it with SetData and then reads the library singletons, the controller's state and
 * the stored URL. The common rule is that a set takes effect completely or not at all: a refused
 * set leaves the previous records, URL and backup in place. The last test pins the order and names
 * of the libraries that such a load walks through.
 */
#include <gtest/gtest.h>

#include <errno.h>

#include <algorithm>
#include <functional>

#include "base/fields/FieldTree.h"
#include "framework/FailingFileSystem.h"
#include "framework/LogCapture.h"
#include "library/core/BundleLibItem.h"
#include "library/core/ControlLibrary.h"
#include "library/core/LibraryFixture.h"
#include "library/core/LibraryList.h"
#include "library/core/LocaleLibrary.h"
#include "library/records/decor/DecorSkinLibItem.h"
#include "library/records/decor/DecorSkinLibrary.h"
#include "library/records/level/TileLibItem.h"
#include "library/records/level/TileLibrary.h"
#include "library/records/shop/BankLibItem.h"
#include "library/rewards/Drops.h"

namespace Quorlin::Testing {
namespace {

using Game::ControlLibrary;
using Game::LibrariesData;
using Game::LibrarySource;
using Game::LocaleLibrary;

// Parses anew on each call, so a test can spoil or edit its set without touching the sample or
// another test's records.
Core::Shared<LibrariesData> Sample(const std::string& locale) { return LibrariesData::FromJson(SampleJson(locale)); }

/// Every text of the UI text tree, by its path.
void Texts(const Core::FieldTree& tree, const std::string& path, std::map<std::string, std::string>& out) {
    // Nested keys are joined with dots, so the title under windows and quit is stored as
    // "windows.quit.title". Whatever is not a map counts as a leaf.
    for (const auto& [key, value] : tree.Members()) {
        if (value.GetKind() == Core::FieldTree::Kind::Map)
            Texts(value, path + key + ".", out);
        else
            out[path + key] = value.Text();
    }
}

std::map<std::string, std::string> CurrentTexts() {
    std::map<std::string, std::string> texts;
    // Going through JSON reaches the fields of the locale record without naming them here, so a
    // newly serialized text joins the comparison by itself.
    Texts(*Core::Json::ParseTree(Core::Json::ToJson(*LocaleLibrary::Instance()->Locale())), "", texts);
    return texts;
}

TEST_F(LibraryFixture, ApplyingAnotherLanguageChangesEveryText) {
    // The second argument comes back as CurrentIsActual() and the last one asks for the backup.
    // This first call passes false for both, so the values checked at the end can only come from
    // the second call.
    ASSERT_TRUE(_controller->SetData(Sample("en"), false, "en", LibrarySource::Embed, false));
    const auto english = CurrentTexts();
    ASSERT_TRUE(_controller->SetData(Sample("ru"), true, "ru", LibrarySource::Server, true));
    const auto russian = CurrentTexts();

    // Equal sizes together with at(), which throws on an unknown path, prove that both languages
    // have the same set of paths. The count has to be updated when texts are added or removed.
    ASSERT_EQ(english.size(), 434u);
    ASSERT_EQ(russian.size(), 434u);
    for (const auto& [path, text] : english) {
        EXPECT_FALSE(text.empty()) << path;
        EXPECT_NE(russian.at(path), text) << path;
    }
    EXPECT_EQ(_controller->CurrentSource(), LibrarySource::Server);
    EXPECT_TRUE(_controller->CurrentIsActual());
    EXPECT_EQ(StoredUrl(), "ru");  // the backup was written
}

TEST_F(LibraryFixture, DataSetThatFailsToLoadIsRefusedAndTheCurrentOneStaysEverywhere) {
    const std::vector<std::pair<const char*, std::function<void(LibrariesData&)>>> faults = {
        {"no control record", [](LibrariesData& d) { d.control.Reset(); }},
        {"no texts", [](LibrariesData& d) { d.locale.Reset(); }},
        {"a tile id twice", [](LibrariesData& d) { d.tile.push_back(d.tile.front()); }},
        {"a checksum that is not hexadecimal", [](LibrariesData& d) { d.bundle.front()->file.crc = "xyz"; }},
    };
    auto current = Sample("en");
    ASSERT_TRUE(_controller->SetData(current, false, "current", LibrarySource::Cache, false));
    int statusChanges = 0;
    // The handler captures a local counter by reference, so it has to be removed before this test
    // returns.
    Game::GameLibraryController::StatusChangedEvent.Add(_controller.Get(), [&] { ++statusChanges; });

    for (const auto& [what, spoil] : faults) {
        auto candidate = Sample("ru");
        spoil(*candidate);
        LogCapture log;
        // Asks for the backup as well, so the empty stored URL below shows that the refusal comes
        // before anything is saved.
        EXPECT_FALSE(_controller->SetData(candidate, true, "candidate", LibrarySource::Server, true)) << what;
        EXPECT_TRUE(log.Has(Core::LogType::Error, "library data is refused")) << what;
        EXPECT_EQ(_controller->CurrentData(), current) << what;
        EXPECT_EQ(_controller->CurrentUrl(), "current") << what;
        EXPECT_EQ(_controller->CurrentSource(), LibrarySource::Cache) << what;
        EXPECT_EQ(ControlLibrary::Instance()->Data(), current->control) << what;
        EXPECT_EQ(LocaleLibrary::Instance()->Locale()->windows.quit.title, "Leave the game?") << what;
        EXPECT_EQ(Game::TileLibrary::Instance()->ItemCount(), current->tile.size()) << what;
        // A lookup by id goes further than the item count: it shows that the restored library can
        // still find its records, even after the candidate with the doubled tile id.
        EXPECT_TRUE(Game::TileLibrary::Instance()->GetItem(16)) << what;
        EXPECT_EQ(StoredUrl(), "") << what;  // nothing written for a refused set
    }
    EXPECT_EQ(statusChanges, 0);
    Game::GameLibraryController::StatusChangedEvent.RemoveAll(_controller.Get());
}

TEST_F(LibraryFixture, DownloadedSetIsJudgedOnItsOwnRecordsBeforeItIsLoaded) {
    // The set in use lacks the decor skin that the candidate's decor-plus-skin offer grants.
    auto candidate = Sample("ru");
    const auto offer = std::find_if(candidate->bank.begin(), candidate->bank.end(),
                                    [](const auto& bank) { return bank->type == Game::BankType::DecorPlusNpcSkin; });
    ASSERT_NE(offer, candidate->bank.end());
    const auto skins = Game::Drops((*offer)->drop).decorSkins;
    ASSERT_FALSE(skins.empty());
    const int skinId = skins.front()->id;
    auto current = Sample("en");
    // Only the set in use loses the skin; the candidate keeps both the offer and the skin it
    // grants. A check that looked the skin up in the loaded library instead of the candidate would
    // therefore fail.
    std::erase_if(current->decorSkins, [&](const auto& skin) { return skin->id == skinId; });
    ASSERT_TRUE(_controller->SetData(current, false, "current", LibrarySource::Cache, false));
    // Confirms the gap really exists, since without it the validation below would pass for either
    // way of looking up the skin.
    ASSERT_FALSE(Game::DecorSkinLibrary::Instance()->GetItem(skinId));

    LogCapture log;
    EXPECT_TRUE(Game::LibraryList::Instance().IsDataValid(*candidate));
    EXPECT_TRUE(log.Of(Core::LogType::Error).empty());
    EXPECT_EQ(ControlLibrary::Instance()->Data(), current->control);  // judging loads nothing
    EXPECT_TRUE(_controller->SetData(candidate, true, "candidate", LibrarySource::Server, true));
    EXPECT_TRUE(Game::DecorSkinLibrary::Instance()->GetItem(skinId));
}

TEST_F(LibraryFixture, PackerJudgesInTheGamesOrderNamesTheCauseAndKeepsTheSetInUse) {
    // Loads the shipped library first, so that there is a set in use which the packer's check
    // could disturb.
    ASSERT_EQ(Start(), "");
    const auto current = _controller->CurrentData();
    auto tree = *Core::Json::ParseTree(SampleJson("ru"));
    auto& tiles = tree.Find("tile")->Items();
    // Two different faults are planted: the doubled tile makes the load fail, while the blank bank
    // identifier below is a matter for validation. Both must be reported, so the first fault found
    // may not end the check.
    tiles.push_back(tiles.front());
    auto& bank = tree.Find("bank")->Items().front();
    bank.Members()["identificator"] = Core::FieldTree(std::string());
    // The expected message contains the id of the spoiled record, so it is read from an unspoiled
    // parse of the same sample.
    const auto bankId = Sample("ru")->bank.front()->id;

    const auto faults = Game::Pack::ValidateLibrary("ru", Core::Json::WriteTree(tree));
    // Searches for a part of the text, because a reported fault may carry more words around the
    // expected phrase.
    const auto has = [&](const std::string& text) {
        return std::any_of(faults.begin(), faults.end(),
                           [&](const auto& f) { return f.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("the libraries refuse it")) << faults.size();
    EXPECT_TRUE(has("Банк id: " + std::to_string(bankId) + ". Идентификатор не заполнен!"));
    EXPECT_TRUE(has("it does not load: Duplicate item id detected in library 'tile'"));
    EXPECT_EQ(ControlLibrary::Instance()->Data(), current->control);
    EXPECT_EQ(Game::TileLibrary::Instance()->ItemCount(), current->tile.size());
    EXPECT_EQ(Restart(), "");  // the judge leaves no controller of its own behind
}

TEST_F(LibraryFixture, RecordsHeldAcrossASwitchStayAlive) {
    ASSERT_TRUE(_controller->SetData(Sample("en"), false, "a", LibrarySource::Embed, false));
    auto client = ControlLibrary::Instance()->Client();
    auto tile = Game::TileLibrary::Instance()->GetItem(3);
    auto locale = LocaleLibrary::Instance()->Locale();

    auto next = Sample("ru");
    // The limit is 5 in the first set and 9 here, so the two values tell which set a record
    // belongs to.
    next->control->client.lives.max = 9;
    ASSERT_TRUE(_controller->SetData(next, false, "b", LibrarySource::Server, true));
    EXPECT_EQ(ControlLibrary::Instance()->Client()->lives.max, 9);
    // The old set is retired, not freed, while someone still holds its records.
    EXPECT_EQ(client->lives.max, 5);
    // These handles were taken before the switch. They must keep their old values, which rules out
    // both freeing the old records and overwriting them in place with the new set.
    EXPECT_EQ(tile->id, 3);
    EXPECT_EQ(locale->windows.quit.title, "Leave the game?");
}

TEST_F(LibraryFixture, BackupIsAtomicAndTheUrlIsStoredOnlyWhenTheCopyWasWritten) {
    auto first = Sample("en");
    ASSERT_TRUE(Game::LocalLibraryProvider::SaveLibrariesData(*first, "url-1"));
    // The bytes of the first good copy are the reference for the state after all the failed
    // attempts.
    const auto saved = Core::Files::ReadText(SavedCopy());

    for (int step = 1; step <= 5; ++step) {  // open, write, sync, close, rename
        auto failing = Core::MakeShared<FailingFileSystem>(step, ENOSPC);
        // The override ends with the loop body, so each pass has its own failing step and the
        // reads after the loop use the normal file system again.
        Core::FileSystem::Override seam(failing);
        LogCapture log;
        EXPECT_FALSE(Game::LocalLibraryProvider::SaveLibrariesData(*Sample("ru"), "url-2")) << "step " << step;
        EXPECT_EQ(StoredUrl(), "url-1") << "step " << step;
    }
    // The copy must be unchanged even after the late failures, such as step 5 where the new data
    // is already written but the rename fails. Writing straight into the saved file would break
    // this.
    EXPECT_EQ(Core::Files::ReadText(SavedCopy()), saved);
    // The same save now succeeds, so the failed attempts left nothing behind that blocks a retry.
    EXPECT_TRUE(Game::LocalLibraryProvider::SaveLibrariesData(*Sample("ru"), "url-2"));
    EXPECT_EQ(StoredUrl(), "url-2");
}

TEST_F(LibraryFixture, SavedCopyReadsBackIntoTheSameDataSet) {
    auto data = Sample("ru");
    ASSERT_TRUE(Game::LocalLibraryProvider::SaveLibrariesData(*data, "url"));
    auto back = LibrariesData::FromJson(Core::Files::ReadText(SavedCopy()));
    ASSERT_TRUE(back);
    // The two sets are separate objects, so they are compared by their serialized text.
    EXPECT_EQ(back->ToJson(), data->ToJson());
}

}  // namespace
}  // namespace Quorlin::Testing

namespace Quorlin::Testing {
namespace {

TEST_F(LibraryFixture, SetAppliedAgainKeepsWhatItsRecordsDerivedOnce) {
    auto first = Game::LibrariesData::FromJson(SampleJson("en"));
    ASSERT_TRUE(_controller->SetData(first, false, "a", Game::LibrarySource::Embed, false));
    first->bundle.front()->crc = 7;  // stands for a value the record derived in its PostLoad
    ASSERT_TRUE(_controller->SetData(Game::LibrariesData::FromJson(SampleJson("ru")), false, "b",
                                     Game::LibrarySource::Server, true));
    // Applies the very same object a second time, after another set was in use. Running PostLoad
    // again would derive the checksum afresh and lose the 7, so records that were loaded before
    // must be taken back as they are.
    ASSERT_TRUE(_controller->SetData(first, false, "a", Game::LibrarySource::Embed, false));
    EXPECT_EQ(first->bundle.front()->crc, 7u);
    EXPECT_EQ(Game::ControlLibrary::Instance()->Data(), first->control);
}

}  // namespace
}  // namespace Quorlin::Testing

namespace Quorlin::Game {
namespace {

TEST(LibraryListTest, ThirtyNineLibrariesInLoadOrderEachBoundToAFieldOfTheDataSet) {
    // The order is part of the contract, because loading follows it and the filter text lists the
    // libraries in the same sequence. A new library needs its name here at its load position.
    const std::vector<std::string> expected = {
        "advTargeting", "background",         "bank",          "bankType",   "battlepass", "boost",          "bundle",
        "control",      "currency",           "daily",         "decor",      "decorSkins", "decorType",      "dialog",
        "fakeMail",     "hideBoxPath",        "levelHardness", "level",      "locale",     "location",       "market",
        "tile",         "notificationMobile", "npcBodyPart",   "npc",        "npcSkins",   "platformAction", "quest",
        "questChapter", "questDrop",          "questRange",    "rateWindow", "reward",     "room",           "bots",
        "avatars",      "botNames",           "tutorialStep",  "event"};
    std::vector<std::string> names;
    LibrariesData data;
    for (const auto& library : LibraryList::Instance().Items()) {
        names.push_back(library->Name());
        // The name is the only link between a library and its data, so a name that FindField does
        // not know would make the load fail.
        EXPECT_TRUE(data.FindField(library->Name())) << library->Name();
    }
    EXPECT_EQ(names, expected);
    // The first 34 characters cover exactly the first two entries, up to but not including the
    // comma after "background":{}.
    EXPECT_EQ(LibraryList::Instance().GetFilter().substr(0, 34), R"({"advTargeting":{},"background":{})");
}

}  // namespace
}  // namespace Quorlin::Game
