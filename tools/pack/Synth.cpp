/*
 * Turns a text recipe into a mono sound clip and encodes it as 16-bit WAV. ParseRecipe reads one
 * command per line into a Recipe and checks the ranges that rendering depends on, naming the line
 * at fault. RenderRecipe mixes the notes, makes room for the effects' tail, filters, applies delay
 * and reverb in place, then trims and normalises. EncodeWav is a separate step and must be given
 * the rate the recipe was rendered at. Noise is seeded from line numbers, so a repeated run draws
 * the same noise.
 */
#include "pack/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "pack/ContentError.h"

namespace Quorlin::Game::Pack {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
constexpr double MaxSeconds = 10;
constexpr double SoftSquareDrive = 3;
constexpr double VibratoRate = 5.5;
constexpr double EndFadeSeconds = 0.005;
// Relative to the clip's peak, not absolute: 80 dB below it.
constexpr double SilenceLevel = 1e-4;

std::vector<std::string> SynthWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// The used count catches trailing text, where std::stod would simply stop: "0.5s" uses 3 of 4
// characters and is refused. Out-of-range numbers, inf and nan reach the same throw.
double SynthNumber(const std::string& text, const std::string& file, int line, const std::string& what) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size() && std::isfinite(value)) return value;
    } catch (const std::exception&) {
    }
    throw ContentError(file, line, "bad number for " + what + ": \"" + text + "\"");
}

// Tries a note name first, then a lower-case hz suffix: "Bb3" gives about 233.08 and "440hz" gives
// 440.
double Pitch(const std::string& text, const std::string& file, int line) {
    double frequency = 0;
    if (NoteFrequency(text, frequency)) return frequency;
    if (text.size() > 2 && text.substr(text.size() - 2) == "hz") {
        const double hz = SynthNumber(text.substr(0, text.size() - 2), file, line, "pitch");
        if (hz > 0 && hz < 20000) return hz;
    }
    throw ContentError(file, line,
                       "bad pitch \"" + text + "\" (use a note such as A4, C#5, Bb3 or a frequency such as 440hz)");
}

// key=value options of a line, each checked against the keys the command knows.
std::map<std::string, double> Options(const std::vector<std::string>& words, std::size_t from,
                                      const std::vector<std::string>& known, const std::string& file, int line) {
    std::map<std::string, double> options;
    for (std::size_t i = from; i < words.size(); ++i) {
        const auto equals = words[i].find('=');
        if (equals == std::string::npos) throw ContentError(file, line, "expected key=value, got \"" + words[i] + "\"");
        const auto key = words[i].substr(0, equals);
        if (std::find(known.begin(), known.end(), key) == known.end())
            throw ContentError(file, line, "unknown option \"" + key + "\"");
        // A repeated key overwrites the earlier value. Keys not given stay out of the map, so the
        // caller can apply its own default.
        options[key] = SynthNumber(words[i].substr(equals + 1), file, line, key);
    }
    return options;
}

void Require(bool ok, const std::string& file, int line, const std::string& reason) {
    if (!ok) throw ContentError(file, line, reason);
}

// Level at t seconds into the note: a rise to 1, a fall to sustain, a hold until length, then a
// straight release to 0. With attack 0.01, decay 0.1 and sustain 0.5, t = 0.06 gives 1 - 0.5 *
// 0.05 / 0.1 = 0.75. The tiny minimums keep zero times from dividing by zero.
double Envelope(const RecipeNote& note, double t) {
    const double a = std::max(note.attack, 1e-4);
    double level;
    if (t < a) {
        level = t / a;
    } else if (t < a + note.decay) {
        level = 1 - (1 - note.sustain) * (t - a) / std::max(note.decay, 1e-6);
    } else {
        level = note.sustain;
    }
    if (t > note.length) {
        // The release starts from wherever the envelope stood when the gate closed.
        const double atGate = note.length < a ? note.length / a
                              : note.length < a + note.decay
                                  ? 1 - (1 - note.sustain) * (note.length - a) / std::max(note.decay, 1e-6)
                                  : note.sustain;
        const double r = std::max(note.release, 1e-4);
        // If that same note has length 0.06 and release 0.2, t = 0.16 gives 0.75 * 0.5 = 0.375.
        // Releasing from sustain instead would make short notes jump.
        level = atGate * std::max(0.0, 1 - (t - note.length) / r);
    }
    return level;
}

// Phase counts cycles, not radians. Noise ignores it and advances its own state through the
// reference. Results stay within -1 and 1.
double Oscillator(Wave wave, double phase, std::uint32_t& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(TwoPi * phase);
        case Wave::Triangle:
            // Uses the distance to the nearest whole cycle: phase 0 gives 1, 0.25 gives 0 and 0.5
            // gives -1.
            return 1 - 4 * std::abs(phase - std::floor(phase + 0.5));
        case Wave::Square:
            // The tanh rounds the square's edges, and the division brings its peak back to 1.
            return std::tanh(SoftSquareDrive * std::sin(TwoPi * phase)) / std::tanh(SoftSquareDrive);
        case Wave::Noise:
            // Unsigned wrap-around is part of the generator. The top 24 bits over 2^23 span 0 to
            // just under 2, hence the -1.
            noise = noise * 1664525u + 1013904223u;
            return static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1;
    }
    return 0;
}

// Filters in place; a cutoff of 0 means no filter. k is the share of the remaining gap closed per
// sample, about 0.133 for 1000 Hz at 44100.
void OnePole(std::vector<double>& samples, double cutoff, int rate) {
    if (cutoff <= 0) return;
    const double k = 1 - std::exp(-TwoPi * cutoff / rate);
    double state = 0;
    for (auto& s : samples) s = state += k * (s - state);
}

// Renders into a buffer of its own so that the note's low-pass leaves the other notes alone.
// Start, length and release must not be negative, because they become unsigned sizes; ParseRecipe
// ensures that.
void RenderNote(const RecipeNote& note, int rate, std::vector<double>& out) {
    const auto start = static_cast<std::size_t>(std::lround(note.at * rate));
    const auto count = static_cast<std::size_t>(std::ceil((note.length + note.release) * rate));
    std::vector<double> voice(count);
    double phase = 0;
    std::uint32_t noise = 0x9E3779B9u ^ static_cast<std::uint32_t>(note.line);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The glide is in semitones, ends with the gate and holds through the release: a slide of
        // 12 arrives at twice the frequency.
        const double glide = std::min(t / std::max(note.length, 1e-6), 1.0) * note.slide;
        // Vibrato is in hundredths of a semitone, so 50 swings half a semitone each way.
        const double wobble = note.vibrato / 100 * std::sin(TwoPi * VibratoRate * t);
        const double frequency = note.frequency * std::pow(2.0, (glide + wobble) / 12);
        voice[i] = Oscillator(note.wave, phase, noise) * Envelope(note, t) * note.gain;
        // Summing the phase keeps the wave continuous while the frequency moves; multiplying t by
        // the current frequency would not.
        phase += frequency / rate;
        phase -= std::floor(phase);
    }
    OnePole(voice, note.lowpass, rate);
    // Notes may overlap or come in any order, so the mix only grows, and gaps are filled with
    // silence.
    if (out.size() < start + count) out.resize(start + count, 0);
    for (std::size_t i = 0; i < count; ++i) out[start + i] += voice[i];
}

// Never lengthens the buffer: echoes past its end are lost, so the tail must already be there.
void Delay(std::vector<double>& samples, const Recipe& recipe) {
    if (recipe.delayTime <= 0 || recipe.delayMix <= 0) return;
    const auto lag = static_cast<std::size_t>(std::lround(recipe.delayTime * recipe.rate));
    std::vector<double> wet(samples.size(), 0);
    // Feeding back wet makes the echoes repeat. Time 0.12, feedback 0.3 and mix 0.2 at 44100 put
    // echoes of 0.2, 0.06 and 0.018 every 5292 samples.
    for (std::size_t i = lag; i < samples.size(); ++i) wet[i] = samples[i - lag] + recipe.delayFeedback * wet[i - lag];
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += recipe.delayMix * wet[i];
}

// A small room: four damped combs in parallel, then two all-passes.
void Reverb(std::vector<double>& samples, const Recipe& recipe) {
    if (recipe.reverbMix <= 0) return;
    static constexpr std::array<double, 4> combSeconds{0.0297, 0.0371, 0.0411, 0.0437};
    static constexpr std::array<double, 2> allpassSeconds{0.005, 0.0017};
    const double size = std::clamp(recipe.reverbSize, 0.0, 1.0);
    // Stays between 0.7 and 0.95; below 1, the combs die away.
    const double feedback = 0.7 + 0.25 * size;
    const double damping = 0.3;
    std::vector<double> wet(samples.size(), 0);
    for (const double seconds : combSeconds) {
        // Size stretches the combs as well: at 0.5 and 44100 the first lag is 1440 samples.
        const auto lag = static_cast<std::size_t>(seconds * (0.6 + size) * recipe.rate);
        std::vector<double> line(samples.size(), 0);
        double low = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double back = i >= lag ? line[i - lag] : 0;
            // This low-pass sits inside the loop, so each pass comes back duller.
            low = back * (1 - damping) + low * damping;
            line[i] = samples[i] + feedback * low;
            wet[i] += back / combSeconds.size();
        }
    }
    for (const double seconds : allpassSeconds) {
        const auto lag = static_cast<std::size_t>(seconds * recipe.rate);
        std::vector<double> out(wet.size(), 0);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            const double delayedIn = i >= lag ? wet[i - lag] : 0;
            const double delayedOut = i >= lag ? out[i - lag] : 0;
            // Smears the echoes in time while leaving the balance of frequencies alone.
            out[i] = -0.5 * wet[i] + delayedIn + 0.5 * delayedOut;
        }
        wet.swap(out);
    }
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += recipe.reverbMix * wet[i];
}

double TailSeconds(const Recipe& recipe) {
    double tail = 0;
    if (recipe.delayTime > 0 && recipe.delayMix > 0) {
        const double fb = std::clamp(recipe.delayFeedback, 0.0, 0.95);
        // Counts repeats until the feedback has shrunk to a thousandth: 0.3 needs 6, so a 0.12 s
        // delay adds 7 * 0.12 = 0.84 s. Zero feedback is split off because its logarithm is not
        // finite.
        const double repeats = fb > 0 ? std::ceil(std::log(0.001) / std::log(fb)) : 1;
        tail += recipe.delayTime * std::min(repeats + 1, 20.0);
    }
    if (recipe.reverbMix > 0) tail += 0.5 + 1.5 * std::clamp(recipe.reverbSize, 0.0, 1.0);
    return std::min(tail, 4.0);
}

}  // namespace

// Accepts a capital letter, an optional # or b, and an octave of one digit with an optional minus.
// On failure it returns false and leaves frequency untouched.
bool NoteFrequency(const std::string& name, double& frequency) {
    // Semitones from A within the same octave. Octaves begin at C, so C5 is -9 + 12 = 3 steps
    // above A4, about 523.25 Hz.
    static const std::map<char, int> steps{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
    if (name.size() < 2) return false;
    const auto step = steps.find(name[0]);
    if (step == steps.end()) return false;
    std::size_t at = 1;
    int semitone = step->second;
    if (name[at] == '#')
        semitone += 1, ++at;
    else if (name[at] == 'b')
        semitone -= 1, ++at;
    if (at >= name.size()) return false;
    int octave = 0;
    bool negative = false;
    if (name[at] == '-') negative = true, ++at;
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return false;
    octave = (name[at] - '0') * (negative ? -1 : 1);
    frequency = 440.0 * std::pow(2.0, (semitone + 12 * (octave - 4)) / 12.0);
    return true;
}

Recipe ParseRecipe(const std::string& text, const std::string& file) {
    static const std::map<std::string, Wave> waves{
        {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"noise", Wave::Noise}};
    Recipe recipe;
    std::istringstream stream(text);
    int number = 0;
    for (std::string raw; std::getline(stream, raw);) {
        // Blank lines count too, so errors match the line in the file.
        ++number;
        const auto words = SynthWords(raw.substr(0, raw.find('#')));
        if (words.empty()) continue;
        const auto& command = words[0];
        if (command == "note") {
            Require(words.size() >= 2, file, number, "note needs a wave: sine, triangle, square or noise");
            const auto wave = waves.find(words[1]);
            Require(wave != waves.end(), file, number, "unknown wave \"" + words[1] + "\"");
            RecipeNote note;
            note.line = number;
            note.wave = wave->second;
            std::size_t from = 2;
            // Noise has no pitch, so its options start one word earlier.
            if (note.wave != Wave::Noise) {
                Require(words.size() >= 3 && words[2].find('=') == std::string::npos, file, number,
                        "note needs a pitch");
                note.frequency = Pitch(words[2], file, number);
                from = 3;
            }
            const auto o =
                Options(words, from,
                        {"at", "len", "attack", "decay", "sustain", "release", "slide", "vibrato", "gain", "lowpass"},
                        file, number);
            auto get = [&](const char* key, double fallback) { return o.count(key) ? o.at(key) : fallback; };
            note.at = get("at", 0);
            note.length = get("len", note.length);
            note.attack = get("attack", note.attack);
            note.decay = get("decay", note.decay);
            note.sustain = get("sustain", note.sustain);
            note.release = get("release", note.release);
            note.slide = get("slide", 0);
            note.vibrato = get("vibrato", 0);
            note.gain = get("gain", 1);
            note.lowpass = get("lowpass", 0);
            // The release counts towards the limit: at=9 len=0.8 release=0.3 is refused. The
            // effects' tail comes on top.
            Require(note.at >= 0 && note.length > 0 && note.at + note.length + note.release <= MaxSeconds, file, number,
                    "note must start at 0 or later, last more than 0 and end within 10 seconds");
            Require(note.attack >= 0 && note.decay >= 0 && note.release >= 0 && note.sustain >= 0 && note.sustain <= 1,
                    file, number, "envelope times must be 0 or more and sustain between 0 and 1");
            Require(note.gain > 0 && note.gain <= 1, file, number, "gain must be above 0 and at most 1");
            Require(std::abs(note.slide) <= 48, file, number, "slide is at most 48 semitones");
            recipe.notes.push_back(note);
        } else if (command == "rate") {
            Require(words.size() == 2, file, number, "rate takes one number");
            const double rate = SynthNumber(words[1], file, number, "rate");
            // An exact comparison, so the cast below loses nothing.
            Require(rate == 22050 || rate == 44100 || rate == 48000, file, number,
                    "rate must be 22050, 44100 or 48000");
            recipe.rate = static_cast<int>(rate);
        } else if (command == "lowpass") {
            Require(words.size() == 2, file, number, "lowpass takes one frequency in Hz");
            recipe.lowpass = SynthNumber(words[1], file, number, "lowpass");
            Require(recipe.lowpass > 0, file, number, "lowpass must be above 0 Hz");
        } else if (command == "delay") {
            const auto o = Options(words, 1, {"time", "feedback", "mix"}, file, number);
            // A bare delay line turns the effect on with these defaults. The settings cover the
            // whole recipe wherever the line stands, and a later delay line replaces them all.
            recipe.delayTime = o.count("time") ? o.at("time") : 0.12;
            recipe.delayFeedback = o.count("feedback") ? o.at("feedback") : 0.3;
            recipe.delayMix = o.count("mix") ? o.at("mix") : 0.2;
            Require(recipe.delayTime > 0 && recipe.delayTime <= 1 && recipe.delayFeedback >= 0 &&
                        recipe.delayFeedback < 0.95 && recipe.delayMix >= 0 && recipe.delayMix <= 1,
                    file, number, "delay needs 0 < time <= 1, 0 <= feedback < 0.95, 0 <= mix <= 1");
        } else if (command == "reverb") {
            const auto o = Options(words, 1, {"mix", "size"}, file, number);
            recipe.reverbMix = o.count("mix") ? o.at("mix") : 0.2;
            recipe.reverbSize = o.count("size") ? o.at("size") : 0.5;
            Require(recipe.reverbMix >= 0 && recipe.reverbMix <= 1 && recipe.reverbSize >= 0 && recipe.reverbSize <= 1,
                    file, number, "reverb mix and size lie between 0 and 1");
        } else {
            throw ContentError(file, number, "unknown command \"" + command + "\"");
        }
    }
    if (recipe.notes.empty()) throw ContentError(file, number, "recipe has no note");
    return recipe;
}

// Returns samples whose loudest point is SynthPeak, whatever the gains and number of notes.
std::vector<float> RenderRecipe(const Recipe& recipe, const std::string& file) {
    std::vector<double> mix;
    for (const auto& note : recipe.notes) RenderNote(note, recipe.rate, mix);
    // Has to precede the effects, which write only within the existing length.
    mix.resize(mix.size() + static_cast<std::size_t>(TailSeconds(recipe) * recipe.rate), 0);
    OnePole(mix, recipe.lowpass, recipe.rate);
    Delay(mix, recipe);
    Reverb(mix, recipe);
    double peak = 0;
    for (const double s : mix) peak = std::max(peak, std::abs(s));
    // Silence is refused here because the peak is a divisor later.
    if (peak <= 0) throw ContentError(file, recipe.notes.front().line, "recipe makes no sound");
    // Drop the silent tail, then fade the last few milliseconds so the clip ends without a click.
    std::size_t end = mix.size();
    while (end > 0 && std::abs(mix[end - 1]) < peak * SilenceLevel) --end;
    mix.resize(end);
    const auto fade = std::min<std::size_t>(end, static_cast<std::size_t>(EndFadeSeconds * recipe.rate));
    // Runs backwards from the end: the last sample becomes 0, the one before 1/220 of itself at
    // 44100, and so on.
    for (std::size_t i = 0; i < fade; ++i) mix[end - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    // Measured again because the fade may have lowered the loudest sample.
    peak = 0;
    for (const double s : mix) peak = std::max(peak, std::abs(s));
    std::vector<float> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) samples[i] = static_cast<float>(mix[i] / peak * SynthPeak);
    return samples;
}

std::string EncodeWav(const std::vector<float>& samples, int rate) {
    std::string out;
    auto put = [&](std::uint32_t value, int bytes) {
        // Writes the lowest byte first, as WAV requires, whatever the machine's own byte order.
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 255);
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    // The RIFF size leaves out its first 8 bytes: 1000 samples give 2000 data bytes and 2036 here.
    put(36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, at two bytes per mono sample; the next two fields are bytes per frame and
    // bits per sample.
    put(static_cast<std::uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(dataBytes, 4);
    for (const float s : samples) {
        const long value = std::lround(static_cast<double>(s) * 32767.0);
        // Full scale counts as clipping, so a sample of exactly 1.0 throws.
        if (value >= 32767 || value <= -32767) throw std::runtime_error("sample clips");
        put(static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xFFFF, 2);
    }
    return out;
}

}  // namespace Quorlin::Game::Pack
