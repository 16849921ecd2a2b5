#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "base/fields/FieldTree.h"
#include "base/fields/Json.h"

namespace Quorlin::Testing {

/// Breaks documents the way a damaged disk, a cut connection or a hostile peer would, the same
/// way on every machine for a given seed. Tree mutations change the JSON's meaning (wrong types,
/// missing keys, extreme numbers, deep nesting, wrong-typed list items); byte mutations change
/// its text (flips, cuts, foreign tokens).
///
///     Mutator mutate(7);
///     for (int i = 0; i < 1000; ++i) Feed(mutate.Json(good));
class Mutator {
public:
    /// The seed of case `index` of a long sequence of cases: each case draws from a mutator of its
    /// own, so a stretch of the sequence starts at its first case without drawing the ones before it.
    static std::uint64_t CaseSeed(std::uint64_t seed, std::uint64_t index) {
        std::uint64_t mixed = seed + (index + 1) * 0x9e3779b97f4a7c15ULL;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ULL;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebULL;
        return mixed ^ (mixed >> 31);
    }

    explicit Mutator(std::uint64_t seed) : _state(seed * 2 + 1) {}

    /// A number in [0, n).
    std::size_t Below(std::size_t n) {
        _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
        const std::uint64_t mixed = (_state >> 29) ^ (_state >> 47);
        return n ? static_cast<std::size_t>(mixed % n) : 0;
    }
    bool OneIn(std::size_t n) { return Below(n) == 0; }

    /// A JSON text mutated one to three times, mostly in its meaning and sometimes in its bytes.
    std::string Json(std::string_view text) {
        auto tree = Core::Json::ParseTree(text);
        if (!tree) return Bytes(std::string(text));
        return Json(*tree, text);
    }
    /// The same over a document parsed once: `tree` is `text` read as a tree.
    std::string Json(const Core::FieldTree& tree, std::string_view text) {
        if (OneIn(4)) return Bytes(std::string(text));
        auto copy = tree;
        const int steps = 1 + static_cast<int>(Below(3));
        for (int i = 0; i < steps; ++i) Tree(copy);
        auto mutated = Core::Json::WriteTree(copy);
        if (OneIn(8)) mutated = Bytes(std::move(mutated));
        return mutated;
    }

    /// Changes one node somewhere in the tree; half the time to a value of the same kind, which
    /// strict readers take and the code behind them must then cope with.
    void Tree(Core::FieldTree& root) {
        Core::FieldTree* node = &root;
        for (int depth = 0; depth < kMaxWalk; ++depth) {
            auto* child = Child(*node);
            if (!child || OneIn(4)) break;
            node = child;
        }
        if (OneIn(2))
            SameKind(*node);
        else
            Change(*node);
    }

    /// One to three byte-level changes of a text.
    std::string Bytes(std::string text) {
        const int steps = 1 + static_cast<int>(Below(3));
        for (int i = 0; i < steps; ++i) Byte(text);
        return text;
    }

private:
    static constexpr int kMaxWalk = 12;
    static constexpr int kDeepNesting = 200;  ///< deeper than any reader should follow

    Core::FieldTree* Child(Core::FieldTree& node) {
        using Kind = Core::FieldTree::Kind;
        if (node.GetKind() == Kind::List && !node.Items().empty()) return &node.Items()[Below(node.Items().size())];
        if (node.GetKind() == Kind::Map && !node.Members().empty()) {
            auto it = node.Members().begin();
            std::advance(it, Below(node.Members().size()));
            return &it->second;
        }
        return nullptr;
    }

    void Change(Core::FieldTree& node) {
        using Core::FieldTree;
        using Kind = FieldTree::Kind;
        switch (Below(14)) {
            case 0:
                node = FieldTree();
                break;
            case 1:  // a type swap that keeps the value's look
                node = SwapType(node);
                break;
            case 2:
                node = Huge();
                break;
            case 3:
                node = FieldTree(std::int64_t{-1});
                break;
            case 4:
                node = FieldTree(std::int64_t{0});
                break;
            case 5:
                node = FieldTree(OddText());
                break;
            case 6:
                node = FieldTree::MakeList();
                break;
            case 7:
                node = FieldTree::MakeMap();
                break;
            case 8:  // a missing key
                if (node.GetKind() == Kind::Map && !node.Members().empty()) {
                    auto it = node.Members().begin();
                    std::advance(it, Below(node.Members().size()));
                    const std::string key = it->first;  // erase must not read a key it frees
                    node.Members().erase(key);
                } else {
                    node = FieldTree();
                }
                break;
            case 9:  // a repeated record
                if (node.GetKind() == Kind::List && !node.Items().empty())
                    node.Items().push_back(node.Items()[Below(node.Items().size())]);
                else
                    node = FieldTree(true);
                break;
            case 10:  // a list whose items are of the wrong kind
                node = WrongList();
                break;
            case 11:
                node = Nest(std::move(node));
                break;
            case 12:  // a list or map emptied
                if (node.GetKind() == Kind::List)
                    node.Items().clear();
                else if (node.GetKind() == Kind::Map)
                    node = FieldTree::MakeMap();
                else
                    node = FieldTree(std::string());
                break;
            default:
                node = FieldTree(static_cast<double>(Below(2) ? -0.5 : 1e308));
                break;
        }
    }

    void SameKind(Core::FieldTree& node) {
        using Core::FieldTree;
        using Kind = FieldTree::Kind;
        static const std::int64_t numbers[] = {-1, 0, 1, 2147483647, -2147483647 - 1, 99999, -99999};
        switch (node.GetKind()) {
            case Kind::Int:
            case Kind::UInt:
                node = FieldTree(numbers[Below(std::size(numbers))]);
                break;
            case Kind::Double:
                node = FieldTree(OneIn(2) ? -1.0 : 1e30);
                break;
            case Kind::Text:
                node = FieldTree(OddText());
                break;
            case Kind::Bool:
                node = FieldTree(!node.Bool());
                break;
            case Kind::List:
                if (node.Items().empty() || OneIn(3))
                    node.Items().clear();
                else if (OneIn(2))
                    node.Items().erase(node.Items().begin() + static_cast<std::ptrdiff_t>(Below(node.Items().size())));
                else
                    node.Items().push_back(node.Items()[Below(node.Items().size())]);
                break;
            case Kind::Map:
                if (!node.Members().empty()) {
                    auto it = node.Members().begin();
                    std::advance(it, Below(node.Members().size()));
                    const std::string key = it->first;  // erase must not read a key it frees
                    node.Members().erase(key);
                }
                break;
            default:
                break;
        }
    }

    Core::FieldTree SwapType(const Core::FieldTree& node) {
        using Core::FieldTree;
        using Kind = FieldTree::Kind;
        switch (node.GetKind()) {
            case Kind::Int:
                return FieldTree(std::to_string(node.Int()));
            case Kind::UInt:
                return FieldTree(std::to_string(node.UInt()));
            case Kind::Double:
                return FieldTree(static_cast<std::int64_t>(node.Double() > 1e18 ? 0 : node.Double()));
            case Kind::Text:
                return FieldTree(static_cast<std::int64_t>(node.Text().size()));
            case Kind::Bool:
                return FieldTree(std::int64_t{node.Bool() ? 1 : 0});
            case Kind::List: {
                auto map = FieldTree::MakeMap();
                for (std::size_t i = 0; i < node.Items().size(); ++i)
                    map.Members()[std::to_string(i)] = node.Items()[i];
                return map;
            }
            case Kind::Map: {
                auto list = FieldTree::MakeList();
                for (const auto& [key, value] : node.Members()) list.Items().push_back(value);
                return list;
            }
            default:
                return FieldTree(std::string("null"));
        }
    }

    Core::FieldTree Huge() {
        using Core::FieldTree;
        switch (Below(6)) {
            case 0:
                return FieldTree(std::int64_t{INT64_MIN});
            case 1:
                return FieldTree(std::uint64_t{UINT64_MAX});
            case 2:
                return FieldTree(std::int64_t{2147483648LL});
            case 3:
                return FieldTree(std::int64_t{-2147483649LL});
            case 4:
                return FieldTree(std::uint64_t{4294967296ULL});
            default:
                return FieldTree(-1e300);
        }
    }

    std::string OddText() {
        static const char* const texts[] = {"",          "12zz",     "\"&# ?",   "..",       ".",
                                            "a/../../b", "\x01\x7f", "\xff\xfe", "\xe2\x82", "null",
                                            "-1",        "1e309",    "{,}",      "\\",       "true"};
        if (OneIn(16)) return std::string(4096, 'x');
        return texts[Below(std::size(texts))];
    }

    Core::FieldTree WrongList() {
        using Core::FieldTree;
        auto list = FieldTree::MakeList();
        const auto count = 1 + Below(4);
        for (std::size_t i = 0; i < count; ++i) {
            switch (Below(4)) {
                case 0:
                    list.Items().push_back(FieldTree(std::int64_t{static_cast<std::int64_t>(i)}));
                    break;
                case 1:
                    list.Items().push_back(FieldTree(std::string("x")));
                    break;
                case 2:
                    list.Items().push_back(FieldTree());
                    break;
                default:
                    list.Items().push_back(FieldTree::MakeList());
                    break;
            }
        }
        return list;
    }

    /// The value wrapped in lists and maps, a little or far too deep.
    Core::FieldTree Nest(Core::FieldTree node) {
        using Core::FieldTree;
        const int levels = OneIn(3) ? kDeepNesting : 1 + static_cast<int>(Below(6));
        for (int i = 0; i < levels; ++i) {
            if (i % 2) {
                auto list = FieldTree::MakeList();
                list.Items().push_back(std::move(node));
                node = std::move(list);
            } else {
                auto map = FieldTree::MakeMap();
                map.Members()["a"] = std::move(node);
                node = std::move(map);
            }
        }
        return node;
    }

    void Byte(std::string& text) {
        static const char* const tokens[] = {
            "{",     "}",           "[",
            "]",     "\"",          ",",
            ":",     "null",        "-1",
            "1e309", "\"\\u0000\"", "99999999999999999999",
            "true",  "\"\\ud800\"", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["};
        const std::size_t at = Below(text.size() + 1);
        switch (Below(6)) {
            case 0:
                if (!text.empty()) {
                    char& byte = text[std::min(at, text.size() - 1)];
                    byte = static_cast<char>(static_cast<unsigned char>(byte) ^ (1u << Below(8)));
                }
                break;
            case 1:
                if (!text.empty()) text[std::min(at, text.size() - 1)] = static_cast<char>(Below(256));
                break;
            case 2:
                text.erase(at, Below(16));
                break;
            case 3:
                text.insert(at, tokens[Below(std::size(tokens))]);
                break;
            case 4:
                text.insert(at, text.substr(Below(text.size() + 1), Below(32)));
                break;
            default:
                text.resize(at);
                break;
        }
    }

    std::uint64_t _state;
};

}  // namespace Quorlin::Testing
