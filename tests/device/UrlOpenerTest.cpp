/*
 * Checks which addresses UrlOpener accepts and how it hands them to xdg-open. A launcher set by
 * the test replaces the real start: in the first test it only records the arguments, in the second
 * it runs a script found through PATH. The launcher is static and refers to locals of the test, so
 * each test removes it with nullptr before it ends.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "base/Log.h"
#include "base/files/Files.h"
#include "device/TempFolder.h"
#include "device/UrlOpener.h"

// POSIX leaves this declaration to the program. Passing it on gives the child the current
// environment.
extern char** environ;

namespace Quorlin::Device {
namespace {

TEST(UrlOpener, OpensOnlyWebAndMailAddressesAsOneArgument) {
    Core::Log::SetEcho(false);
    std::vector<std::vector<std::string>> launched;
    UrlOpener::SetLauncher([&](const std::vector<std::string>& arguments) {
        launched.push_back(arguments);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/help?a=1&b=2#top", true},
        {"HTTP://example.org", true},
        {"mailto:support@example.org?subject=Hi%20there", true},
        {"https://example.org/$(reboot)`id`;ls", true},  // harmless: never seen by a shell
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"--help", false},
        {"https://", false},
        {"https:///path", false},
        {"mailto:", false},
        {"https://example.org/a b", false},
        {"https://example.org/\na", false},
        {"", false},
        {"example.org", false},
    };
    for (const auto& c : cases) {
        launched.clear();
        EXPECT_EQ(UrlOpener::Open(c.url), c.opens) << c.url;
        if (c.opens) {
            ASSERT_EQ(launched.size(), 1u);
            // The address goes through unchanged; even the capitals in "HTTP:" are kept.
            EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_TRUE(launched.empty()) << c.url;
        }
    }
    UrlOpener::SetLauncher(nullptr);
    Core::Log::SetEcho(true);
}

TEST(UrlOpener, TheHandlerGetsTheAddressAsOneArgumentWithoutAShell) {
    // A stand-in handler, first on the search path, that writes down its arguments.
    Quorlin::Testing::TempFolder folder;
    auto handler = folder.File("xdg-open");
    {
        std::ofstream script(handler);
        // Writes the argument count and then each argument, with a bar after each, to a file
        // beside the script. An address split in two would show as a count of 2.
        script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"$0.args\"\n";
    }
    ::chmod(handler.c_str(), 0755);
    // Copied into a string, because the setenv below may invalidate the pointer that getenv
    // returned.
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder.Path() + ":" + oldPath).c_str(), 1);
    // Starts the program as the opener does, then waits for it to end.
    int exitStatus = -1;
    UrlOpener::SetLauncher([&](const std::vector<std::string>& arguments) {
        // The array borrows its pointers from the arguments, which outlive the call, and must end
        // with a null pointer.
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
        // Waits for the script to end, so its output is complete before it is read; a wait broken
        // by a signal is repeated.
        while (::waitpid(pid, &exitStatus, 0) < 0 && errno == EINTR) {
        }
        return true;
    });

    // Holds shell syntax but no space, so it passes the address check and would create "pwned" if
    // a shell ever expanded it.
    const std::string url = "https://example.org/a?x=$(touch${IFS}pwned)&y=`id`;echo|z";
    bool opened = UrlOpener::Open(url);
    // The launcher and PATH are put back before the first ASSERT, which would leave the test at
    // once on failure.
    UrlOpener::SetLauncher(nullptr);
    ::setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(WIFEXITED(exitStatus) && WEXITSTATUS(exitStatus) == 0) << exitStatus;
    std::string args;
    ASSERT_TRUE(Core::Files::Read(handler + ".args", args));
    EXPECT_EQ(args, "1|" + url + "|");
    EXPECT_FALSE(std::filesystem::exists(folder.File("pwned")));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

}  // namespace
}  // namespace Quorlin::Device
