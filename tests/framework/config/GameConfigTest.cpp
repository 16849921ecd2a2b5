#include "framework/config/GameConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "device/TempFolder.h"
#include "framework/storage/Aes.h"

namespace Quorlin::Core {
namespace {

void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(GameConfig, ShippedDevelopmentValuesReadAndBuildTheSaveCipher) {
    const auto config = GameConfig::Read("content");
    EXPECT_FALSE(config.Host().empty());
    EXPECT_EQ(config.HostUrl(), "https://" + config.Host() + "/");
    EXPECT_EQ(config.SigningKey().size(), GameConfig::SigningKeyLength);
    std::string error;
    const auto cipher = config.SaveCipher(&error);
    ASSERT_TRUE(cipher) << error;
    EXPECT_EQ(cipher->salt.size(), 8u);
    EXPECT_EQ(cipher->password, config.SavePassword());
    Aes aes(*cipher);
    EXPECT_EQ(aes.Decrypt(aes.Encrypt("progress")), "progress");
}

TEST(GameConfig, LaterFilesAndTheOverlayWinKeyByKey) {
    Quorlin::Testing::TempFolder folder;
    Write(folder.File("config/a.json"), R"({"host": "a.example:1", "caFile": "a.pem", "developmentBuild": true})");
    Write(folder.File("config/b.json"), R"({"host": "b.example:2"})");
    Write(folder.File("config/notes.txt"), "not read");
    Write(folder.File("over.json"), R"({"caFile": "over.pem", "developmentBuild": false, "extra": 5})");
    const auto config = GameConfig::Read(folder.Path(), folder.File("over.json"));
    EXPECT_EQ(config.Host(), "b.example:2");
    EXPECT_EQ(config.CaFile(), "over.pem");
    EXPECT_FALSE(config.DevelopmentBuild());
    EXPECT_EQ(config.GetInt("extra"), 5);
}

// Each bad value is refused with the key named and the value itself kept out of the text.
TEST(GameConfig, MalformedKnownKeysAreRefusedWithoutShowingTheValue) {
    struct Case {
        const char* json;
        const char* key;
        const char* secret;
    };
    const Case cases[] = {
        {R"({"host": "nohostport"})", "host", "nohostport"},
        {R"({"host": "a b:80"})", "host", "a b"},
        {R"({"host": "a:99999"})", "host", "99999"},
        {R"({"signingKey": "1A04D24DA48FAF5C490BE583"})", "signingKey", "1A04D24D"},
        {R"({"signingKey": "abc123"})", "signingKey", "abc123"},
        {R"({"savePassword": "zz"})", "savePassword", "zz"},
        {R"({"saveSalt": "0123456789abcdeX"})", "saveSalt", "0123456789abcdeX"},
        {R"({"saveSalt": "0123"})", "saveSalt", "0123"},
        {R"({"developmentBuild": "yes"})", "developmentBuild", "yes"},
        {R"({"caFile": 3})", "caFile", "3"},
    };
    for (const auto& c : cases) {
        GameConfig config;
        config.Overlay(c.json, "test");
        try {
            config.Check();
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const GameConfigError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find(c.key), std::string::npos) << text;
            EXPECT_EQ(text.find(c.secret), std::string::npos) << text;
        }
    }
}

TEST(GameConfig, UnreadableOrNonFlatFilesFailNamingTheFile) {
    Quorlin::Testing::TempFolder folder;
    Write(folder.File("config/a.json"), R"({"host": {"nested": 1}})");
    EXPECT_THROW(GameConfig::Read(folder.Path()), GameConfigError);
    EXPECT_THROW(GameConfig::Read("content", folder.File("missing.json")), GameConfigError);
}

TEST(GameConfig, SaveCipherNeedsBothPasswordAndSalt) {
    GameConfig config;
    std::string error;
    EXPECT_FALSE(config.SaveCipher(&error));
    EXPECT_NE(error.find("savePassword"), std::string::npos);
    config.Overlay(R"({"savePassword": "4eabbf3ec0fd015503459ef80675970d"})", "test");
    EXPECT_FALSE(config.SaveCipher(&error));
    EXPECT_NE(error.find("saveSalt"), std::string::npos);
}

}  // namespace
}  // namespace Quorlin::Core
