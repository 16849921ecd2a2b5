#pragma once

#include <string>
#include <vector>

namespace Quorlin::Game::Pack {

/// The oscillators a recipe can play.
enum class Wave { Sine, Triangle, Square, Noise };

/// One note of a recipe: a wave at a pitch, shaped by an ADSR envelope.
struct RecipeNote {
    Wave wave = Wave::Sine;
    double frequency = 440;  // Hz; unused by noise
    double at = 0;           // start, seconds
    double length = 0.1;     // gate time, seconds; the release follows
    double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;
    double slide = 0;    // semitones reached by the end of the gate
    double vibrato = 0;  // depth in cents at 5.5 Hz
    double gain = 1;
    double lowpass = 0;  // one-pole cut-off in Hz, 0 = open
    int line = 0;
};

/// A parsed sound recipe (see docs/content.md for the text form).
struct Recipe {
    int rate = 44100;
    std::vector<RecipeNote> notes;
    double lowpass = 0;
    double delayTime = 0, delayFeedback = 0, delayMix = 0;
    double reverbMix = 0, reverbSize = 0.5;
};

/// Frequency of a note name such as "A4", "C#5" or "Bb3" in equal temperament with A4 = 440 Hz.
/// Returns false when the name is not a note.
bool NoteFrequency(const std::string& name, double& frequency);

/// Parses a recipe; faults throw ContentError naming `file` and the line.
Recipe ParseRecipe(const std::string& text, const std::string& file);

/// Renders the recipe to mono samples, normalised so the loudest peak sits at -1 dBFS.
std::vector<float> RenderRecipe(const Recipe& recipe, const std::string& file);

/// Peak level the renderer normalises to (-1 dBFS).
constexpr double SynthPeak = 0.89125093813;

/// Encodes mono samples as a 16-bit PCM WAV file; throws if any sample would clip.
std::string EncodeWav(const std::vector<float>& samples, int rate);

}  // namespace Quorlin::Game::Pack
