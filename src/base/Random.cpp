/*
 * Produces random numbers in two ways: SeededRandom steps its own four-word state, while Random's
 * static methods share one process-wide generator, or a replacement source, behind a mutex. Both
 * turn raw 64-bit draws into ranges through Below and into fractions by keeping the top bits.
 * After Random::Seed, Random therefore gives the same sequence as a SeededRandom with that seed,
 * as long as no other thread draws in between.
 */
#include "base/Random.h"

#include <cstring>
#include <mutex>
#include <random>

namespace Quorlin::Core {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// `k` must lie in 1 to 63, as a shift by 64 is undefined.
std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

/// An unbiased draw in [0, span) from 64-bit draws.
template <class Draw>
std::uint64_t Below(std::uint64_t span, Draw&& draw) {
    if (span == 0) return draw();
    // This is 2^64 mod span. For span 10 it is 6: draws 0 to 5 are thrown away, and the count of
    // those left is a multiple of 10.
    std::uint64_t limit = (0 - span) % span;  // the values below this would bias the result
    for (;;) {
        std::uint64_t x = draw();
        if (x >= limit) return x % span;
    }
}

struct Global {
    std::mutex mutex;
    SeededRandom generator{std::random_device{}() ^ (std::uint64_t(std::random_device{}()) << 32)};
    std::function<std::uint64_t()> source;

    // Call with the mutex held. The source runs under that lock, so it must not call Random
    // itself.
    std::uint64_t Draw() { return source ? source() : generator.NextU64(); }
};

Global& GetGlobal() {
    static Global global;
    return global;
}

}  // namespace

void SeededRandom::Seed(std::uint64_t seed) {
    // SplitMix advances `seed` on each call and maps distinct inputs to distinct outputs, so the
    // four words are never all zero, a state xoshiro could not leave.
    for (auto& word : _state) word = SplitMix(seed);
}

std::uint64_t SeededRandom::NextU64() {
    std::uint64_t result = Rotate(_state[1] * 5, 7) * 9;
    // Taken before _state[1] changes; reordering these steps would change every sequence.
    std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotate(_state[3], 45);
    return result;
}

std::int64_t SeededRandom::Range64(std::int64_t min, std::int64_t max) {
    if (max <= min) return min;
    // Unsigned subtraction cannot overflow, even from the lowest int64 to the highest. For [-3, 2)
    // the span is 5, and a draw of 4 gives 1.
    auto span = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + Below(span, [this] { return NextU64(); }));
}

int SeededRandom::Range(int min, int max) { return static_cast<int>(Range64(min, max)); }
// Keeps 24 bits, which a float holds exactly, so the result cannot round up to 1.
float SeededRandom::Value() { return static_cast<float>(NextU64() >> 40) * 0x1.0p-24f; }
double SeededRandom::NextDouble() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    auto& global = GetGlobal();
    std::lock_guard lock(global.mutex);
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span, [&] { return global.Draw(); })));
}

// Takes no lock here, because NextU64 locks the same non-recursive mutex.
float Random::Value() { return static_cast<float>(NextU64() >> 40) * 0x1.0p-24f; }

std::uint64_t Random::NextU64() {
    auto& global = GetGlobal();
    std::lock_guard lock(global.mutex);
    return global.Draw();
}

void Random::Fill(std::span<std::uint8_t> bytes) {
    auto& global = GetGlobal();
    std::lock_guard lock(global.mutex);
    // Ten bytes take two draws: 8 bytes of the first and 2 of the second, whose rest is dropped.
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        std::uint64_t word = global.Draw();
        std::memcpy(bytes.data() + i, &word, std::min<std::size_t>(8, bytes.size() - i));
    }
}

void Random::Seed(std::uint64_t seed) {
    auto& global = GetGlobal();
    std::lock_guard lock(global.mutex);
    // Without this, a source set earlier would still win over the seeded generator.
    global.source = nullptr;
    global.generator.Seed(seed);
}

void Random::SetSource(std::function<std::uint64_t()> source) {
    auto& global = GetGlobal();
    std::lock_guard lock(global.mutex);
    // With an empty source, the generator goes on from its present state and is not reseeded.
    global.source = std::move(source);
}

void Random::Reset() {
    std::random_device device;
    Seed(device() ^ (std::uint64_t(device()) << 32));
}

}  // namespace Quorlin::Core
