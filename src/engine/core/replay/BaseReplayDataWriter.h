#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Quorlin::Engines {

class GridDir;
class GridOrient;
struct GridCell;
struct GridEdge;

/// Builds replay text: fixed-width upper-case hexadecimal numbers and one-letter flags, without
/// separators. A value that does not fit its field throws std::out_of_range naming "value".
class BaseReplayDataWriter {
public:
    const std::string& GetResult() const { return _text; }
    void Clear() { _text.clear(); }

    void WriteChar(char value) { _text.push_back(value); }
    void WriteString(std::string_view value) { _text.append(value); }
    void WriteBool(bool value) { _text.push_back(value ? 'T' : 'F'); }
    /// `digits` hex digits of a value from 0 below 16^digits (8 digits: any 32-bit pattern).
    void WriteHexInt(std::uint32_t value, int digits);
    void WriteHalfByte(int value) { WriteBounded(value, 1); }
    void WriteByte(int value) { WriteBounded(value, 2); }
    void WriteWord(int value) { WriteBounded(value, 4); }
    /// The 32-bit two's-complement value in 8 digits.
    void WriteLongInt(int value) { WriteHexInt(static_cast<std::uint32_t>(value), 8); }
    void WriteSmartByte(int value);
    void WriteSmartLongInt(int value);
    /// Millionths, rounded half to even.
    void WriteFloat(float value);

    /// Row, then column, each a smart byte.
    void WriteCellPos(const GridCell& cell);
    /// "L", "R", "U", "D"; "0" for any other direction.
    void WriteCellDir(const GridDir& dir);
    /// "V", "H"; "N" otherwise.
    void WriteCellOrient(const GridOrient& orient);
    /// The first cell and the direction to the second; cells not side by side fail.
    void WriteAdjCellPosPair(const GridCell& first, const GridCell& second);
    /// The start node as a cell position and the direction to the end node.
    void WriteCellEdge(const GridEdge& edge);

    /// A count in `digits` hex digits, then each item; a count that does not fit fails.
    template <class C, class W>
    void WriteCollection(const C& items, W&& writeItem, int digits) {
        WriteCollectionSize(items.size(), digits);
        for (const auto& item : items) writeItem(*this, item);
    }
    template <class C, class W>
    void WriteSmallCollection(const C& items, W&& writeItem) {
        WriteCollection(items, writeItem, 1);
    }
    template <class C, class W>
    void WriteMediumCollection(const C& items, W&& writeItem) {
        WriteCollection(items, writeItem, 2);
    }
    template <class C, class W>
    void WriteLargeCollection(const C& items, W&& writeItem) {
        WriteCollection(items, writeItem, 4);
    }

private:
    void WriteBounded(int value, int digits);
    void WriteCollectionSize(std::size_t size, int digits);

    std::string _text;
};

}  // namespace Quorlin::Engines
