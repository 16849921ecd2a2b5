/*
 * Turns timeline text into a Timeline, one line at a time. The first word of a line picks its
 * handler, and the handlers share the open groups, the current track and the current clip, so each
 * line attaches to what earlier lines opened. Faults are collected while reading goes on, so a
 * timeline comes back even from faulty text. Once all lines are read, output names are checked for
 * duplicates and the tracks validate themselves.
 */
#include <algorithm>
#include <map>
#include <string>

#include "stage/scene/TextFields.h"
#include "stage/timeline/GroupTrack.h"
#include "stage/timeline/Timeline.h"
#include "stage/timeline/TimelineFields.h"
#include "stage/timeline/TimelineRegistry.h"

namespace Quorlin::Stage {

/// Reads the text of a timeline file (see docs/stage.md): one statement a line, tracks and
/// groups in order, the clips and markers of a track on the lines after it.
class TimelineReader {
public:
    TimelineReader(std::string_view name, std::vector<TemplateError>* errors) : _file(name), _errors(errors) {
        // The timeline is named by the last part of the path: `story/Intro` gives `Intro`, while
        // faults carry the whole name.
        auto slash = name.find_last_of('/');
        _timeline =
            Core::MakeShared<Timeline>(std::string(slash == std::string_view::npos ? name : name.substr(slash + 1)));
    }

    Core::Shared<Timeline> Run(std::string_view text) {
        int number = 0;
        while (!text.empty()) {
            auto end = text.find('\n');
            auto line = text.substr(0, end);
            // The last line needs no line break; without one the rest becomes empty and the loop
            // ends.
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            ++number;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            Line(line, number);
        }
        if (_keys) Fail(_keysLine, "keys without end");
        // Only the innermost open group is reported, however many lack their end.
        if (!_groups.empty()) Fail(_groups.back()->Line(), "group '" + _groups.back()->Name() + "' without end");
        UniqueNames();
        Validate(_timeline->RootTracks());
        if (_errors) _errors->insert(_errors->end(), _faults.begin(), _faults.end());
        return _timeline;
    }

private:
    void Fail(int line, std::string reason) { _faults.push_back({_file, line, std::move(reason)}); }

    void Line(std::string_view text, int line) {
        // Comes before the line is split, so a line in a keys block is never taken for a
        // statement, even if it starts with `clip` or `track`.
        if (_keys) return KeysLine(text, line);
        auto words = TimelineFields::Words(text);
        if (words.empty()) return;
        const auto& word = words[0];
        if (word == "duration") return Duration(words, line);
        if (word == "group") return Group(words, line);
        if (word == "end") return End(line);
        if (word == "track") return Track(words, line);
        if (word == "clip") return Clip(words, line);
        if (word == "keys") return Keys(words, line);
        // The track sees only words not handled above, so its own statements cannot replace `clip`
        // or `keys`. A word it does not read falls through to the fault below.
        if (_track && ReadStatement(words, line)) return;
        if (_skipping) return;  // inside a track of an unknown kind: its lines were not read
        Fail(line, "unknown line '" + word + "'");
    }

    // Directors and the tracks that bind by name find an output by its name, so it names one.
    void UniqueNames() {
        std::map<std::string, int, std::less<>> lines;
        for (auto& track : _timeline->OutputTracks()) {
            auto [at, added] = lines.emplace(track->Name(), track->Line());
            if (!added)
                Fail(track->Line(),
                     "a track named '" + track->Name() + "' is already on line " + std::to_string(at->second));
        }
    }

    void Validate(std::span<const Core::Shared<TimelineTrack>> tracks) {
        for (auto& track : tracks) {
            // Tracks append to the shared list without having to know the file; the loop fills it
            // in for the entries added since `before`. ReadStatement does the same.
            auto before = _faults.size();
            track->Validate(*_timeline, _faults);
            for (auto i = before; i < _faults.size(); ++i)
                if (_faults[i].file.empty()) _faults[i].file = _file;
            Validate(track->Children());
        }
    }

    bool ReadStatement(const std::vector<std::string>& words, int line) {
        auto before = _faults.size();
        bool read = _track->ReadStatement(words, line, _faults);
        for (auto i = before; i < _faults.size(); ++i)
            if (_faults[i].file.empty()) _faults[i].file = _file;
        return read;
    }

    void Duration(const std::vector<std::string>& words, int line) {
        double seconds;
        // Exactly one number is taken; 0 is allowed, a negative one is not.
        if (words.size() != 2 || !TextFields::ParseDouble(words[1], seconds) || seconds < 0)
            return Fail(line, "duration takes seconds");
        _timeline->SetDuration(seconds);
    }

    // Puts the track under the innermost open group, or at the top level when none is open.
    void Add(const Core::Shared<TimelineTrack>& track) {
        if (_groups.empty())
            _timeline->AddTrack(track);
        else
            _groups.back()->AddChild(track);
    }

    void Group(const std::vector<std::string>& words, int line) {
        Leave();
        if (words.size() < 2 || words[1].find('=') != std::string::npos) return Fail(line, "a group is: group <name>");
        auto group = Core::MakeShared<GroupTrack>();
        Name(group, words, line);
        Add(group);
        // Pushed only after Add, which uses the last open group as parent; the other way round the
        // group would become its own child.
        _groups.push_back(group);
    }

    void End(int line) {
        if (_groups.empty()) return Fail(line, "end without group");
        // Also ends the current track, so a clip after the group's end is a fault and does not
        // land on a track inside it.
        Leave();
        _groups.pop_back();
    }

    void Track(const std::vector<std::string>& words, int line) {
        Leave();
        if (words.size() < 3 || words[2].find('=') != std::string::npos)
            return Fail(line, "a track is: track <Kind> <name> [key=value...]");
        auto track = TimelineRegistry::Instance().CreateTrack(words[1]);
        // A kind without an output is refused like an unknown one. _skipping then keeps the clips
        // and statements below from each raising a fault of their own.
        if (!track || !track->HasOutput()) {
            _skipping = true;
            return Fail(line, "unknown track kind '" + words[1] + "'");
        }
        Name(track, words, line);
        Add(track);
        _track = track;
    }

    void Name(const Core::Shared<TimelineTrack>& track, const std::vector<std::string>& words, int line) {
        // The name is word 2 in `track <Kind> <name>` but word 1 in `group <name>`; the fields
        // start right after it.
        std::size_t at = track->HasOutput() ? 2 : 1;
        track->_name = words[at];
        track->_line = line;
        TimelineFields::Apply(
            track->TypeName(), words, at + 1, [track](Core::Fields& f) { track->Bind(f); }, _file, line, _faults);
    }

    void Clip(const std::vector<std::string>& words, int line) {
        // Cleared first, so when this line fails, a keys block below it does not go to the clip
        // before.
        _clip = {};
        if (_skipping) return;
        if (!_track) return Fail(line, "a clip outside a track");
        double start, duration;
        if (words.size() < 3 || !TextFields::ParseDouble(words[1], start) ||
            !TextFields::ParseDouble(words[2], duration))
            return Fail(line, "a clip is: clip <start> <duration> [Kind] [key=value...]");
        // Start 0 is fine, while a duration of 0 is refused.
        if (start < 0 || duration <= 0) return Fail(line, "a clip starts at 0 or later and lasts more than 0");
        auto kinds = _track->ClipKinds();
        if (kinds.empty()) return Fail(line, "'" + std::string(_track->TypeName()) + "' takes no clips");
        std::size_t from = 3;
        std::string kind(kinds.front());
        // The kind may be left out: `clip 0 2 speed=1` takes the track's first kind and reads
        // fields from word 3, while a fourth word without `=` is the kind and moves the fields to
        // word 4.
        if (words.size() > 3 && words[3].find('=') == std::string::npos) {
            kind = words[3];
            from = 4;
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
                return Fail(line, "'" + std::string(_track->TypeName()) + "' takes no clip '" + kind + "'");
        }
        auto asset = TimelineRegistry::Instance().CreateClip(kind);
        if (!asset) return Fail(line, "unknown clip kind '" + kind + "'");
        std::vector<std::string> rest(words.begin() + static_cast<std::ptrdiff_t>(from), words.end());
        std::string displayName;
        bool named = false;
        // The name belongs to the clip, not its asset, so it is taken out before the asset's
        // fields are read. `named` tells an empty `name=` from none at all; of several, the last
        // counts.
        std::erase_if(rest, [&](const std::string& w) {
            if (!w.starts_with("name=")) return false;
            displayName = w.substr(5);
            named = true;
            return true;
        });
        // The asset is captured by value because an open note keeps a copy of the bind function
        // after this call.
        TimelineFields::Apply(
            kind, rest, 0, [asset](Core::Fields& f) { asset->Bind(f); }, _file, line, _faults);
        auto clip = Core::MakeShared<TimelineClip>(start, duration, asset);
        if (named) clip->SetDisplayName(displayName);
        clip->_line = line;
        _track->AddClip(clip);
        _clip = clip;
    }

    void Keys(const std::vector<std::string>& words, int line) {
        if (!_clip) {
            if (!_skipping) Fail(line, "keys belong under a clip");
            _keys = true;  // still read up to its end, so its lines are not taken for statements
            _keysLine = line;
            _keysText.clear();
            return;
        }
        // Reported, but the block is still read, so its lines do not turn into further faults.
        if (words.size() != 1) Fail(line, "keys stands alone on its line");
        _keys = true;
        _keysLine = line;
        _keysText.clear();
    }

    void KeysLine(std::string_view text, int line) {
        auto words = TimelineFields::Words(text);
        // Only `end` alone closes the block; a comment after it does no harm, since Words drops
        // it.
        if (words.size() == 1 && words[0] == "end") {
            _keys = false;
            if (!_clip) return;
            // The text starts on the line after `keys`. Blank and comment lines are kept in it, so
            // counting from there gives the line numbers of the file.
            if (!_clip->Asset()->ReadKeys(_keysText, _file, _keysLine + 1, _faults))
                Fail(_keysLine, "'" + std::string(_clip->Asset()->TypeName()) + "' takes no keys");
            return;
        }
        _keysText += text;
        _keysText += '\n';
        (void)line;
    }

    // A new track, group or end: the clips and statements of the track before are done.
    void Leave() {
        // Dropping the clip too keeps later keys from reaching it, and _skipping ends with the
        // track that caused it.
        _track = {};
        _clip = {};
        _skipping = false;
    }

    std::string _file;
    // May be null; the faults are then dropped at the end of Run.
    std::vector<TemplateError>* _errors;
    std::vector<TemplateError> _faults;
    Core::Shared<Timeline> _timeline;
    // Open groups from outermost to innermost; the last one takes new tracks and is the one `end`
    // closes.
    std::vector<Core::Shared<TimelineTrack>> _groups;
    Core::Shared<TimelineTrack> _track;
    Core::Shared<TimelineClip> _clip;
    bool _skipping = false;
    bool _keys = false;
    int _keysLine = 0;
    std::string _keysText;
};

// The result is no sign of success, as a timeline is returned even when there were faults; callers
// have to look at `errors`.
Core::Shared<Timeline> Timeline::Parse(std::string_view text, std::string_view name,
                                       std::vector<TemplateError>* errors) {
    return TimelineReader(name, errors).Run(text);
}

}  // namespace Quorlin::Stage
