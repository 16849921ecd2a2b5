#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Quorlin::Engines {

class GridDir;
class GridOrient;
struct GridCell;
struct GridEdge;

/// Reads replay text written by BaseReplayDataWriter. Every read that runs past the end, meets a
/// character it does not accept or cannot parse its digits throws ReadException.
class BaseReplayDataReader {
public:
    class ReadException : public std::runtime_error {
    public:
        ReadException() : std::runtime_error("reading error") {}
    };

    void Load(std::string text) {
        _sourceString = std::move(text);
        _readOffset = 0;
    }
    void Clear() {
        _sourceString.clear();
        _readOffset = 0;
    }
    /// Characters not read yet.
    std::size_t Remaining() const { return _sourceString.size() - _readOffset; }

    char ReadChar();
    /// True and consumed when the next character is `expected`; false and left otherwise.
    bool TryReadChar(char expected);
    std::string ReadString(int length);
    /// `digits` (1 to 8) hex digits; eight give the 32-bit two's-complement value.
    int ReadHexInt(int digits);
    int ReadHalfByte() { return ReadHexInt(1); }
    int ReadByte() { return ReadHexInt(2); }
    int ReadWord() { return ReadHexInt(4); }
    int ReadLongInt() { return ReadHexInt(8); }
    int ReadSmartByte();
    int ReadSmartLongInt();
    float ReadFloat();
    bool ReadBool();

    GridCell ReadCellPos();
    /// "D", "L", "R", "U"; "0" is the zero direction where allowed.
    const GridDir& ReadCellDir(bool zeroAllowed = true);
    /// "H", "V"; "N" is none where allowed.
    const GridOrient& ReadCellOrient(bool noneAllowed = true);
    /// The first cell, then the cell next to it in the direction read.
    void ReadAdjCellPosPair(GridCell& first, GridCell& second);
    GridEdge ReadCellEdge();

    /// Empties `items`, reads a count of `digits` hex digits and then that many items.
    template <class C, class R>
    void ReadCollection(C& items, R&& readItem, int digits) {
        items.clear();
        const int count = ReadHexInt(digits);
        for (int i = 0; i < count; ++i) items.push_back(readItem(*this));
    }
    template <class C, class R>
    void ReadSmallCollection(C& items, R&& readItem) {
        ReadCollection(items, readItem, 1);
    }
    template <class C, class R>
    void ReadMediumCollection(C& items, R&& readItem) {
        ReadCollection(items, readItem, 2);
    }
    template <class C, class R>
    void ReadLargeCollection(C& items, R&& readItem) {
        ReadCollection(items, readItem, 4);
    }

private:
    std::string _sourceString;
    std::size_t _readOffset = 0;
};

}  // namespace Quorlin::Engines
