/*
 * Checks decoding of sound clips, the state and timing of sources, their setup from JSON, and the
 * sound a button plays when clicked. Clips are decoded from WAV bytes generated in memory. Exact
 * timing is checked in silent mode against a clock the test sets by hand, while the device test
 * checks only states. The device switch, clock, mutes, master volume and clip finder are static
 * settings of `Audio` that outlive a test, so the tests that change them set them again at their
 * end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Log.h"
#include "base/fields/Json.h"
#include "stage/audio/Audio.h"
#include "stage/audio/AudioClip.h"
#include "stage/audio/AudioSource.h"
#include "stage/audio_Wav.h"
#include "stage/canvas/controls/Button.h"
#include "stage/scene/ComponentRegistry.h"
#include "stage/scene/Node.h"
#include "stage/scene/World.h"

namespace Quorlin::Stage {
namespace {

// The sound library reads its output choice once, at its first call: ask for the output that
// goes nowhere before any test runs, so machines without sound hardware still open a device.
[[maybe_unused]] const bool nullOutput = ::setenv("ALSOFT_DRIVERS", "null", 0) == 0;

// The time in seconds that silent playback sees once TestClock is installed. It moves only when a
// test assigns it, so no test has to wait.
double testNow = 0;
double TestClock() { return testNow; }

// Makes a clip at 8000 Hz, so 0.5 seconds gives 4000 frames. A failed decode is reported here but
// the null clip is still returned, so a caller that dereferences it needs its own check.
Shared<AudioClip> Clip(double seconds, std::uint16_t channels = 1) {
    std::string error;
    auto clip = AudioClip::Decode(Quorlin::Testing::Wav(std::uint32_t(seconds * 8000), 8000, channels), "tone", error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

TEST(AudioClip, DecodesSoundsAndRefusesTheRest) {
    auto mono = Clip(0.5);
    ASSERT_TRUE(mono);
    EXPECT_DOUBLE_EQ(mono->Length(), 0.5);
    EXPECT_EQ(mono->Channels(), 1);
    EXPECT_EQ(mono->SampleRate(), 8000);
    // A frame holds one sample for each channel: 0.25 s at 8000 Hz is 2000 frames in stereo too,
    // not 4000.
    EXPECT_EQ(Clip(0.25, 2)->Frames(), 2000u);

    // The bad inputs are empty data, plain text, a real file cut just before the contents of its
    // format chunk, and 44 zero bytes, which are as long as a WAV header but lack its marks.
    auto good = Quorlin::Testing::Wav(100);
    for (const std::string& bad :
         {std::string(), std::string("not a sound at all"), good.substr(0, 20), std::string(44, '\0')}) {
        std::string error;
        EXPECT_FALSE(AudioClip::Decode(bad, "click", error)) << bad.size();
        EXPECT_TRUE(error.starts_with("clip 'click': not a sound file")) << error;
    }
}

TEST(AudioSource, SilentModeKeepsStateAndTiming) {
    Core::Log::SetEcho(false);
    Audio::SetDeviceEnabled(false);
    Audio::SetClock(&TestClock);
    EXPECT_TRUE(Audio::IsSilent());
    auto source = Core::MakeShared<AudioSource>();
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "no clip, nothing plays";

    struct Step {
        double at;
        bool playing;
        double time;
    };
    struct Case {
        const char* what;
        bool loop;
        float pitch;
        std::vector<Step> steps;
    };
    // Times are seconds after Play on a 0.5 s clip. At 1.3 the loop has wrapped twice: 1.3 - 2 *
    // 0.5 = 0.3. At pitch 2, 0.2 s of clock covers 0.4 s of sound, and 0.3 s would cover 0.6, so
    // playback has ended and the time stays at 0.5.
    const Case cases[] = {
        {"plain", false, 1, {{0.0, true, 0.0}, {0.4, true, 0.4}, {0.6, false, 0.5}}},
        {"loop", true, 1, {{0.4, true, 0.4}, {1.3, true, 0.3}}},
        {"double pitch", false, 2, {{0.2, true, 0.4}, {0.3, false, 0.5}}},
    };
    for (const auto& c : cases) {
        // Starting at 100 shows that the position counts from Play and not from the clock's zero.
        // The clock also goes back here between cases, so nothing of the previous playback may
        // carry over.
        testNow = 100;
        source->SetClip(Clip(0.5));
        source->SetLoop(c.loop);
        source->SetPitch(c.pitch);
        source->Play();
        for (const auto& step : c.steps) {
            testNow = 100 + step.at;
            EXPECT_EQ(source->IsPlaying(), step.playing) << c.what << " at " << step.at;
            // Compared with a tolerance because 100 + 0.4 - 100 is not exactly 0.4 in doubles.
            EXPECT_NEAR(source->Time(), step.time, 1e-9) << c.what << " at " << step.at;
        }
    }

    testNow = 0;
    source->SetLoop(false);
    source->SetPitch(1);
    source->Play();
    testNow = 0.1;
    source->Pause();
    EXPECT_TRUE(source->IsPaused());
    EXPECT_FALSE(source->IsPlaying());
    // The 4.9 s spent paused must not count. The position stays at 0.1, and after resuming at 5
    // the clock at 5.3 gives 0.1 + 0.3 = 0.4, still inside the clip.
    testNow = 5;
    EXPECT_NEAR(source->Time(), 0.1, 1e-9);
    source->Resume();
    testNow = 5.3;
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.4, 1e-9);
    Audio::SetMuted(AudioGroup::Sound, true);
    EXPECT_TRUE(source->IsPlaying()) << "a muted group goes on silently";
    Audio::SetMuted(AudioGroup::Sound, false);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
    source->PlayOneShot(Clip(0.1));  // nothing to hear, nothing to break

    Audio::SetClock(nullptr);
    Audio::SetDeviceEnabled(true);
    Core::Log::SetEcho(true);
}

TEST(AudioSource, PlaysOnADeviceWithoutSoundHardware) {
    Audio::SetDeviceEnabled(true);
    // Enabling the device only permits one to be opened. If the output is still silent, the checks
    // below would say nothing about a device.
    if (Audio::IsSilent()) GTEST_SKIP() << "no sound library output at all";
    auto source = Core::MakeShared<AudioSource>();
    // Two seconds is far longer than these calls take, so the clip should not run out between the
    // checks.
    source->SetClip(Clip(2.0));
    source->SetGroup(AudioGroup::Music);
    source->SetSpatial(true);
    source->SetPosition({1, 0, 0});
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOneShot(Clip(0.1, 2), 0.5f);
    Audio::SetMuted(AudioGroup::Music, true);
    Audio::SetMasterVolume(0.5f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    Audio::SetMuted(AudioGroup::Music, false);
    Audio::SetMasterVolume(1);

    // Closing the device under live sources and clips leaves them silent, not broken.
    source->Play();
    Audio::Shutdown();
    EXPECT_TRUE(Audio::IsSilent());
    source->Stop();
    // Play still has to track state with the device gone, just as it does in silent mode.
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // The source is released before the device is enabled again, so its cleanup runs while the
    // device is closed.
    source.Reset();
    Audio::SetDeviceEnabled(true);
}

TEST(AudioSource, TemplatesSetItUpByName) {
    auto* entry = ComponentRegistry::Instance().Find("AudioSource");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->hooks & HookLateUpdate);
    auto clip = Clip(0.5);
    // The finder captures `clip` by reference, so it must be replaced before this test returns.
    Audio::SetClipFinder([&](std::string_view name) { return name == "kit/click" ? clip : nullptr; });
    auto source = Core::MakeShared<AudioSource>();
    std::string error;
    ASSERT_TRUE(Core::Json::FromJson(R"({"clip":"kit/click","volume":0.5,"pitch":2,"loop":true,"group":"Music"})",
                                     *source, &error))
        << error;
    EXPECT_EQ(source->Volume(), 0.5f);
    EXPECT_EQ(source->Pitch(), 2.0f);
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->Group(), AudioGroup::Music);
    // This source was made without a node, so the test calls the creation hook itself before it
    // asks for the clip.
    source->OnCreated();
    EXPECT_EQ(source->Clip(), clip);
    EXPECT_FALSE(source->IsPlaying());

    // On a node in a scene: plays on enabling when asked, and is heard from where the node is.
    auto node = Node::Create("speaker");
    auto placed = node->AddComponent<AudioSource>();
    ASSERT_TRUE(Core::Json::FromJson(R"({"clip":"kit/click","playOnAwake":true,"spatial":true})", *placed, &error))
        << error;
    // The settings were read after the component was added, so the node is switched off and on to
    // make it enable again with `playOnAwake` set.
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_TRUE(placed->IsPlaying());
    node->SetPosition({3, 4, 0});
    // The source takes its position from the node in the late update. The hook is called directly
    // here, so no world step is needed.
    placed->OnLateUpdate();
    EXPECT_EQ(placed->Position(), glm::vec3(3, 4, 0));
    node->SetActive(false);
    EXPECT_FALSE(placed->IsPlaying()) << "disabling stops it";
    node->Destroy();
    World::Instance().Step(0);
    Audio::SetClipFinder(nullptr);
}

TEST(Button, AClickPlaysItsSoundThroughTheNodesSource) {
    auto clip = Clip(0.1);
    std::vector<std::string> asked;
    Audio::SetClipFinder([&](std::string_view name) {
        asked.emplace_back(name);
        return name == "kit/click" ? clip : nullptr;
    });
    auto node = Node::Create("button");
    auto button = node->AddComponent<Button>();
    int clicks = 0;
    button->OnClick.Add(node.Get(), [&] { ++clicks; });

    button->Press();
    EXPECT_TRUE(asked.empty()) << "no sound set, nothing looked up";
    EXPECT_FALSE(node->GetComponent<AudioSource>());

    std::string error;
    ASSERT_TRUE(Core::Json::FromJson(R"({"clickSound":"kit/click"})", *button, &error)) << error;
    EXPECT_EQ(button->ClickSound(), "kit/click");
    button->Press();
    button->Press();
    // Two presses give two lookups: the name is looked up on each press, while the source made by
    // the first is used again.
    EXPECT_EQ(asked, (std::vector<std::string>{"kit/click", "kit/click"}));
    EXPECT_EQ(node->GetComponents<AudioSource>().size(), 1u) << "one source, reused";
    EXPECT_EQ(clicks, 3);

    button->SetClickSound("kit/missing");
    button->Press();
    EXPECT_EQ(clicks, 4) << "a missing sound does not stop the click";
    node->Destroy();
    World::Instance().Step(0);
    Audio::SetClipFinder(nullptr);
}

}  // namespace
}  // namespace Quorlin::Stage
