/*
 * Checks the cipher, the reader of its settings, and the key-value storage that uses a cipher and
 * a store. The cipher's output is compared byte for byte with the openssl command, run as a child
 * process, and that comparison is skipped when the command can't be run. The storage tests share a
 * fixture over a JSON file in a temporary folder and collect answers through a callback. Two of
 * them replace the file system for a scope and then judge what the storage reports.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "base/crypto/Base64.h"
#include "base/crypto/Crypto.h"
#include "base/files/Files.h"
#include "device/KeyValueStore.h"
#include "device/TempFolder.h"
#include "framework/FailingFileSystem.h"
#include "framework/LogCapture.h"
#include "framework/storage/Aes.h"
#include "framework/storage/CipherSettings.h"
#include "framework/storage/ISerializableData.h"
#include "framework/storage/PlayerPrefsStorage.h"
#include "framework/storage/ReadResult.h"

extern char** environ;

namespace Quorlin::Core {
namespace {

const Bytes Salt{0x51, 0x7a, 0x03, 0xc4, 0x9e, 0x21, 0x6b, 0xf0};
// The settings in CipherSettingsTest name no iteration count, so this must equal the count
// CipherSettings::Read fills in; otherwise the comparison with MakeAes there fails.
constexpr int Iterations = 4;
constexpr std::string_view PassPhrase = "0f281643c92b554db073464dbe9b748c";

Aes MakeAes() { return Aes(Aes::AesConfig{std::string(PassPhrase), Salt, Iterations}); }

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const std::string& path, std::string_view bytes) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file, so a program started afterwards reads all the bytes.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Runs a program without a shell; the exit code, or -1 when it could not be started.
int RunProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    ::posix_spawn_file_actions_init(&quiet);
    ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = ::posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&quiet);
    if (started != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    // A child killed by a signal has no exit code and gives -1. Where the system reports a failed
    // start through the child, that child exits with 127, so comparing with 0 covers both ways of
    // failing.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HaveOpenssl() { return RunProgram({"openssl", "version"}) == 0; }

/// The command line's PBKDF2 options matching the cipher: SHA-1, 4 iterations, our salt.
std::vector<std::string> OpensslEnc(bool decrypt, const std::string& passArgument, const std::string& in,
                                    const std::string& out) {
    // No -iv is given, so openssl takes the 32-byte key and the 16-byte IV from one PBKDF2 output
    // of 48 bytes. The two outputs can agree just when Aes derives its IV in the same way.
    std::vector<std::string> args{"openssl", "enc",  "-aes-256-cbc", "-pbkdf2",   "-iter", std::to_string(Iterations),
                                  "-md",     "sha1", "-S",           ToHex(Salt), "-pass", passArgument,
                                  "-in",     in,     "-out",         out};
    if (decrypt) args.insert(args.begin() + 2, "-d");
    return args;
}

/// Encrypting, the command line writes "Salted__" and the salt in front of the cipher text.
std::string WithoutHeader(const std::string& output) {
    return output.starts_with("Salted__") ? output.substr(16) : output;
}

TEST(AesTest, AgreesWithTheOpensslCommandLine) {
    if (!HaveOpenssl()) GTEST_SKIP() << "no openssl command";
    Quorlin::Testing::TempFolder folder;
    const std::string plain = "{\"coins\":120,\"name\":\"Zoë\"} and more than one block of text";

    // The byte form takes the pass phrase's bytes as they are.
    const std::string bytePass = "plain-pass-phrase";
    WriteAll(folder.File("plain"), plain);
    ASSERT_EQ(RunProgram(OpensslEnc(false, "pass:" + bytePass, folder.File("plain"), folder.File("theirs"))), 0);
    const Bytes ours = Aes::Encrypt(AsBytes(plain), AsBytes(bytePass), Salt, Iterations);
    EXPECT_EQ(WithoutHeader(ReadAll(folder.File("theirs"))), AsText(ours));

    // The text form hashes the pass phrase with SHA-256 first; the command line reads those 32
    // bytes from a file, up to a line end, so a phrase is picked whose hash has no NUL, CR or LF.
    std::string phrase;
    std::array<std::uint8_t, 32> digest{};
    // The loop has no bound, but each byte avoids the three values with a chance of 253/256, so
    // about two hashes in three qualify. The counter starts at 0 in each run, so the same phrase
    // is picked every time.
    for (int n = 0;; ++n) {
        phrase = std::string(PassPhrase) + std::to_string(n);
        digest = Crypto::Sha256(AsBytes(phrase));
        if (std::none_of(digest.begin(), digest.end(), [](std::uint8_t b) { return b == 0 || b == '\n' || b == '\r'; }))
            break;
    }
    WriteAll(folder.File("pass"), AsText(digest));
    const std::string cipherText = Aes::Encrypt(plain, phrase, Salt, Iterations);
    ASSERT_EQ(
        RunProgram(OpensslEnc(false, "file:" + folder.File("pass"), folder.File("plain"), folder.File("theirs2"))), 0);
    EXPECT_EQ(Base64::Encode(WithoutHeader(ReadAll(folder.File("theirs2")))), cipherText);

    // And the command line decrypts what the cipher wrote (given -S, it expects no header).
    WriteAll(folder.File("ours"), AsText(*Base64::Decode(cipherText)));
    ASSERT_EQ(RunProgram(OpensslEnc(true, "file:" + folder.File("pass"), folder.File("ours"), folder.File("back"))), 0);
    EXPECT_EQ(ReadAll(folder.File("back")), plain);
}

TEST(AesTest, RoundTripsAndRefusesWhatItCannotDecode) {
    const Aes aes = MakeAes();
    for (const std::string text : {"", "x", "sixteen bytes!!!", "{\"level\":12,\"name\":\"Ñandú\"}"}) {
        const std::string cipher = aes.Encrypt(text);
        EXPECT_EQ(aes.Decrypt(cipher), text);
        // For the 16-byte text this is (16 / 16 + 1) * 16 = 32 bytes, and (32 + 2) / 3 * 4 = 44
        // Base64 characters. Without the + 1 the block of pure padding would be missed.
        const std::size_t padded = (text.size() / 16 + 1) * 16;  // PKCS#7 always adds padding
        EXPECT_EQ(cipher.size(), (padded + 2) / 3 * 4) << text;
    }
    EXPECT_EQ(aes.Encrypt("").size(), 24u);               // one block of padding
    EXPECT_EQ(aes.Encrypt("same"), aes.Encrypt("same"));  // the IV is derived, not drawn

    const Aes other(Aes::AesConfig{"another phrase", Salt, Iterations});
    // The next three inputs fail as text that isn't Base64, as five bytes that make no whole
    // block, and through a wrong key. CBC carries no check of the key, so a wrong one shows in bad
    // padding, which about one text in 256 would pass by chance. The fixed inputs keep the outcome
    // repeatable.
    EXPECT_THROW(aes.Decrypt("not base64!"), CipherError);
    EXPECT_THROW(aes.Decrypt(Base64::Encode("short")), CipherError);
    EXPECT_THROW(other.Decrypt(aes.Encrypt("a secret of some length")), CipherError);
    EXPECT_THROW(Aes(Aes::AesConfig{"p", Salt, 0}).Encrypt("x"), CipherError);
}

TEST(CipherSettingsTest, ThePassPhraseAndSaltComeFromSettings) {
    CipherSettings::Settings settings{{"savePassword", std::string(PassPhrase)}, {"saveSalt", ToHex(Salt)}};
    std::string error;
    auto config = CipherSettings::Read(settings, &error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->password, PassPhrase);
    EXPECT_EQ(config->salt, Salt);
    EXPECT_EQ(config->iterations, 4);
    EXPECT_EQ(Aes(*config).Encrypt("x"), MakeAes().Encrypt("x"));

    // Each entry spoils one setting: an empty pass phrase, a number instead of text, a salt of two
    // bytes, and a salt with characters that aren't hex digits.
    const std::pair<std::string_view, Device::KeyValueStore::Value> broken[] = {
        {"savePassword", std::string()},
        {"savePassword", std::int64_t{5}},
        {"saveSalt", std::string("0011")},
        {"saveSalt", std::string("zz7a03c49e216bf0")},
    };
    for (const auto& [key, value] : broken) {
        auto copy = settings;
        copy.insert_or_assign(std::string(key), value);
        EXPECT_FALSE(CipherSettings::Read(copy, &error)) << key;
        EXPECT_NE(error.find(key), std::string::npos) << error;
    }
}

struct Record : ISerializableData {
    std::string Serialize() const override { return "{\"a\":1}"; }
};

// Members are built in the order they are declared: the path needs the folder, the store the path,
// and the storage the store. Sharing the store lets a test look at the raw entry behind a read.
class PlayerPrefsTest : public ::testing::Test {
protected:
    Quorlin::Testing::TempFolder folder;
    Quorlin::Testing::LogCapture log;
    std::string path = folder.File("settings.json");
    Shared<Device::KeyValueStore> store = MakeShared<Device::KeyValueStore>(path);
    PlayerPrefsStorage storage{MakeShared<Aes>(MakeAes()), store};
    std::vector<ReadResult> reads;

    IStorage::OnRead Collect() {
        return IStorage::OnRead::Unowned([this](const ReadResult& read) { reads.push_back(read); });
    }
    // Expects exactly one answer, given before Load or LoadSecure returns. With no answer it
    // returns a failed result, since front() on an empty vector is undefined.
    ReadResult LoadOnce(std::string_view key, bool secure, std::string_view userId = {}) {
        reads.clear();
        if (secure)
            storage.LoadSecure(key, Collect(), userId);
        else
            storage.Load(key, Collect(), userId);
        EXPECT_EQ(reads.size(), 1u);
        return reads.empty() ? ReadResult::Fail("no answer") : reads.front();
    }
};

TEST_F(PlayerPrefsTest, PlainAndSecureEntriesKeyedByUser) {
    storage.Save("a", "plain", "7");
    storage.Save("doc", Record{});
    storage.SaveSecure("PlayerData", "{\"coins\":5}");
    storage.SaveSecure("rec", Record{}, "u1");

    // The user id is appended to the key, "a" + "7" = "a7", so a read with the full key and no
    // user finds the same entry.
    EXPECT_EQ(LoadOnce("a7", false).Data(), "plain");
    EXPECT_EQ(LoadOnce("a", false, "7").Data(), "plain");
    EXPECT_EQ(LoadOnce("doc", false).Data(), "{\"a\":1}");
    EXPECT_EQ(LoadOnce("PlayerData", true).Data(), "{\"coins\":5}");
    EXPECT_EQ(LoadOnce("rec", true, "u1").Data(), "{\"a\":1}");
    EXPECT_EQ(store->GetString("PlayerData"), MakeAes().Encrypt("{\"coins\":5}"));

    // Every write is flushed: a fresh store over the same file reads the same entries.
    Device::KeyValueStore reread(path);
    EXPECT_EQ(reread.GetString("a7"), "plain");
}

TEST_F(PlayerPrefsTest, AMissingKeyIsAnEmptySuccessPlainButAFailureSecure) {
    // Success without data is how a plain read reports a key that was never saved; a removed key
    // gives empty text instead.
    const ReadResult plain = LoadOnce("never", false);
    EXPECT_TRUE(plain.IsSuccess());
    EXPECT_EQ(plain.Data(), std::nullopt);
    EXPECT_EQ(plain.Error(), std::nullopt);

    const ReadResult secure = LoadOnce("never", true);
    EXPECT_FALSE(secure.IsSuccess());
    EXPECT_EQ(secure.Error(), "PlayerPrefsStorage -> LoadSecure: can't decrypt: null");
    EXPECT_EQ(secure.Data(), std::nullopt);

    storage.Save("bad", "%%%not base64");
    EXPECT_EQ(LoadOnce("bad", true).Error(), "PlayerPrefsStorage -> LoadSecure: can't decrypt: %%%not base64");
    storage.Load("never", nullptr);  // no callback: only logs
}

TEST_F(PlayerPrefsTest, RemoveLeavesTheKeyWithoutText) {
    storage.Save("notification_id", "[1,2]");
    storage.Remove("notification_id");
    EXPECT_TRUE(store->HasKey("notification_id"));
    const ReadResult read = LoadOnce("notification_id", false);
    EXPECT_TRUE(read.IsSuccess());
    EXPECT_EQ(read.Data(), "");
    EXPECT_TRUE(log.Has(LogType::Log, "Clean PlayerPrefs with id : notification_id"));
}

TEST_F(PlayerPrefsTest, WithoutACrypterTheSecureFormsRefuse) {
    PlayerPrefsStorage plainOnly(nullptr, store);
    plainOnly.SaveSecure("PlayerData", "{}");
    EXPECT_FALSE(store->HasKey("PlayerData"));
    EXPECT_TRUE(log.Has(LogType::Error, "Can't save secure, ICrypter is null"));
    reads.clear();
    plainOnly.LoadSecure("PlayerData", Collect());
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].Error(), "Can't load secure, ICrypter is null");
}

TEST_F(PlayerPrefsTest, AFailedFlushAtAnyStepLeavesTheOldFileOrTheNew) {
    storage.Save("PlayerSettings", "old");
    const std::string oldFile = ReadAll(path);
    int failAt = 1;
    // Pass n makes the n-th file operation of a save fail, until a save finishes before its
    // failure comes up. The bound of 20 stops the loop if no save ever gets through.
    for (; failAt < 20; ++failAt) {
        // The previous pass may have left the new text in the file or just in the store's memory,
        // so both go back to the old text first, while the file system works.
        store->SetString("PlayerSettings", "old");
        ASSERT_TRUE(store->Save());
        log.entries.clear();
        auto failing = MakeShared<Quorlin::Testing::FailingFileSystem>(failAt, ENOSPC);
        {
            // Ends with the inner block, so that the checks below read the file through the real
            // file system.
            FileSystem::Override use(failing);
            storage.Save("PlayerSettings", "new, and longer than before");
        }
        const std::string now = ReadAll(path);
        Device::KeyValueStore reread(path);
        EXPECT_TRUE(reread.Problem().empty()) << "step " << failAt << ": " << now;
        const std::string value = reread.GetString("PlayerSettings");
        EXPECT_TRUE(value == "old" || value == "new, and longer than before") << "step " << failAt;
        const bool warned = log.Has(LogType::Warning, "PlayerPrefs with key : PlayerSettingscan't saved");
        if (!failing->Failed()) {
            EXPECT_EQ(value, "new, and longer than before");
            break;
        }
        // Past the rename the new file is in place, and the save counts as done.
        EXPECT_EQ(warned, value == "old") << "step " << failAt;
        if (value == "old") {
            EXPECT_EQ(now, oldFile);
        }
    }
    // A first save without a failure at pass 6 means that five operations were made to fail before
    // it. If saving went past the override, the first pass would already succeed and the loop
    // would have tested nothing.
    EXPECT_GE(failAt, 6);
}

TEST_F(PlayerPrefsTest, AStoreWhoseFileCannotBeReadFailsReads) {
    storage.Save("PlayerData", "x");
    auto failing = MakeShared<Quorlin::Testing::FailingFileSystem>(1000, 0, EACCES);
    FileSystem::Override use(failing);
    PlayerPrefsStorage locked(MakeShared<Aes>(MakeAes()), MakeShared<Device::KeyValueStore>(path));
    reads.clear();
    locked.Load("PlayerData", Collect());
    ASSERT_EQ(reads.size(), 1u);
    // Unlike a missing key, this must not look like a success without data, or a caller could take
    // existing data for none.
    EXPECT_FALSE(reads[0].IsSuccess());
    EXPECT_NE(reads[0].Error()->find("Permission denied"), std::string::npos) << *reads[0].Error();
}

}  // namespace
}  // namespace Quorlin::Core
