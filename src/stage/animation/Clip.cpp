/*
 * Reads an animation clip from text and samples its tracks at a given time. Parser goes line by
 * line: a track line opens a track, and the lines that start with a number add keys to it until
 * the next track line. Run then sorts events and keys by time, which the searches in KeyAt and
 * Sample depend on, and works out a length if none was given. Bad lines are reported and left out,
 * and parsing goes on.
 */
#include "stage/animation/Clip.h"

#include <algorithm>
#include <cctype>

#include "stage/scene/TextFields.h"

namespace Quorlin::Stage {
namespace {

/// Splits a line into words; a double-quoted text is one word (without its quotes).
std::vector<std::string> ClipWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        if (line[i] == '"') {
            // A missing closing quote takes the rest of the line. A quote in the middle of a word
            // has no special meaning, because only the first character is tested.
            auto end = line.find('"', i + 1);
            if (end == std::string_view::npos) end = line.size();
            words.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        auto end = i;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
        words.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

bool Number(const std::string& word, float& value) {
    double wide;
    if (!TextFields::ParseDouble(word, wide)) return false;
    value = static_cast<float>(wide);
    return true;
}

class Parser {
public:
    Parser(std::string_view name, std::vector<TemplateError>* errors) : _name(name), _errors(errors) {
        _clip.name = std::string(name);
    }

    Clip Run(std::string_view text) {
        int lineNumber = 0;
        while (!text.empty()) {
            auto end = text.find('\n');
            auto line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            ++lineNumber;
            Line(ClipWords(line), lineNumber);
        }
        // The sort is stable, so events at the same time keep the order they were written in and
        // fire in that order.
        std::stable_sort(_clip.events.begin(), _clip.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
        // A length of 0 counts as not given. The clip then ends at its latest event or key: with
        // an event at 0.4 and a last key at 1.2 it is 1.2 seconds long.
        bool lengthGiven = _clip.length > 0;
        for (auto& event : _clip.events)
            if (!lengthGiven) _clip.length = std::max(_clip.length, event.time);
        for (auto& track : _clip.tracks) {
            if (!lengthGiven)
                for (auto& key : track.keys) _clip.length = std::max(_clip.length, key.time);
            // Of two keys at the same time the one written later stays last, and it is the one the
            // searches find from that moment on.
            std::stable_sort(track.keys.begin(), track.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
            if (track.keys.empty()) Fail(track.line, "a track without keys");
        }
        return std::move(_clip);
    }

private:
    void Fail(int line, std::string reason) {
        if (_errors) _errors->push_back({_name, line, std::move(reason)});
    }

    void Line(const std::vector<std::string>& w, int line) {
        if (w.empty() || w[0].front() == '#') return;
        const auto& word = w[0];
        float number;
        if (word == "length") {
            if (w.size() != 2 || !Number(w[1], number) || number < 0) return Fail(line, "length takes seconds");
            _clip.length = number;
        } else if (word == "loop") {
            _clip.loop = w.size() == 1 || w[1] == "true";
        } else if (word == "track") {
            Track(w, line);
        } else if (word == "event") {
            Event(w, line);
        } else if (Number(word, number)) {
            Key(w, number, line);
        } else {
            Fail(line, "unknown line '" + word + "'");
        }
    }

    void Track(const std::vector<std::string>& w, int line) {
        // Cleared first, so keys below a bad track line are reported as outside a track and don't
        // slip into the track before it.
        _track = nullptr;
        if (w.size() != 3 && w.size() != 2) return Fail(line, "a track is: track [path] <property>");
        ClipTrack track;
        track.path = w.size() == 2 || w[1] == "." ? "" : w[1];  // no path: the animator's own node
        track.line = line;
        const auto& p = w.back();
        if (p == "position")
            track.kind = ClipTrack::Kind::Position;
        else if (p == "scale")
            track.kind = ClipTrack::Kind::Scale;
        else if (p == "rotation")
            track.kind = ClipTrack::Kind::Rotation;
        else if (p == "active")
            track.kind = ClipTrack::Kind::Active, track.numeric = false;
        else if (auto dot = p.find('.'); dot != std::string::npos && dot > 0 && dot + 1 < p.size()) {
            // "Sprite.alpha" gives the component "Sprite" and the field "alpha". The split is at
            // the first dot, with text needed on both sides.
            track.kind = ClipTrack::Kind::Field;
            track.component = p.substr(0, dot);
            track.field = p.substr(dot + 1);
        } else {
            return Fail(line, "unknown property '" + p + "' (position, scale, rotation, active or Type.field)");
        }
        _clip.tracks.push_back(std::move(track));
        // Adding to the vector may move its tracks, so the pointer is taken again after each
        // addition.
        _track = &_clip.tracks.back();
    }

    void Key(std::vector<std::string> w, float time, int line) {
        if (!_track) return Fail(line, "a key outside a track");
        if (time < 0) return Fail(line, "a key before 0");
        ClipKey key;
        key.time = time;
        // The time is already parsed. With it and a closing interpolation word removed, what stays
        // in w is the value alone.
        w.erase(w.begin());
        // "0.5 1 2 step" leaves the values 1 and 2. The name of an ease counts as one only if a
        // value stands before it, so a text key may consist of just that word.
        if (!w.empty()) {
            const auto& last = w.back();
            if (last == "linear")
                w.pop_back();
            else if (last == "step")
                key.interpolation = Interpolation::Step, w.pop_back();
            else if (auto ease = Core::ParseEnum<Ease>(last); ease && w.size() > 1) {
                key.interpolation = Interpolation::Eased;
                key.ease = *ease;
                w.pop_back();
            }
        }
        if (w.empty()) return Fail(line, "a key without a value");
        if (_track->kind == ClipTrack::Kind::Active) {
            if (w.size() != 1 || (w[0] != "true" && w[0] != "false")) return Fail(line, "active takes true or false");
            key.values = {w[0] == "true" ? 1.0f : 0.0f};
            // A switch has nothing between off and on, so its value holds until the next key.
            key.interpolation = Interpolation::Step;
        } else if (w.size() == 1 && w[0].front() == '#') {
            float rgba[4];
            if (!TextFields::ParseColour(w[0], rgba)) return Fail(line, "a colour is #RRGGBB or #RRGGBBAA");
            // A colour is kept as four numbers, so Sample can blend it like other values.
            key.values.assign(rgba, rgba + 4);
            _track->colour = true;
        } else {
            // One word that isn't a number discards the numbers read before it. The key is then a
            // text, which only a field track accepts.
            for (auto& word : w) {
                float value;
                if (!Number(word, value)) {
                    key.values.clear();
                    break;
                }
                key.values.push_back(value);
            }
            if (key.values.empty()) {
                if (_track->kind != ClipTrack::Kind::Field) return Fail(line, "expects numbers");
                key.text = w.size() == 1 ? w[0] : "";
                if (w.size() != 1) return Fail(line, "a text key takes one word or one quoted text");
                _track->numeric = false;
                key.interpolation = Interpolation::Step;
            } else if (key.values.size() > 4) {
                return Fail(line, "at most four numbers");
            }
        }
        // Sample reads both neighbouring keys by the value count of the earlier one, so a shorter
        // key would be read past its end. Text keys hold no numbers, which also keeps them from
        // being mixed with numeric ones.
        if (!_track->keys.empty() && _track->keys.front().values.size() != key.values.size())
            return Fail(line, "every key of a track has the same number of values");
        _track->keys.push_back(std::move(key));
    }

    void Event(const std::vector<std::string>& w, int line) {
        float time;
        if (w.size() < 3 || w.size() > 4 || !Number(w[1], time) || time < 0)
            return Fail(line, "an event is: event <time> <Method or Type.Method> [argument]");
        ClipEvent event;
        event.time = time;
        event.line = line;
        auto dot = w[2].find('.');
        // "Door.Open" calls Open on components of type Door only. Without a dot the component
        // stays empty, and the animator then tries the node's components in turn.
        if (dot != std::string::npos) {
            event.component = w[2].substr(0, dot);
            event.method = w[2].substr(dot + 1);
        } else {
            event.method = w[2];
        }
        if (w.size() == 4) {
            event.argument.text = w[3];
            double number;
            // The text is kept as well, so an argument of 3 reaches the method both as text and as
            // number.
            if (TextFields::ParseDouble(w[3], number)) event.argument.number = number;
        }
        _clip.events.push_back(std::move(event));
    }

    std::string _name;
    std::vector<TemplateError>* _errors;
    Clip _clip;
    ClipTrack* _track = nullptr;
};

}  // namespace

const ClipKey* ClipTrack::KeyAt(float time) const {
    if (keys.empty()) return nullptr;
    // Finds the first key after the time and steps back one: with keys at 0, 1 and 2, a time of
    // 1.5 gives the key at 1. A time before the first key gives the first.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
    return it == keys.begin() ? &keys.front() : &*std::prev(it);
}

std::vector<float> ClipTrack::Sample(float time) const {
    if (keys.empty()) return {};
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
    // Outside the keys the nearest one is held and nothing is extrapolated. Past these two lines
    // there is a key on either side.
    if (it == keys.begin()) return keys.front().values;
    if (it == keys.end()) return keys.back().values;
    const ClipKey& from = *std::prev(it);
    const ClipKey& to = *it;
    if (from.interpolation == Interpolation::Step || !numeric) return from.values;
    float span = to.time - from.time;
    // Between keys at 1 and 3 with the values 10 and 20, a time of 1.5 gives t = 0.25 and so 12.5.
    float t = span > 0 ? (time - from.time) / span : 1;
    // The earlier key's ease shapes the stretch up to the next key; the ease of the last key is
    // never used.
    if (from.interpolation == Interpolation::Eased) t = Evaluate(from.ease, t);
    std::vector<float> values(from.values.size());
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = from.values[i] + (to.values[i] - from.values[i]) * t;
    return values;
}

Clip Clip::Parse(std::string_view text, std::string_view name, std::vector<TemplateError>* errors) {
    return Parser(name, errors).Run(text);
}

}  // namespace Quorlin::Stage
