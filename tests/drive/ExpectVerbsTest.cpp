// The checks of component fields, traces, sounds, expected errors, keys and the notch, against a
// tiny scene on the stepped host.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "SteppedHostTest.h"
#include "stage/audio/Audio.h"
#include "stage/audio/AudioClip.h"
#include "stage/audio/AudioSource.h"
#include "stage/canvas/CanvasGroup.h"
#include "stage/canvas/ScreenMetrics.h"
#include "stage/host/Host.h"
#include "stage/input/Input.h"
#include "stage/scene/Component.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

using namespace Quorlin;
using namespace Quorlin::Game::Drive;

namespace {

// A tenth of a second of silence, mono 16-bit at 8 kHz.
std::string SilentWav() {
    // 800 samples at 8000 a second, two bytes each, make 1600 bytes of sound data.
    constexpr std::uint32_t samples = 800, bytes = samples * 2;
    std::string wav = "RIFF";
    // Appends the value's bytes in memory order, which matches the little-endian fields of a WAV
    // file on a little-endian machine.
    auto put32 = [&](std::uint32_t v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](std::uint16_t v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and
    // 8 of the data chunk's header make 36, plus 1600 of samples.
    put32(36 + bytes);
    wav += "WAVEfmt ";
    // In file order: chunk size 16, PCM, one channel, 8000 samples a second, 16000 bytes a second,
    // 2 bytes per sample frame, 16 bits per sample.
    put32(16), put16(1), put16(1), put32(8000), put32(16000), put16(2), put16(16);
    wav += "data";
    put32(bytes);
    wav.append(bytes, '\0');
    return wav;
}

/// Plays "click" at 0.6 on the back key, and keeps the top of the safe area in a field.
class Clicker : public Stage::Component {
    STAGE_COMPONENT(Clicker)
public:
    float safeTop = 0;
    // Counts updates since this component was made. The trace case relies on a new Clicker for its
    // script: it starts at 1 and reads 11 after ten more frames.
    int frames = 0;
    void OnUpdate() override {
        ++frames;
        auto safe = Stage::ScreenMetrics::SafeArea();
        // The safe area's y is measured from the bottom, so what is left above its upper edge is
        // the top inset: 90 after "notch 90".
        safeTop = Stage::ScreenMetrics::Size().y - (safe.y + safe.height);
        if (!Stage::Input::BackPressed()) return;
        std::string error;
        // Decoded at the first back press and kept for the process, so later presses and scripts
        // play the same clip.
        static auto clip = Stage::AudioClip::Decode(SilentWav(), "click", error);
        GetNode().GetComponent<Stage::AudioSource>()->PlayOneShot(clip, 0.6f);
    }
    // Scripts reach the fields by the names bound here, as in "Clicker.safeTop".
    void Bind(Core::Fields& fields) override { FIELDS(fields, safeTop, frames); }
};

class ExpectVerbsTest : public SteppedHostTest {
protected:
    static void SetUpTestSuite() {
        // Comes before the base set-up, so whatever that starts already finds the sound device
        // off.
        Stage::Audio::SetDeviceEnabled(false);
        SteppedHostTest::SetUpTestSuite();
    }
    void SetUp() override {
        session = std::make_unique<Session>(*host, ::testing::TempDir());
        runner = std::make_unique<Runner>(
            *session,
            [](Session&) {
                auto node = Stage::Node::Create("clicker");
                node->AddComponent<Stage::AudioSource>();
                node->AddComponent<Stage::CanvasGroup>()->SetAlpha(0.7f);
                node->AddComponent<Clicker>();
            },
            out);
    }
    // A "notch" line changes the host's insets, so they go back to zero after the test.
    void TearDown() override { host->SetSafeInsets(glm::vec4(0.0f)); }
};

TEST_F(ExpectVerbsTest, ChecksPassAndFailWithWhatWasThere) {
    // Within a script a sound check uses up what it matched: after "expect sound click 0.6" the
    // same click no longer breaks "expect silence". With a tolerance, 0.68 accepts 0.7 because
    // they differ by 0.02, while 0.6 is 0.1 away and fails at 0.05.
    struct Case {
        const char* script;
        bool passes;
        const char* says;
    } cases[] = {
        {"expect field clicker CanvasGroup.alpha 0.7\nexpect field clicker CanvasGroup.interactable true", true, ""},
        {"expect field clicker CanvasGroup.alpha 0.5", false, "clicker CanvasGroup.alpha = 0.7, not 0.5"},
        {"expect field clicker CanvasGroup.alpha 0.68 0.05", true, ""},
        {"expect field clicker CanvasGroup.alpha 0.6 0.05", false, "not 0.6 within 0.05"},
        {"expect field clicker Image.color 1", false, "clicker has no Image"},
        {"expect field clicker CanvasGroup.none 1", false, "has no none"},
        {"key back\nexpect sound click 0.6\nexpect silence", true, ""},
        {"key back\nexpect sound click 1", false, "no click at 1 since the last check; heard: click@0.6"},
        {"wait 2\nexpect sound click", false, "heard: nothing"},
        {"key back\nexpect silence", false, "heard click"},
        {"key home", false, "no key home"},
        {"notch 90\nwait 1\nexpect field clicker Clicker.safeTop 90", true, ""},
        {"notch -1", false, "no negative inset"},
        {"trace clicker Clicker.frames\nwait 10\nexpect trace clicker Clicker.frames rises\n"
         "expect trace clicker Clicker.frames first 1\nexpect trace clicker Clicker.frames last 11",
         true, ""},
        {"trace clicker Clicker.frames\nwait 2\nexpect trace clicker Clicker.frames falls", false, "rose from 1"},
        {"expect trace clicker Clicker.frames rises", false, "is not traced"},
        {"allow error \"boom\"\nlog error \"a big boom\"\nwait 1", true, ""},
        {"log error \"boom\"", false, "error in the log: [0.02s] boom"},
        {"expect save a 1", false, "this run has no environment"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, or a message left by an earlier script could satisfy the search
        // below.
        out.str("");
        EXPECT_EQ(Play(c.script), c.passes) << c.script << "\n" << out.str();
        EXPECT_NE(out.str().find(c.says), std::string::npos) << c.script << "\n" << out.str();
    }
}

}  // namespace
