#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Log.h"
#include "stage/audio/Audio.h"
#include "stage/audio/AudioClip.h"
#include "stage/audio/AudioSource.h"

namespace Quorlin::Stage {
namespace {

/// A mono 16-bit WAV file of `frames` samples at `rate` Hz.
std::string Wav(std::uint32_t frames, std::uint32_t rate = 8000, std::uint16_t channels = 1) {
    std::string out;
    auto put16 = [&](std::uint16_t v) { out += char(v & 0xff), out += char(v >> 8); };
    auto put32 = [&](std::uint32_t v) { put16(std::uint16_t(v & 0xffff)), put16(std::uint16_t(v >> 16)); };
    std::uint32_t data = frames * channels * 2;
    out += "RIFF";
    put32(36 + data);
    out += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(channels);
    put32(rate);
    put32(rate * channels * 2);
    put16(std::uint16_t(channels * 2));
    put16(16);
    out += "data";
    put32(data);
    for (std::uint32_t i = 0; i < frames * channels; ++i) put16(std::uint16_t((i * 997) & 0x7fff));
    return out;
}

// The sound library reads its output choice once, at its first call: ask for the output that
// goes nowhere before any test runs, so machines without sound hardware still open a device.
[[maybe_unused]] const bool nullOutput = ::setenv("ALSOFT_DRIVERS", "null", 0) == 0;

double testNow = 0;
double TestClock() { return testNow; }

Shared<AudioClip> Clip(double seconds, std::uint16_t channels = 1) {
    std::string error;
    auto clip = AudioClip::Decode(Wav(std::uint32_t(seconds * 8000), 8000, channels), "tone", error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

TEST(AudioClip, DecodesSoundsAndRefusesTheRest) {
    auto mono = Clip(0.5);
    ASSERT_TRUE(mono);
    EXPECT_DOUBLE_EQ(mono->Length(), 0.5);
    EXPECT_EQ(mono->Channels(), 1);
    EXPECT_EQ(mono->SampleRate(), 8000);
    EXPECT_EQ(Clip(0.25, 2)->Frames(), 2000u);

    auto good = Wav(100);
    for (std::string bad : {std::string(), std::string("not a sound at all"), good.substr(0, 20), std::string(44, '\0')}) {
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
    const Case cases[] = {
        {"plain", false, 1, {{0.0, true, 0.0}, {0.4, true, 0.4}, {0.6, false, 0.5}}},
        {"loop", true, 1, {{0.4, true, 0.4}, {1.3, true, 0.3}}},
        {"double pitch", false, 2, {{0.2, true, 0.4}, {0.3, false, 0.5}}},
    };
    for (const auto& c : cases) {
        testNow = 100;
        source->SetClip(Clip(0.5));
        source->SetLoop(c.loop);
        source->SetPitch(c.pitch);
        source->Play();
        for (const auto& step : c.steps) {
            testNow = 100 + step.at;
            EXPECT_EQ(source->IsPlaying(), step.playing) << c.what << " at " << step.at;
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
    if (Audio::IsSilent()) GTEST_SKIP() << "no sound library output at all";
    auto source = Core::MakeShared<AudioSource>();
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
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source.Reset();
    Audio::SetDeviceEnabled(true);
}

}  // namespace
}  // namespace Quorlin::Stage
