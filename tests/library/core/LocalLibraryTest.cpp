/*
 * Checks which copy of the library a start loads: the saved one, or the shipped one when the saved
 * copy is absent, corrupt, unloadable, lacks its stored URL or belongs to a lower version code.
 * Tests change the files, the stored keys or the version code between Start and Restart, which
 * return an empty string on success and a message on failure. CurrentSource then tells the
 * outcome, Embed for the shipped copy and Cache for the saved one, and the quit title or the lives
 * limit shows whose data is in use.
 */
#include <gtest/gtest.h>

#include "framework/LogCapture.h"
#include "framework/game/TimeUtil.h"
#include "library/core/ControlLibrary.h"
#include "library/core/LibraryFixture.h"
#include "library/core/LibraryList.h"
#include "library/core/LocaleLibrary.h"

namespace Quorlin::Testing {
namespace {

using Game::ControlLibrary;
using Game::GameLibraryController;
using Game::LibrarySource;
using Game::LocaleLibrary;

// Compared as a whole with the result of a start, so the wording must match exactly.
constexpr const char* InitFailed = "local library initialization failed! Please, check libraries in StreamingAssets.";

// Follows the loaded texts without a null check, so call it only after a start that succeeded.
std::string QuitTitle() { return LocaleLibrary::Instance()->Locale()->windows.quit.title; }

/// The sample data set with one text and one tuning value changed, as a designer would edit them.
std::string Edited(const std::string& json, int livesMax, const std::string& quitTitle) {
    // The edit goes through the typed data and back to JSON, which keeps the set well formed. The
    // result of the parse is not checked, so the input must be a valid set.
    auto data = Game::LibrariesData::FromJson(json);
    data->control->client.lives.max = livesMax;
    data->locale->windows.quit.title = quitTitle;
    return data->ToJson();
}

TEST_F(LibraryFixture, FirstStartRestoresTheShippedCopyForThePlayersLanguage) {
    // Given in upper case on purpose: the list names the language "ru", and the start has to match
    // the two.
    _ports->SetLocale("RU");
    EXPECT_EQ(Start(), "");
    EXPECT_EQ(_controller->CurrentSource(), LibrarySource::Embed);
    EXPECT_FALSE(_controller->CurrentIsActual());
    EXPECT_EQ(_controller->CurrentUrl(), ListedFile("ru"));
    EXPECT_EQ(StoredUrl(), ListedFile("ru"));
    EXPECT_EQ(_ports->LibVersionCode(), 1);
    EXPECT_EQ(QuitTitle(), "Выйти из игры?");
    EXPECT_TRUE(Core::Files::Exists(SavedCopy()));
    // Durations are written with the loaded language's units, and with none once the texts go.
    EXPECT_EQ(Game::Utils::TimeUtil::GetShortTimeInHoursAndMin(3723, false, 2), "1ч2м");
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds, written above as "1ч2м". With the unit
    // texts cleared, the same call gives an empty string.
    Game::LibraryList::Instance().ClearData();
    EXPECT_EQ(Game::Utils::TimeUtil::GetShortTimeInHoursAndMin(3723, false, 2), "");
}

TEST_F(LibraryFixture, LaterStartTakesTheSavedCopyWithoutTheShippedFiles) {
    ASSERT_EQ(Start(), "");
    // With both shipped files gone, a start that still reached for either could not succeed, so
    // success shows that the saved copy is enough.
    Unship("Library_en.bin");
    Unship("LibraryList.txt");
    EXPECT_EQ(Restart(), "");
    EXPECT_EQ(_controller->CurrentSource(), LibrarySource::Cache);
    EXPECT_EQ(_controller->CurrentUrl(), ListedFile("en"));
    EXPECT_EQ(QuitTitle(), "Leave the game?");
}

TEST_F(LibraryFixture, CorruptSavedCopyIsRestoredSilentlyAndWithoutShippedFilesTheStartFails) {
    ASSERT_EQ(Start(), "");
    // One copy is cut off in the middle of a value and the other is an empty file; both must count
    // as corrupt.
    for (const std::string& corrupt : {std::string("{\"version\": \"x\", \"level\": [tr"), std::string()}) {
        Core::Files::Write(SavedCopy(), corrupt);
        EXPECT_EQ(Restart(), "");
        EXPECT_EQ(_controller->CurrentSource(), LibrarySource::Embed);
        EXPECT_EQ(QuitTitle(), "Leave the game?");
    }

    Core::Files::Write(SavedCopy(), "not json");
    // The list still names the English file, but the file itself is gone, so neither source is
    // left to load from.
    Unship("Library_en.bin");
    EXPECT_EQ(Restart(), InitFailed);
}

TEST_F(LibraryFixture, SavedCopyThatReadsButDoesNotLoadIsReplacedByTheShippedOne) {
    ASSERT_EQ(Start(), "");
    Core::Files::Write(SavedCopy(), R"({"version":"broken","level":[]})");  // no control, no texts
    // Capturing begins after the first start, so only the restart can add errors here.
    Quorlin::Testing::LogCapture log;
    EXPECT_EQ(Restart(), "");
    EXPECT_EQ(_controller->CurrentSource(), LibrarySource::Embed);
    EXPECT_TRUE(ControlLibrary::Instance()->Client());
    EXPECT_EQ(log.Of(Core::LogType::Error), std::vector<std::string>{});  // silently
}

TEST_F(LibraryFixture, LanguageWithoutAShippedLibraryStartsInTheDefaultOne) {
    _ports->SetLocale("xx");
    EXPECT_EQ(Start(), "");
    EXPECT_EQ(_ports->Locale(), "en");
    EXPECT_EQ(_controller->CurrentUrl(), ListedFile("en"));
    EXPECT_EQ(QuitTitle(), "Leave the game?");
}

TEST_F(LibraryFixture, SavedCopyWithoutATrustedUrlIsRestored) {
    ASSERT_EQ(Start(), "");
    // This copy is valid and differs from the shipped one, so its title would show up below if the
    // start used it without a stored URL.
    Core::Files::Write(SavedCopy(), Edited(SampleJson("en"), 9, "untrusted"));
    _ports->Store().DeleteKey(Game::LocalLibraryProvider::LOCAL_LIBRARY_URL_KEY);
    EXPECT_EQ(Restart(), "");
    EXPECT_EQ(_controller->CurrentSource(), LibrarySource::Embed);
    EXPECT_EQ(QuitTitle(), "Leave the game?");
}

TEST_F(LibraryFixture, ListEntryWithoutAFileNameStoresNoUrlAndTheStartFails) {
    Ship({{"LibraryList.txt", R"({"response":{"files":[{"locale":"en","fileName":""}],"localeDefault":"en"}})"}});
    EXPECT_EQ(Start(), InitFailed);
    EXPECT_EQ(StoredUrl(), "");
}

TEST_F(LibraryFixture, EditedDataWithARaisedVersionCodeShowsEveryChange) {
    ASSERT_EQ(Start(), "");
    ASSERT_EQ(ControlLibrary::Instance()->Client()->lives.max, 5);

    // Only the shipped data changes here. The saved copy still has 5 lives, which tells the two
    // apart after each restart.
    ShipData("en", Edited(SampleJson("en"), 7, "Quit now?"));
    EXPECT_EQ(Restart(), "");  // same version code: the saved copy stays
    EXPECT_EQ(ControlLibrary::Instance()->Client()->lives.max, 5);

    // Raising the code above the 1 stored by the first start makes the saved copy outdated, so the
    // shipped one replaces it.
    Device::DesktopDevice::Get().versionCode = 2;
    EXPECT_EQ(Restart(), "");
    EXPECT_EQ(_controller->CurrentSource(), LibrarySource::Embed);
    EXPECT_EQ(ControlLibrary::Instance()->Client()->lives.max, 7);
    EXPECT_EQ(QuitTitle(), "Quit now?");
    EXPECT_EQ(_ports->LibVersionCode(), 2);
}

TEST_F(LibraryFixture, VersionInfoTellsProductionOverrideAndNothing) {
    EXPECT_EQ(GameLibraryController::GetCurrentVersionForShow(), "");
    EXPECT_FALSE(GameLibraryController::GetCurrentVersionForLog());
    ASSERT_EQ(Start(), "");
    EXPECT_EQ(GameLibraryController::GetCurrentVersionForShow(), "production");
    // Changes the live data in place, with no restart. A non-empty override takes precedence over
    // the plain version in both the shown and the logged text.
    _controller->CurrentData()->overrideLibrary = "abc";
    EXPECT_EQ(GameLibraryController::GetCurrentVersionForShow(), "prod(abc)");
    EXPECT_EQ(GameLibraryController::GetCurrentVersionForLog(), "abc");
    _controller->CurrentData()->overrideLibrary.clear();
    _controller->CurrentData()->version = "v7";
    EXPECT_EQ(GameLibraryController::GetCurrentVersionInfo(), std::make_pair(std::optional<std::string>("v7"), false));
}

// The fixture already holds the one controller. The refused construction must also leave Instance
// pointing at that first one.
TEST_F(LibraryFixture, SecondControllerIsRefused) {
    EXPECT_THROW(Core::MakeShared<GameLibraryController>(), Game::LibraryError);
    EXPECT_EQ(GameLibraryController::Instance().Get(), _controller.Get());
}

}  // namespace
}  // namespace Quorlin::Testing
