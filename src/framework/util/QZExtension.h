#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/InsertionMap.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "base/fields/FieldTree.h"
#include "base/fields/Fields.h"
#include "base/fields/Json.h"
#include "base/fields/TreeWriter.h"

namespace Quorlin::Stage {
class AudioClip;
class AudioSource;
class Canvas;
class RectTransform;
class Tween;
struct Rect;
}  // namespace Quorlin::Stage

namespace Quorlin::Core::QZExtensions {

/// An element of a weighted draw.
class IElementWithWeight {
public:
    virtual ~IElementWithWeight() = default;
    virtual float Weight() const = 0;
};

/// An axis-aligned box given by its centre and half sizes.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};
};

/// Small operations on collections, numbers, colours, canvas elements, audio and tweens. Random
/// draws come from the process's random source (Core::Random), never from a round's seeded
/// generator, so nothing here takes part in replays.
class QZExtension {
public:
    // Collections ------------------------------------------------------------------------------

    /// A uniformly drawn element; T{} for an empty list.
    template <class T>
    static T GetRandomElement(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
    }

    /// A draw weighted by `Weight()`, heaviest first (equal weights keep their order), from 0 to
    /// the total, both included; logs the total and the number drawn. T is a pointer or handle
    /// to an IElementWithWeight; T{} when there is none to draw.
    template <class T>
    static T GetRandomElementByWeight(const std::vector<T>& source) {
        if (source.empty()) return T{};
        std::vector<T> ordered = source;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const T& a, const T& b) { return WeightOf(*a) > WeightOf(*b); });
        float total = 0;
        for (const auto& element : ordered) total += WeightOf(*element);
        const float r = RandomUpTo(total);
        LogWeightDraw(total, r);
        float sum = 0;
        for (const auto& element : ordered) {
            sum += WeightOf(*element);
            if (r <= sum) return element;
        }
        return T{};
    }

    /// Shuffles in place, from the end (Fisher-Yates); fewer than two elements draw nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::size_t a = list.size();
        if (a < 2) return;
        while (true) {
            auto b = static_cast<std::size_t>(Random::Range(0, static_cast<int>(a)));
            std::swap(list[b], list[a - 1]);
            if (a <= 2) return;
            --a;
        }
    }

    /// A new map with the same entries in a random order: each entry draws a key from 0 to the
    /// count, both included, and entries are ordered by key, ties keeping their order.
    template <class K, class V>
    static InsertionMap<K, V> Shuffle(const InsertionMap<K, V>& map) {
        std::vector<std::pair<int, const std::pair<const K, V>*>> keyed;
        const int count = static_cast<int>(map.size());
        for (const auto& entry : map) keyed.emplace_back(Random::Range(0, count + 1), &entry);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        InsertionMap<K, V> shuffled;
        for (const auto& [key, entry] : keyed) shuffled.Insert(entry->first, entry->second);
        return shuffled;
    }

    /// Moves the elements that occur in `first` to the front, in list order; the rest keep theirs.
    template <class T>
    static void SetToFirst(std::vector<T>& list, const std::vector<T>& first) {
        std::vector<T> collected;
        for (const auto& element : list)
            if (std::find(first.begin(), first.end(), element) != first.end()) collected.push_back(element);
        for (const auto& element : collected) list.erase(std::find(list.begin(), list.end(), element));
        list.insert(list.begin(), collected.begin(), collected.end());
    }

    /// Puts the entries whose keys are keys of `first` in front, in the map's order.
    template <class K, class V, class W>
    static void SetToFirst(InsertionMap<K, V>& map, const InsertionMap<K, W>& first) {
        InsertionMap<K, V> ordered;
        for (const auto& [key, value] : map)
            if (first.contains(key)) ordered.Insert(key, value);
        for (const auto& [key, value] : map)
            if (!ordered.contains(key)) ordered.Insert(key, value);
        map = std::move(ordered);
    }

    /// The value of the first entry; V{} for an empty map.
    template <class K, class V>
    static V FirstValue(const InsertionMap<K, V>& map) {
        return map.empty() ? V{} : map.begin()->second;
    }

    /// Removes and returns the last element; std::out_of_range for an empty list.
    template <class T>
    static T Pop(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Pop: the list is empty");
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }

    /// At most `count` elements after the first `offset`, lazily.
    template <std::ranges::viewable_range R>
    static auto Splice(R&& source, int offset, int count) {
        return std::forward<R>(source) | std::views::drop(std::max(0, offset)) | std::views::take(std::max(0, count));
    }

    template <std::ranges::input_range R>
    static auto ToHashSet(const R& source) {
        using T = std::ranges::range_value_t<R>;
        return std::unordered_set<T>(std::ranges::begin(source), std::ranges::end(source));
    }

    /// The ascending indexes of the elements equal to `elem`.
    template <class T>
    static std::vector<int> AllIndexesOf(const std::vector<T>& input, const T& elem) {
        std::vector<int> indexes;
        for (std::size_t i = 0; i < input.size(); ++i)
            if (input[i] == elem) indexes.push_back(static_cast<int>(i));
        return indexes;
    }

    template <class K, class V>
    static void Deconstruct(const std::pair<K, V>& pair, K& key, V& value) {
        key = pair.first;
        value = pair.second;
    }

    /// An independent copy through the record's field list (what Bind lists is copied, owned
    /// records and lists included); JsonError when the copy cannot be read back.
    template <class T>
    static T DeepClone(const T& source) {
        return Json::FromJson<T>(Json::ToJson(source));
    }

    /// The listed field `fieldName` of `inObj` (a type with a field list; the name may keep its
    /// leading underscore) as a value tree; a null tree when the list has no such field.
    template <class T>
    static FieldTree GetField(const T& inObj, std::string_view fieldName) {
        const FieldTree fields = ToTree(inObj);
        const FieldTree* field = fields.Find(FieldKey(fieldName));
        return field ? *field : FieldTree{};
    }

    /// The object that the reference field `fieldName` holds when it is an `R`; empty when the
    /// field is missing, empty, not a reference (values and owned records are not) or another type.
    template <class R, class T>
    static Shared<R> GetReference(const T& inObj, std::string_view fieldName) {
        const FieldTree field = GetField(inObj, fieldName);
        if (field.GetKind() != FieldTree::Kind::Object) return {};
        return Shared<R>(std::dynamic_pointer_cast<R>(field.GetObject()));
    }

    // Numbers ----------------------------------------------------------------------------------

    /// `input` formatted with a number pattern ("0.000", "F2", "N0"); with `truncateZeroesAtEnd`,
    /// trailing zeros after a "." go, and then the "." itself when nothing follows it.
    static std::string ToString(float input, std::string_view format, bool truncateZeroesAtEnd);
    /// min(`to`, `input`), then max(`from`, that): `from` wins when from > to.
    static float ToLimited(float input, float from, float to);
    static float Pow(float input, float n);
    static float Pow(float input, int n);
    /// Each component to the nearest whole number, halves to the even one.
    static glm::vec3 Round(glm::vec3 input);
    /// The larger of the width and height ratios of `bounds` to `input`.
    static float ScaleDiff(const Bounds& input, const Bounds& bounds);
    /// Through (x1, y1) and (x2, y2); NaN when the x values meet within 0.001 and the y values
    /// do not, y1 when both meet.
    static float LinearInterp(float x1, float y1, float x2, float y2, float input);
    /// Linear in x to the `power`; the same rules where the points meet.
    static float NonlinearInterp(float x1, float y1, float x2, float y2, float power, float input);

    // Engine objects ---------------------------------------------------------------------------

    static Color WithAlpha(Color color, float alpha);
    /// Where `element` sits in the canvas's local space, measured for `newAnchor` on the canvas
    /// and `newPivot` on the element (both default to the centre, which gives the element's
    /// pivot position).
    static glm::vec2 UIToCanvasPosition(const Stage::Canvas& canvas, const Stage::RectTransform& element,
                                        std::optional<glm::vec2> newPivot = std::nullopt,
                                        std::optional<glm::vec2> newAnchor = std::nullopt);
    /// The element's world rectangle: from its bottom-left corner to its top-right one.
    static Stage::Rect WorldRect(const Stage::RectTransform& element);

    /// Plays `clip` once over whatever the source plays; nothing without a clip.
    static void PlaySFX(Stage::AudioSource& source, const Shared<Stage::AudioClip>& clip, float volume = 1);
    /// The source's own clip, at volume 1.
    static void PlaySFX(Stage::AudioSource& source);
    static void PlayMusic(Stage::AudioSource& source, Shared<Stage::AudioClip> clip);

    /// A running tween or sequence that is not complete is completed with its callbacks, then
    /// killed. Takes the handle by value, so a Sequence converts.
    static void KillWithCallbacks(Stage::Tween tween);

private:
    template <class E>
    static float WeightOf(const E& element) {
        return static_cast<const IElementWithWeight&>(element).Weight();
    }
    /// A float from 0 to `total`, both ends included.
    static float RandomUpTo(float total);
    static void LogWeightDraw(float total, float r);
};

}  // namespace Quorlin::Core::QZExtensions
