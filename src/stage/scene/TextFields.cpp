/*
 * Turns text values into typed members while a Bind visits its fields, and looks up a component's
 * listed methods through the same kind of visit. Each read goes through Find, which takes the text
 * from the borrowed value map, or from the current list's words when the key is empty; a parser
 * then writes the member, or Fail reports the key and the member stays as it was. BeginList,
 * ListItem and EndList bracket the state that gives the empty key its meaning. The method lookups
 * at the end bind the component to a private visitor that leaves its fields alone.
 */
#include "stage/scene/TextFields.h"

#include <algorithm>

#include <cctype>
#include <charconv>

#include "base/crypto/Bytes.h"
#include "stage/scene/Component.h"

namespace Quorlin::Stage {
namespace {

// The result is a view into the caller's characters. The cast matters because std::isspace is
// undefined for negative values, which a plain char can hold.
std::string_view TrimField(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

/// A writing visitor that looks for one listed method.
class MethodFinder final : public Core::Fields {
public:
    explicit MethodFinder(std::string_view name) : _name(name) {}
    Core::MethodSlot found;

    // Answering as a writer, with empty overrides and every record, list and map declined, lets a
    // Bind run its whole course without changing a member.
    bool Reading() const override { return false; }
    bool Has(std::string_view) const override { return true; }
    void Value(std::string_view, bool&) override {}
    void Value(std::string_view, std::int64_t&) override {}
    void Value(std::string_view, std::uint64_t&) override {}
    void Value(std::string_view, double&) override {}
    void Value(std::string_view, std::string&) override {}
    void Enum(std::string_view, std::int64_t&, const Core::EnumNames&) override {}
    void Vector(std::string_view, float*, std::size_t, bool) override {}
    void Method(std::string_view key, const Core::MethodSlot& method) override {
        // With duplicate names the first one listed wins.
        if (key == _name && !found) found = method;
    }
    bool BeginRecord(std::string_view) override { return false; }
    void EndRecord() override {}
    bool BeginList(std::string_view, std::size_t&) override { return false; }
    void EndList() override {}
    bool BeginMap(std::string_view, std::vector<std::string>&) override { return false; }
    void EndMap() override {}

private:
    std::string_view _name;
};

}  // namespace

// The map is kept by reference, so it must outlive this reader. Both functions may be empty:
// references then fail to resolve, and errors go unreported.
TextFields::TextFields(const Values& values, Resolver resolver, ErrorSink errors)
    : _values(values), _resolver(std::move(resolver)), _errors(std::move(errors)) {}

bool TextFields::Has(std::string_view key) const { return _values.find(key) != _values.end(); }

// While a list is open an empty key means the word at _listIndex, or null past the end; named keys
// still go to the map. Only map hits are noted in _used.
const std::string* TextFields::Find(std::string_view key) {
    if (_listItems && key.empty()) return _listIndex < _listItems->size() ? &(*_listItems)[_listIndex] : nullptr;
    auto it = _values.find(key);
    if (it == _values.end()) return nullptr;
    _used[it->first] = true;
    return &it->second;
}

// Splits the text into words that later empty-key reads consume one by one. An absent key gives
// false, while a present but blank text gives true with a count of 0, so an empty list can be told
// from a missing one.
bool TextFields::BeginList(std::string_view key, std::size_t& count) {
    // Lists of records or of lists have no text form; nested lists are not read.
    if (_listItems) return false;
    const std::string* text = Find(key);
    if (!text) return false;
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text->size()) {
        const auto start = text->find_first_not_of(" \t\n", at);
        if (start == std::string::npos) break;
        // The last word has no space after it, so npos is cut down to the text's size: in "ab cd"
        // the second word starts at 3 and ends at 5.
        const auto end = std::min(text->find_first_of(" \t\n", start), text->size());
        words.emplace_back(text->substr(start, end - start));
        at = end;
    }
    count = words.size();
    _listKey = std::string(key);
    _listItems = std::move(words);
    _listIndex = 0;
    return true;
}

void TextFields::Fail(std::string_view key, std::string_view reason) {
    if (_errors) _errors(key, reason);
}

namespace {

/// The whole of `text` (spaces aside) as a number; `value` changes only when it all parses.
template <class T>
bool ParseAll(std::string_view text, T& value) {
    T parsed{};
    // from_chars skips no spaces and accepts no leading plus, hence the trimming in the callers.
    // "12px" fails because parsing stops before the end, and a number too large for T fails
    // through the error code.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    value = parsed;
    return true;
}

}  // namespace

// Drops one leading plus, which from_chars would refuse, so "+1.5" reads as 1.5.
bool TextFields::ParseDouble(std::string_view text, double& value) {
    text = TrimField(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return ParseAll(text, value);
}

// Commas and spaces both separate, in any number: "1, 2" gives 1 and 2. More than count numbers is
// a failure, and so is a text with none. Floats parsed before a failure are already written, so
// Vector passes a scratch array.
bool TextFields::ParseFloats(std::string_view text, float* values, std::size_t count, std::size_t* read) {
    std::size_t n = 0;
    while (true) {
        while (!text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) || text.front() == ','))
            text.remove_prefix(1);
        if (text.empty()) break;
        auto end = text.find_first_of(" \t\n\r,");
        double value;
        if (n >= count || !ParseDouble(text.substr(0, end), value)) return false;
        values[n++] = static_cast<float>(value);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end);
    }
    if (read) *read = n;
    return n > 0;
}

// Each pass reads two digits after the '#', with i / 2 as the channel: "#FF8000" gives 1, about
// 0.502 and 0, and alpha keeps the 1 set beforehand. Nine characters add a fourth pass that
// overwrites alpha.
bool TextFields::ParseColour(std::string_view text, float* rgba) {
    text = TrimField(text);
    if (text.size() != 7 && text.size() != 9) return false;
    if (text.front() != '#') return false;
    rgba[3] = 1;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        int hi = Core::HexDigit(text[i + 1]), lo = Core::HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        rgba[i / 2] = float(hi * 16 + lo) / 255.0f;
    }
    return true;
}

void TextFields::Value(std::string_view key, bool& value) {
    auto* text = Find(key);
    if (!text) return;
    auto t = TrimField(*text);
    if (t == "true" || t == "1")
        value = true;
    else if (t == "false" || t == "0")
        value = false;
    else
        Fail(key, "expects true or false");
}

void TextFields::Value(std::string_view key, std::int64_t& value) {
    auto* text = Find(key);
    if (text && !ParseAll(TrimField(*text), value)) Fail(key, "expects a whole number");
}

// A minus sign does not parse for an unsigned type, so "-1" is reported and not wrapped round.
void TextFields::Value(std::string_view key, std::uint64_t& value) {
    auto* text = Find(key);
    if (text && !ParseAll(TrimField(*text), value)) Fail(key, "expects a whole number");
}

void TextFields::Value(std::string_view key, double& value) {
    auto* text = Find(key);
    if (text && !ParseDouble(*text, value)) Fail(key, "expects a number");
}

// Taken as written, outer spaces included, so this read cannot fail.
void TextFields::Value(std::string_view key, std::string& value) {
    if (auto* text = Find(key)) value = *text;
}

// Names are tried first; a text that is no name may still be the plain number of a value.
void TextFields::Enum(std::string_view key, std::int64_t& value, const Core::EnumNames& names) {
    auto* text = Find(key);
    if (!text) return;
    auto t = TrimField(*text);
    if (auto named = names.ValueOf(t)) {
        value = *named;
        return;
    }
    if (!ParseAll(t, value)) Fail(key, "unknown name");
}

void TextFields::Vector(std::string_view key, float* values, std::size_t count, bool colour) {
    auto* text = Find(key);
    if (!text) return;
    // Starts from the member's present values and is copied back only after a full parse. It holds
    // four floats, so count must be from 1 to 4.
    float parsed[4] = {values[0], count > 1 ? values[1] : 0, count > 2 ? values[2] : 0, count > 3 ? values[3] : 0};
    std::size_t read = 0;
    if (colour && !TrimField(*text).empty() && TrimField(*text).front() == '#') {
        if (!ParseColour(*text, parsed)) return Fail(key, "expects a colour #RRGGBB or #RRGGBBAA");
        // Copies as many channels as the member has; a three-float colour drops the alpha.
        read = count;
    } else if (!ParseFloats(*text, parsed, count, &read)) {
        return Fail(key, "expects up to " + std::to_string(count) + " numbers");
    }
    // "1.2" for a vector fills every component (a uniform scale); otherwise the rest stay.
    bool uniform = read == 1 && count > 1 && !colour;
    // For three floats, "1.2" gives 1.2 1.2 1.2, while "1 2" sets the first two and leaves the
    // third. A colour given as one number sets just its first channel.
    for (std::size_t i = 0; i < (uniform ? count : read); ++i) values[i] = parsed[uniform ? 0 : i];
}

// The resolver gets the path without its '#' and fills the slot itself; a missing resolver is
// reported like a path that leads nowhere.
void TextFields::Reference(std::string_view key, const Core::ObjectSlot& slot) {
    auto* text = Find(key);
    if (!text) return;
    auto t = TrimField(*text);
    if (t.empty() || t.front() != '#') return Fail(key, "a reference is written #path");
    // A list's items are read with an empty key; the resolver places them by the list's own.
    const std::string_view placed = key.empty() && _listItems ? std::string_view(_listKey) : key;
    if (!_resolver || !_resolver(placed, t.substr(1), slot))
        Fail(key, "nothing of the right type at '" + std::string(t) + "'");
}

// Binds once to find the method and calls it after the visit has ended, so the method does not run
// in the middle of Bind.
bool CallMethod(Component& component, std::string_view name, const Core::MethodArgument& argument) {
    MethodFinder finder(name);
    component.Bind(finder);
    if (!finder.found) return false;
    finder.found(argument);
    return true;
}

bool HasMethod(Component& component, std::string_view name) {
    MethodFinder finder(name);
    component.Bind(finder);
    return static_cast<bool>(finder.found);
}

}  // namespace Quorlin::Stage
