/*
 * Renders short synth recipes and checks the result by measurement instead of against stored sound
 * data. Recipe text goes through ParseRecipe to RenderRecipe, and the samples are then measured
 * for pitch and peak or passed to EncodeWav and read back byte by byte. The recipes under
 * content/sounds/kit run through the same level checks as the built-in ones, so an edit to that
 * content can fail a test here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "pack/ContentError.h"
#include "pack/Synth.h"

namespace Quorlin::Game::Pack {
namespace {

// Frequency from the mean spacing of rising zero crossings (interpolated) in the steady middle.
double MeasureFrequency(const std::vector<float>& samples, int rate) {
    // Only the middle half is measured, which leaves out the attack and release. The loop tests i
    // + 1 < to rather than subtracting from to, so an empty buffer cannot wrap the unsigned index.
    const std::size_t from = samples.size() / 4, to = samples.size() * 3 / 4;
    std::vector<double> crossings;
    for (std::size_t i = from; i + 1 < to; ++i) {
        // The crossing is placed between the two samples by a straight line: -0.2 followed by 0.6
        // gives -0.2 / -0.8 = 0.25, so it lies at i + 0.25. Whole-sample positions would be too
        // coarse for the tolerance used below.
        if (samples[i] < 0 && samples[i + 1] >= 0)
            crossings.push_back(static_cast<double>(i) + samples[i] / (samples[i] - samples[i + 1]));
    }
    // One crossing has no spacing, and front() and back() need an element. The 0 returned for
    // silence then fails the pitch check.
    if (crossings.size() < 2) return 0;
    // N crossings enclose N - 1 periods, hence the subtraction.
    return rate * static_cast<double>(crossings.size() - 1) / (crossings.back() - crossings.front());
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (const float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(Synth, NoteNamesFollowEqualTemperament) {
    struct Case {
        const char* name;
        double hz;
    };
    for (const auto& c : {Case{"A4", 440}, Case{"A5", 880}, Case{"A3", 220}, Case{"C4", 261.6256},
                          Case{"C#5", 554.3653}, Case{"Bb3", 233.0819}, Case{"E6", 1318.5102}, Case{"C0", 16.3516}}) {
        double hz = 0;
        ASSERT_TRUE(NoteFrequency(c.name, hz)) << c.name;
        EXPECT_NEAR(hz, c.hz, 0.001) << c.name;
    }
    // One fault each: a letter past G, no octave, a double sharp, lower case, a two-digit octave
    // and an empty name.
    for (const char* bad : {"H4", "A", "C##4", "a4", "A44", ""}) {
        double hz = 0;
        EXPECT_FALSE(NoteFrequency(bad, hz)) << bad;
    }
}

TEST(Synth, SineIsInTune) {
    for (const char* note : {"A4", "C5", "E6", "G2"}) {
        const auto recipe =
            ParseRecipe(std::string("note sine ") + note + " len=1 attack=0.01 sustain=1 release=0.01\n", "t.recipe");
        const auto samples = RenderRecipe(recipe, "t.recipe");
        double expected = 0;
        ASSERT_TRUE(NoteFrequency(note, expected));
        // The tolerance is relative, 0.05 percent, which is 0.22 Hz at A4 and far less than a
        // semitone (about 6 percent).
        EXPECT_NEAR(MeasureFrequency(samples, recipe.rate), expected, expected * 0.0005) << note;
    }
}

TEST(Synth, NeverClipsAndPeaksAtMinusOneDecibel) {
    // The two built-in recipes are the extremes: one piles up full-gain voices with heavy
    // feedback, the other is very short and faint. Both must reach the same peak, so rendering has
    // to scale down as well as up.
    std::vector<std::pair<std::string, std::string>> recipes = {
        {"stacked squares",
         "note square C4 len=0.5 gain=1\nnote square E4 len=0.5 gain=1\nnote square G4 len=0.5 gain=1\n"
         "note square C5 len=0.5 gain=1\nnote noise len=0.5 gain=1\ndelay time=0.05 feedback=0.9 mix=1\n"
         "reverb mix=1 size=1\n"},
        {"quiet blip", "note sine A6 len=0.01 gain=0.01 attack=0 decay=0.01 sustain=0 release=0.01\n"},
    };
    // The path is relative, so the test has to run from the directory that holds content;
    // otherwise the iterator throws.
    for (const auto& entry : std::filesystem::directory_iterator("content/sounds/kit")) {
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        recipes.emplace_back(entry.path().string(), text.str());
    }
    ASSERT_GT(recipes.size(), 2u) << "the kit's recipes are part of the table";
    for (const auto& [name, text] : recipes) {
        const auto recipe = ParseRecipe(text, name);
        const auto samples = RenderRecipe(recipe, name);
        EXPECT_NEAR(Peak(samples), SynthPeak, 1e-4) << name;
        const auto wav = EncodeWav(samples, recipe.rate);
        ASSERT_EQ(wav.size(), 44 + samples.size() * 2) << name;
        int clipped = 0;
        for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
            // Samples are little-endian. Each byte goes through uint8_t first, because a negative
            // char such as 0xFF would sign-extend and overwrite the high byte in the OR.
            const auto value = static_cast<std::int16_t>(static_cast<std::uint8_t>(wav[i]) |
                                                         (static_cast<std::uint8_t>(wav[i + 1]) << 8));
            if (value >= 32767 || value <= -32767) ++clipped;
        }
        EXPECT_EQ(clipped, 0) << name;
        EXPECT_LT(std::abs(samples.back()), 1e-3f) << name << " ends without a click";
    }
}

TEST(Synth, EncodingRefusesClippingSamples) { EXPECT_THROW(EncodeWav({0.5f, 1.0f}, 44100), std::runtime_error); }

TEST(Synth, BadRecipesNameTheLine) {
    struct Case {
        const char* text;
        int line;
        const char* reason;
    };
    // Line numbers start at 1 and count comments and blank lines, so the H4 case reports 3. A
    // recipe without notes is reported at its last line.
    const Case cases[] = {
        {"note sine A4\nbuzz 3\n", 2, "unknown command"},
        {"# comment\n\nnote sine H4 len=1\n", 3, "bad pitch"},
        {"note sine A4 len=1 colour=3\n", 1, "unknown option"},
        {"note saw A4\n", 1, "unknown wave"},
        {"note sine A4 len=abc\n", 1, "bad number"},
        {"note sine A4 gain=2\n", 1, "gain"},
        {"note sine A4 len=0\n", 1, "last more than 0"},
        {"note sine A4\nreverb mix=3\n", 2, "reverb"},
        {"note sine\n", 1, "pitch"},
        {"# nothing\nrate 44100\n", 2, "no note"},
    };
    for (const auto& c : cases) {
        try {
            ParseRecipe(c.text, "bad.recipe");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), "bad.recipe");
            EXPECT_EQ(error.Line(), c.line) << c.text;
            // Only a fragment of the reason is compared, so messages may be reworded as long as
            // these fragments stay.
            EXPECT_NE(error.Reason().find(c.reason), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Quorlin::Game::Pack
