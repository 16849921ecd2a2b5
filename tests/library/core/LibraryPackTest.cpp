/*
 * Writes a tiny content library into a temporary folder, packs it with PackLibrary, and checks
 * both the packed output and the faults reported for spoiled input. SetUp lays down a valid
 * library, a test overwrites or adds single files, and then Pack hands back the result or Fault
 * hands back the error text. Set goes the other way and unpacks one shipped language into a tree
 * whose records can be read. Files stay on disk between packs within one test, so every table of
 * faults depends on what its earlier cases left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "base/fields/Json.h"
#include "base/files/Files.h"
#include "base/files/Gzip.h"
#include "device/TempFolder.h"
#include "pack/ContentError.h"
#include "pack/LibraryPacker.h"

namespace Quorlin::Testing {
namespace {

using Game::Pack::ContentError;
using Game::Pack::PackLibrary;

/// A library of one kind and two languages, small enough to spoil one file at a time.
class LibraryPackTest : public ::testing::Test {
protected:
    // The first fault table also calls this by hand, so it has to rewrite each file that table
    // spoils. Spoiling another file there without writing it here would let the fault leak into
    // the next case.
    void SetUp() override {
        Write("library.json", R"({"version":"v1","locales":["en","ru"],"localeDefault":"en"})");
        Write("GameConfiguration.json", R"({"projectName":"lumora"})");
        // "@hello" is the key of a record text and is replaced in each language, while the doubled
        // sign in "@@home" stands for a literal one, so the packed text reads "@home".
        Write("dialog.json", R"([{"id":12,"phrases":[{"text":["@hello","@@home"]}]}])");
        Write("texts/en.json", R"({"locale":{"windows":{"quit":{"title":"Leave?"}}},"records":{"hello":"Hi"}})");
        Write("texts/ru.json", R"({"locale":{"windows":{"quit":{"title":"Выйти?"}}},"records":{"hello":"Привет"}})");
    }
    // An existing file is replaced whole. The parent folder is made first because names such as
    // "texts/en.json" lie one level deeper.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(_folder.File("library/" + name)).parent_path());
        Core::Files::Write(_folder.File("library/" + name), text);
    }
    Game::Pack::PackedLibrary Pack(const Game::Pack::LibraryCheck& check = {}) {
        return PackLibrary(_folder.Path(), check);
    }
    // Returns an empty string when the pack succeeds, so a case that expects a message fails if
    // its fault goes unnoticed. Only ContentError is caught; another kind of exception fails the
    // test by itself.
    std::string Fault(const Game::Pack::LibraryCheck& check = {}) {
        try {
            Pack(check);
        } catch (const ContentError& error) {
            return error.what();
        }
        return {};
    }
    // Returns the tree by value. Callers keep it in a variable, because the references and
    // pointers they take from Find and Items point into it.
    static Core::FieldTree Set(const Game::Pack::PackedLibrary& packed, const std::string& locale) {
        const auto& bin = packed.shipped.at("Library_" + locale + ".bin");
        return *Core::Json::ParseTree(Core::AsText(*Core::Gzip::Decompress(Core::AsBytes(bin), 1u << 20)));
    }
    TempFolder _folder;
};

TEST_F(LibraryPackTest, EachLanguageGetsItsTextsAndTheListNamesEverySet) {
    const auto packed = Pack();
    for (const auto& [locale, hello, title] :
         {std::tuple{"en", "Hi", "Leave?"}, std::tuple{"ru", "Привет", "Выйти?"}}) {
        const auto set = Set(packed, locale);
        const auto& text = set.Find("dialog")->Items()[0].Find("phrases")->Items()[0].Find("text")->Items();
        EXPECT_EQ(text[0].Text(), hello);
        EXPECT_EQ(text[1].Text(), "@home");
        EXPECT_EQ(set.Find("locale")->Find("windows")->Find("quit")->Find("title")->Text(), title);
        EXPECT_EQ(set.Find("version")->Text(), "v1");
        const auto checksum = set.Find("checksum")->Text();
        EXPECT_EQ(checksum.size(), 16u);
        // The host name carries the first 8 of the 16 checksum characters, so the name changes
        // along with the data it holds.
        EXPECT_TRUE(packed.host.count("library/Library_" + std::string(locale) + "-" + checksum.substr(0, 8) + ".txt"));
    }
    const auto list = *Core::Json::ParseTree(packed.shipped.at("LibraryList.txt"));
    EXPECT_EQ(list.Find("response")->Find("localeDefault")->Text(), "en");
    EXPECT_EQ(list.Find("response")->Find("files")->Items().size(), 2u);
    EXPECT_EQ(packed.shipped.at("GameConfiguration"), R"({"projectName":"lumora"})");
}

// Each case spoils one file and names a piece of the message it must cause. Only a piece is
// compared, so the rest of the wording may change freely.
TEST_F(LibraryPackTest, FaultsNameTheFileAndTheText) {
    const std::vector<std::tuple<const char*, std::string, std::string, std::string>> cases = {
        {"a record text missing in one language", "texts/ru.json",
         R"({"locale":{"windows":{"quit":{"title":"Выйти?"}}},"records":{}})", "text \"hello\" is not in"},
        {"a record text nobody uses", "texts/en.json",
         R"({"locale":{"windows":{"quit":{"title":"Leave?"}}},"records":{"hello":"Hi","spare":"x"}})",
         "record text \"spare\" is used by no record"},
        {"an empty UI text", "texts/en.json",
         R"({"locale":{"windows":{"quit":{"title":""}}},"records":{"hello":"Hi"}})",
         "UI text \"windows.quit.title\" is empty"},
        {"a UI text one language lacks", "texts/ru.json",
         R"({"locale":{"windows":{"quit":{}}},"records":{"hello":"Привет"}})",
         "UI text \"windows.quit.title\" is missing"},
        {"a default language that is not shipped", "library.json", R"({"locales":["en","ru"],"localeDefault":"de"})",
         "localeDefault is not one of the locales"},
        {"a record file that is not JSON", "dialog.json", "[{", "dialog.json:0:"},
    };
    for (const auto& [what, file, text, message] : cases) {
        // Restores the valid library first; otherwise the file spoiled by the previous case would
        // still be there and could raise its own fault.
        SetUp();
        Write(file, text);
        EXPECT_NE(Fault().find(message), std::string::npos) << what << ": " << Fault();
    }
}

// The check runs once per language on the finished JSON, with the checksum already in it. Both
// complaints about "ru" must arrive in the one error, each with its own "ru:0:" prefix.
TEST_F(LibraryPackTest, TheGamesJudgementStopsThePack) {
    int judged = 0;
    const auto fault = Fault([&](const std::string& locale, const std::string& json) {
        ++judged;
        EXPECT_NE(json.find("\"checksum\""), std::string::npos);
        return locale == "ru" ? std::vector<std::string>{"no control record", "no tiles"} : std::vector<std::string>{};
    });
    EXPECT_EQ(judged, 2);
    EXPECT_NE(fault.find("ru:0: no control record"), std::string::npos);
    EXPECT_NE(fault.find("ru:0: no tiles"), std::string::npos);
}

// "dialog.json" sorts before "dialog.shop.json", so the record with id 12 comes first and the one
// with id 40 second. The shop texts come from files of their own, yet resolve in the same way.
TEST_F(LibraryPackTest, AKindSplitOverFilesJoinsInNameOrderWithItsOwnTexts) {
    Write("dialog.shop.json", R"([{"id":40,"phrases":[{"text":["@shop"]}]}])");
    Write("texts/en.shop.json", R"({"records":{"shop":"Buy"}})");
    Write("texts/ru.shop.json", R"({"records":{"shop":"Купить"}})");
    const auto set = Set(Pack(), "ru");
    const auto& dialogs = set.Find("dialog")->Items();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].Find("phrases")->Items()[0].Find("text")->Items()[0].Text(), "Привет");
    EXPECT_EQ(dialogs[1].Find("phrases")->Items()[0].Find("text")->Items()[0].Text(), "Купить");

    // These cases build on each other. The first has no message and only puts "control.json" in
    // place, so that "control.more.json" becomes a second part of a kind that is a single record
    // and cannot be joined.
    const std::vector<std::tuple<const char*, std::string, std::string, std::string>> cases = {
        {"a part of a kind that is one record", "control.json", R"({"a":1})", ""},
        {"the second part of that kind", "control.more.json", R"({"b":1})", "control.more.json:0: only a list"},
        {"a record text given in two files", "texts/ru.shop.json", R"({"records":{"shop":"Купить","hello":"x"}})",
         "record text \"hello\" is given twice"},
    };
    for (const auto& [what, file, text, message] : cases) {
        Write(file, text);
        if (message.empty()) continue;
        EXPECT_NE(Fault().find(message), std::string::npos) << what << ": " << Fault();
        // Removes the spoiled part so that its fault cannot hide the next one. The "control.json"
        // of the first case stays, as the loop skips this line for it.
        std::filesystem::remove(_folder.File("library/" + file));
    }
}

TEST_F(LibraryPackTest, TextPartsJoinTheirUiBranchIntoTheLanguageTree) {
    Write("texts/en.shop.json", R"({"locale":{"windows":{"shop":{"title":"Shop"}},"hud":{"coins":"Coins"}}})");
    Write("texts/ru.shop.json", R"({"locale":{"windows":{"shop":{"title":"Магазин"}},"hud":{"coins":"Монеты"}}})");
    const auto set = Set(Pack(), "ru");
    const auto* windows = set.Find("locale")->Find("windows");
    EXPECT_EQ(windows->Find("quit")->Find("title")->Text(), "Выйти?");
    EXPECT_EQ(windows->Find("shop")->Find("title")->Text(), "Магазин");
    EXPECT_EQ(set.Find("locale")->Find("hud")->Find("coins")->Text(), "Монеты");

    // All the cases overwrite the same Russian part, so no restoring is needed between them. The
    // first also leaves out the shop title that English has, and the repeated quit title must be
    // reported all the same.
    const std::vector<std::tuple<const char*, std::string, std::string, std::string>> cases = {
        {"a UI text the main file gives too", "texts/ru.shop.json",
         R"({"locale":{"windows":{"quit":{"title":"x"}},"hud":{"coins":"Монеты"}}})",
         "UI text \"windows.quit.title\" is given twice"},
        {"a part UI text the other language lacks", "texts/ru.shop.json", R"({"locale":{"windows":{"shop":{}}}})",
         "is missing"},
        {"a part with neither branch", "texts/ru.shop.json", R"({"other":{}})", "holds \"records\" or \"locale\""},
    };
    for (const auto& [what, file, text, message] : cases) {
        Write(file, text);
        EXPECT_NE(Fault().find(message), std::string::npos) << what << ": " << Fault();
    }
}

}  // namespace
}  // namespace Quorlin::Testing
