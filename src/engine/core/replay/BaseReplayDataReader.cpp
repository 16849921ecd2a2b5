/*
 * Turns replay text back into numbers, flags and grid values by moving one offset forward through
 * a loaded string. The text has no separators, so the caller must ask for fields in the order and
 * widths they were written. The number readers rest on ReadHexInt, and the grid readers combine
 * smart bytes with one-letter codes.
 */
#include "engine/core/replay/BaseReplayDataReader.h"

#include "engine/core/grid/GridCell.h"
#include "engine/core/grid/GridDir.h"
#include "engine/core/grid/GridEdge.h"
#include "engine/core/grid/GridOrient.h"

namespace Quorlin::Engines {
namespace {

constexpr float kReadFloatScale = 1000000.0f;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

char BaseReplayDataReader::ReadChar() {
    if (_readOffset >= _sourceString.size()) throw ReadException();
    return _sourceString[_readOffset++];
}

bool BaseReplayDataReader::TryReadChar(char expected) {
    if (_readOffset >= _sourceString.size()) throw ReadException();
    if (_sourceString[_readOffset] != expected) return false;
    ++_readOffset;
    return true;
}

std::string BaseReplayDataReader::ReadString(int length) {
    if (length < 0 || static_cast<std::size_t>(length) > Remaining()) throw ReadException();
    std::string text = _sourceString.substr(_readOffset, static_cast<std::size_t>(length));
    _readOffset += static_cast<std::size_t>(length);
    return text;
}

// Digits are gathered unsigned, so eight of them may set the top bit: "FFFFFFFF" gives -1, while
// seven or fewer never give a negative. The offset moves only after each digit has parsed.
int BaseReplayDataReader::ReadHexInt(int digits) {
    if (digits < 1 || digits > 8 || static_cast<std::size_t>(digits) > Remaining()) throw ReadException();
    std::uint32_t value = 0;
    for (int i = 0; i < digits; ++i) {
        const int digit = HexValue(_sourceString[_readOffset + static_cast<std::size_t>(i)]);
        if (digit < 0) throw ReadException();
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    _readOffset += static_cast<std::size_t>(digits);
    return static_cast<int>(value);
}

// 'Z' is not a hex digit, so it can mark the two-digit form: "A" gives 10 and "Z1F" gives 31.
int BaseReplayDataReader::ReadSmartByte() { return TryReadChar('Z') ? ReadHexInt(2) : ReadHexInt(1); }

// The marker letter tells the width; without one, four digits follow. "0010" gives 16 and "W12345"
// gives 0x12345.
int BaseReplayDataReader::ReadSmartLongInt() {
    if (TryReadChar('Z')) return ReadHexInt(8);
    if (TryReadChar('Y')) return ReadHexInt(7);
    if (TryReadChar('X')) return ReadHexInt(6);
    if (TryReadChar('W')) return ReadHexInt(5);
    return ReadHexInt(4);
}

// The stored integer counts millionths: "0016E360" is 1500000 and gives 1.5.
float BaseReplayDataReader::ReadFloat() { return static_cast<float>(ReadLongInt()) / kReadFloatScale; }

bool BaseReplayDataReader::ReadBool() {
    const char c = ReadChar();
    if (c == 'T') return true;
    if (c == 'F') return false;
    throw ReadException();
}

}  // namespace Quorlin::Engines

namespace Quorlin::Engines {

// Each coordinate picks its own width: "3Z10" is row 3, column 16.
GridCell BaseReplayDataReader::ReadCellPos() {
    const int row = ReadSmartByte();
    const int col = ReadSmartByte();
    return {row, col};
}

const GridDir& BaseReplayDataReader::ReadCellDir(bool zeroAllowed) {
    switch (ReadChar()) {
        case 'D':
            return GridDir::DOWN;
        case 'L':
            return GridDir::LEFT;
        case 'R':
            return GridDir::RIGHT;
        case 'U':
            return GridDir::UP;
        case '0':
            // A '0' that is not allowed leaves the switch and throws like an unknown letter.
            if (zeroAllowed) return GridDir::ZERO;
            break;
        default:
            break;
    }
    throw ReadException();
}

const GridOrient& BaseReplayDataReader::ReadCellOrient(bool noneAllowed) {
    switch (ReadChar()) {
        case 'H':
            return GridOrient::HOR;
        case 'V':
            return GridOrient::VER;
        case 'N':
            if (noneAllowed) return GridOrient::NONE;
            break;
        default:
            break;
    }
    throw ReadException();
}

void BaseReplayDataReader::ReadAdjCellPosPair(GridCell& first, GridCell& second) {
    first = ReadCellPos();
    // Zero is refused here because the pair must be two different cells.
    second = first.GetAdjCell(ReadCellDir(false));
}

GridEdge BaseReplayDataReader::ReadCellEdge() {
    const GridCell node = ReadCellPos();
    const GridDir& dir = ReadCellDir(false);
    // Of the direction only its orient matters, compared by address with the shared VER object.
    return GridEdge(node.row, node.col, &dir.Orient() == &GridOrient::VER);
}

}  // namespace Quorlin::Engines
