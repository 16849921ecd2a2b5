#include <gtest/gtest.h>

#include <cmath>

#include "framework/FrameworkFixture.h"
#include "framework/Juggler.h"
#include "framework/JugglerComponent.h"
#include "framework/audio/AppAudio.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioDatabase.h"
#include "framework/audio/GameAudioController.h"
#include "framework/settings/BaseSettingsController.h"
#include "stage/assets/Bundle.h"
#include "stage/assets_ZipMaker.h"
#include "stage/audio/Audio.h"
#include "stage/audio/AudioClip.h"
#include "stage/audio/AudioSource.h"
#include "stage/audio_Wav.h"
#include "stage/scene/Node.h"

namespace Quorlin::Core {
namespace {

constexpr float Frame = 0.1f;  // one fade step a frame

/// The player's two switches, raising the change event on every set.
class TestSettings : public BaseSettingsController {
public:
    bool IsMusicEnabled() const override { return music; }
    void SetIsMusicEnabled(bool value) override {
        music = value;
        CallOnChanged();
    }
    bool IsSoundsEnabled() const override { return sounds; }
    void SetIsSoundsEnabled(bool value) override {
        sounds = value;
        CallOnChanged();
    }
    bool music = true;
    bool sounds = true;
};

/// A scene component without an audio source of its own, as buttons are.
class ClickButton : public Stage::Component {
    STAGE_COMPONENT(ClickButton)
};
class OtherButton : public Stage::Component {
    STAGE_COMPONENT(OtherButton)
};

Shared<Stage::AudioClip> Clip(const std::string& name) {
    std::string error;
    auto clip = Stage::AudioClip::Decode(Quorlin::Testing::Wav(8000 * 30), name, error);  // 30 s
    EXPECT_TRUE(clip) << error;
    return clip;
}

class AudioControllerTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Stage::Audio::SetDeviceEnabled(false);
        AudioController::ResetForTests();
        Juggler::Reset();
        Stage::Node::Create("Juggler")->AddComponent<JugglerComponent>();
        Juggler::Execute();
        database = MakeShared<AudioDatabase>(
            "shared", std::vector<Shared<Stage::AudioClip>>{Clip("map_background"), Clip("click")});
    }
    void TearDown() override {
        AudioController::ResetForTests();
        Juggler::Reset();
        FrameworkTest::TearDown();
    }

    void Start() {
        AudioController::AddDatabase(database);
        AudioController::Init(settings);
    }
    /// The shared music source after the app asked for the main music.
    Ref<Stage::AudioSource> PlayMainMusic() {
        app = Stage::Node::Create("App")->AddComponent<AppAudio>();
        app->PlayMainBgm();
        return AudioController::SharedSource("AppAudio");
    }
    /// Volumes after each of `frames` frames.
    std::vector<float> Volumes(const Ref<Stage::AudioSource>& source, int frames) {
        std::vector<float> volumes;
        for (int i = 0; i < frames; ++i) {
            Stage::World::Instance().Step(Frame);
            volumes.push_back(source->Volume());
        }
        return volumes;
    }
    static void ExpectSteps(const std::vector<float>& volumes, const std::vector<float>& expected) {
        ASSERT_EQ(volumes.size(), expected.size());
        for (std::size_t i = 0; i < volumes.size(); ++i) EXPECT_NEAR(volumes[i], expected[i], 1e-4) << "step " << i;
    }

    Shared<TestSettings> settings = MakeShared<TestSettings>();
    Shared<AudioDatabase> database;
    Ref<AppAudio> app;
};

TEST_F(AudioControllerTest, MusicOffFadesOutInTenStepsAndOnFadesBackToSevenTenths) {
    Start();
    auto music = PlayMainMusic();
    ASSERT_TRUE(music);
    EXPECT_EQ(music->GetNode().Path(), "SharedAudioSources/AppAudio_AudioSource");
    EXPECT_EQ(music->Clip()->Name(), "map_background");
    EXPECT_TRUE(music->Loop());
    Volumes(music, 12);
    EXPECT_NEAR(music->Volume(), 1.0f, 1e-4);  // the first fade goes to the requested volume

    settings->SetIsMusicEnabled(false);
    // The first step comes with the switch, then one each 0.1 s; the source stops after the tenth.
    EXPECT_NEAR(music->Volume(), 0.9f, 1e-4);
    auto down = Volumes(music, 9);
    ExpectSteps(down, {0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f});
    EXPECT_TRUE(music->IsPlaying());
    Volumes(music, 1);
    EXPECT_FALSE(music->IsPlaying());

    settings->SetIsMusicEnabled(true);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Volume(), 0.1f, 1e-4);
    auto up = Volumes(music, 9);
    ExpectSteps(up, {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.7f, 0.7f, 0.7f});
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioControllerTest, MusicSwitchedBackOnDuringAFadeOutFadesInInstead) {
    Start();
    auto music = PlayMainMusic();
    Volumes(music, 12);
    settings->SetIsMusicEnabled(false);
    Volumes(music, 3);
    settings->SetIsMusicEnabled(true);
    Volumes(music, 12);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Volume(), AudioController::MusicVolume, 1e-4);
}

TEST_F(AudioControllerTest, SoundsOffStopsClicksAtOnceAndLeavesMusic) {
    Start();
    auto music = PlayMainMusic();
    auto button = Stage::Node::Create("Button")->AddComponent<ClickButton>();
    GameAudioController::PlaySound(*button, "click");
    auto click = AudioController::SharedSource("ClickButton");
    ASSERT_TRUE(click);
    EXPECT_TRUE(click->IsPlaying());
    EXPECT_EQ(click->Group(), Stage::AudioGroup::Sound);

    settings->SetIsSoundsEnabled(false);
    EXPECT_FALSE(click->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    // While off, a click gets its clip and stays silent.
    GameAudioController::PlaySound(*button, "click");
    EXPECT_FALSE(click->IsPlaying());
    settings->SetIsSoundsEnabled(true);
    GameAudioController::PlaySound(*button, "click");
    EXPECT_TRUE(click->IsPlaying());
}

TEST_F(AudioControllerTest, MusicAskedForWhileOffIsAssignedButSilent) {
    settings->music = false;
    Start();
    auto music = PlayMainMusic();
    ASSERT_TRUE(music && music->Clip());
    EXPECT_EQ(music->Clip()->Name(), "map_background");
    Volumes(music, 3);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioControllerTest, OneSharedSourcePerComponentClassAndOwnSourcesFirst) {
    Start();
    auto first = Stage::Node::Create("A")->AddComponent<ClickButton>();
    auto second = Stage::Node::Create("B")->AddComponent<ClickButton>();
    auto other = Stage::Node::Create("C")->AddComponent<OtherButton>();
    auto ownNode = Stage::Node::Create("D");
    auto own = ownNode->AddComponent<Stage::AudioSource>();
    auto withSource = ownNode->AddComponent<OtherButton>();
    AudioController::PlayClip(*first, "click", 1, false, EType::Sound);
    AudioController::PlayClip(*second, "click", 1, false, EType::Sound);
    auto holder = AudioController::SharedSource("ClickButton")->GetNode().Parent();
    EXPECT_EQ(holder->ChildCount(), 1u);
    AudioController::PlayClip(*other, "click", 1, false, EType::Sound);
    EXPECT_EQ(holder->ChildCount(), 2u);
    // A class with a shared source plays there even when the component has its own.
    AudioController::PlayClip(*withSource, "click", 0.5f, false, EType::Sound);
    EXPECT_EQ(own->Clip(), nullptr);
    auto fresh = Stage::Node::Create("E");
    auto freshSource = fresh->AddComponent<Stage::AudioSource>();
    auto button = fresh->AddComponent<ClickButton>();
    AudioController::DestroySharedAudioSource(*button);
    AudioController::PlayClip(*button, "click", 0.5f, false, EType::Sound);
    EXPECT_TRUE(freshSource->IsPlaying());
    EXPECT_FLOAT_EQ(freshSource->Volume(), 0.5f);
}

TEST_F(AudioControllerTest, FailuresAreLogEntriesOnly) {
    auto button = Stage::Node::Create("Button")->AddComponent<ClickButton>();
    struct Case {
        std::function<void()> act;
        const char* entry;
    } cases[] = {
        {[&] { AudioController::PlayClip(*button, "click", 1, false, EType::Sound); },
         "Audio database not loaded, try playClip: click"},
        {[] { AudioController::Dispose(); }, "AudioController not initialized!"},
        {[] { AudioController::AddDatabase({}); }, "Can't add AudioDatabase, target AudioDatabase is null"},
        {[&] { AudioController::AddDatabase(database); }, "Can't add AudioDatabase, target AudioDatabase is exists"},
        {[&] { AudioController::PlayClip(*button, "nope", 1, false, EType::Sound); },
         "Can't find clipName=nope in audiobaseCatalog"},
        {[] { AudioController::PlayClip(Ref<Stage::AudioSource>(), "click", 1, false, EType::Sound, 1); },
         "Can't play audio clip click, AudioSource is null"},
        {[] { AudioController::FindAudiobase("missing"); }, "Can't find Audiobase with name=missing"},
        {[] { AudioController::StopClip(Ref<Stage::AudioSource>()); },
         "Can't stop audio source, AudioSource not found"},
        {[] {
             auto lone = Stage::Node::Create("Lone")->AddComponent<OtherButton>();
             AudioController::StopClip(*lone);
         },
         "Can't stop audio source on monoBehaviour Lone, AudioSource not found"},
        {[] {
             auto lone = Stage::Node::Create("Lone2")->AddComponent<OtherButton>();
             AudioController::DestroySharedAudioSource(*lone);
         },
         "Can't destroy SharedAudioSource=OtherButton AudioSource not found"},
    };
    AudioController::AddDatabase(nullptr);  // nothing added
    logged.clear();
    std::size_t at = 0;
    for (const auto& c : cases) {
        if (std::string(c.entry).find("is exists") != std::string::npos) AudioController::AddDatabase(database);
        c.act();
        ASSERT_GT(logged.size(), at) << c.entry;
        // Entries carry the time since start in front: "[0.00s] ...".
        EXPECT_TRUE(logged.back().ends_with(std::string("s] ") + c.entry)) << logged.back();
        at = logged.size();
    }
    EXPECT_FALSE(AudioController::SharedSource("ClickButton") &&
                 AudioController::SharedSource("ClickButton")->Clip());  // the unknown clip left none
}

TEST_F(AudioControllerTest, InitTwiceKeepsTheFirstSettings) {
    Start();
    auto other = MakeShared<TestSettings>();
    AudioController::Init(other);
    EXPECT_TRUE(Logged("AudioController already initialized"));
    auto button = Stage::Node::Create("Button")->AddComponent<ClickButton>();
    GameAudioController::PlaySound(*button, "click");
    other->SetIsSoundsEnabled(false);
    EXPECT_TRUE(AudioController::SharedSource("ClickButton")->IsPlaying());
    settings->SetIsSoundsEnabled(false);
    EXPECT_FALSE(AudioController::SharedSource("ClickButton")->IsPlaying());
}

TEST_F(AudioControllerTest, HiddenPageSilencesAtOnceAndVisibleRestores) {
    Start();
    auto music = PlayMainMusic();
    Volumes(music, 12);
    AudioController::OnVisibilityChanged(false);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(music->Volume(), 0);
    AudioController::OnVisibilityChanged(true);
    Volumes(music, 10);
    EXPECT_NEAR(music->Volume(), AudioController::MusicVolume, 1e-4);
}

TEST_F(AudioControllerTest, DisposeStopsUnloadsAndForgetsTheSettingsButKeepsSharedSources) {
    Start();
    auto music = PlayMainMusic();
    auto clip = music->Clip();
    AudioController::Dispose();
    EXPECT_FALSE(AudioController::IsInitialized());
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(clip->IsLoaded());
    EXPECT_TRUE(AudioController::SharedSource("AppAudio"));
    EXPECT_TRUE(settings->OnChanged.Empty());
    logged.clear();
    app->PlayMainBgm();
    EXPECT_TRUE(Logged("Audio database not loaded, try playClip: map_background"));
}

TEST_F(AudioControllerTest, UnloadClipFreesTheDataAndCanDropTheSharedSource) {
    Start();
    auto button = Stage::Node::Create("Button")->AddComponent<ClickButton>();
    GameAudioController::PlaySound(*button, "click");
    auto source = AudioController::SharedSource("ClickButton");
    auto clip = source->Clip();
    EXPECT_TRUE(AudioController::UnloadClip(*button, true));
    EXPECT_FALSE(clip->IsLoaded());
    EXPECT_FALSE(AudioController::SharedSource("ClickButton"));
    EXPECT_FALSE(AudioController::UnloadClip(*button, false));
    EXPECT_TRUE(Logged("Can't unload audio clip on monoBehaviour Button, AudioSource not found"));
}

TEST_F(AudioControllerTest, AnUnloadedBundleClipPlaysAgainWhenNextAskedFor) {
    auto bytes = Quorlin::Testing::ZipMaker().Add("sounds/kit/click.wav", Quorlin::Testing::Wav(8000)).Build();
    std::string error;
    auto bundle = Stage::Bundle::OpenMemory(bytes, "kit", error);
    ASSERT_TRUE(bundle) << error;
    database = AudioDatabase::FromBundle(*bundle);
    Start();
    auto button = Stage::Node::Create("Button")->AddComponent<ClickButton>();
    GameAudioController::PlaySound(*button, "click");
    auto source = AudioController::SharedSource("ClickButton");
    auto first = source->Clip();
    ASSERT_TRUE(AudioController::UnloadClip(*button, false));
    EXPECT_FALSE(first->IsLoaded());

    GameAudioController::PlaySound(*button, "click");
    ASSERT_TRUE(source->Clip());
    EXPECT_TRUE(source->Clip()->IsLoaded());
    EXPECT_NEAR(source->Clip()->Length(), 1.0, 1e-3);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioControllerTest, ABundleDatabaseHoldsItsSoundsByName) {
    auto bytes = Quorlin::Testing::ZipMaker()
                     .Add("sounds/audio/map_background.wav", Quorlin::Testing::Wav(800))
                     .Add("sounds/audio/broken.wav", "not a sound")
                     .Add("templates/audio/Thing.xml", "<Node/>")
                     .Build();
    std::string error;
    auto bundle = Stage::Bundle::OpenMemory(bytes, "audio", error);
    ASSERT_TRUE(bundle) << error;
    auto made = AudioDatabase::FromBundle(*bundle);
    EXPECT_EQ(made->Name(), "audio");
    ASSERT_EQ(made->AudioClips().size(), 1u);
    EXPECT_TRUE(made->GetClip("map_background"));
    EXPECT_FALSE(made->GetClip(""));
    EXPECT_TRUE(Logged("broken"));
    AudioController::AddDatabase(made);
    EXPECT_EQ(AudioController::FindAudiobase("audio"), made);
    AudioController::RemoveDatabase("audio");
    EXPECT_FALSE(made->AudioClips()[0]->IsLoaded());
    logged.clear();
    EXPECT_FALSE(AudioController::FindAudiobase("audio"));
    // After a soft restart the same bundle gives sounds that play again.
    auto again = AudioDatabase::FromBundle(*bundle);
    ASSERT_EQ(again->AudioClips().size(), 1u);
    EXPECT_TRUE(again->AudioClips()[0]->IsLoaded());
    EXPECT_GT(again->AudioClips()[0]->Length(), 0);
}

}  // namespace
}  // namespace Quorlin::Core
