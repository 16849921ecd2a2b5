/*
 * Builds replay text by appending to one string that lasts until Clear. Numbers go through
 * WriteHexInt, and the bounded, smart and float forms check their range before they append, so a
 * refused number adds nothing of itself. Grid values are made of those numbers and single letters,
 * in the layout BaseReplayDataReader expects.
 */
#include "engine/core/replay/BaseReplayDataWriter.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/grid/GridCell.h"
#include "engine/core/grid/GridDir.h"
#include "engine/core/grid/GridEdge.h"
#include "engine/core/grid/GridNode.h"
#include "engine/core/grid/GridOrient.h"

namespace Quorlin::Engines {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";
constexpr float kWrittenFloatScale = 1000000.0f;

// Gives 16^digits in 64 bits, since eight digits need 4294967296, which 32 bits can't hold.
std::int64_t Limit(int digits) { return std::int64_t{1} << (4 * digits); }

}  // namespace

// Eight digits hold any 32-bit value, so only shorter fields are checked. The highest digit goes
// first: 0x1A in four digits is "001A".
void BaseReplayDataWriter::WriteHexInt(std::uint32_t value, int digits) {
    if (digits < 8 && value >= Limit(digits)) throw std::out_of_range("value");
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) _text.push_back(kDigits[(value >> shift) & 0xF]);
}

// Negatives are refused before the cast, which would turn -1 into 0xFFFFFFFF.
void BaseReplayDataWriter::WriteBounded(int value, int digits) {
    if (value < 0 || value >= Limit(digits)) throw std::out_of_range("value");
    WriteHexInt(static_cast<std::uint32_t>(value), digits);
}

// Takes the shortest form: 15 gives "F", 16 gives "Z10".
void BaseReplayDataWriter::WriteSmartByte(int value) {
    if (value < 0 || value > 255) throw std::out_of_range("value");
    if (value < 16) return WriteHexInt(static_cast<std::uint32_t>(value), 1);
    _text.push_back('Z');
    WriteHexInt(static_cast<std::uint32_t>(value), 2);
}

// The marker letters and widths must match ReadSmartLongInt: 65535 gives "FFFF" and 65536 gives
// "W10000".
void BaseReplayDataWriter::WriteSmartLongInt(int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Tested first, because a negative would also pass the next comparison and then not fit four
    // digits.
    if (value < 0) {
        _text.push_back('Z');
        return WriteHexInt(bits, 8);
    }
    if (value < 0x10000) return WriteHexInt(bits, 4);
    if (value < 0x100000) {
        _text.push_back('W');
        return WriteHexInt(bits, 5);
    }
    if (value < 0x1000000) {
        _text.push_back('X');
        return WriteHexInt(bits, 6);
    }
    if (value < 0x10000000) {
        _text.push_back('Y');
        return WriteHexInt(bits, 7);
    }
    _text.push_back('Z');
    WriteHexInt(bits, 8);
}

void BaseReplayDataWriter::WriteFloat(float value) {
    // The product stays a float, as the stored value was; nearbyint follows the default
    // rounding mode, which sends halves to the even neighbour.
    const float product = value * kWrittenFloatScale;
    const double scaled = std::nearbyint(static_cast<double>(product));
    // Written as a negated range test so that NaN, which fails every comparison, is refused as
    // well. The cast below needs a value that fits an int.
    if (!(scaled >= INT32_MIN && scaled <= INT32_MAX)) throw std::out_of_range("value");
    WriteLongInt(static_cast<int>(scaled));
}

void BaseReplayDataWriter::WriteCellPos(const GridCell& cell) {
    WriteSmartByte(cell.row);
    WriteSmartByte(cell.col);
}

void BaseReplayDataWriter::WriteCellDir(const GridDir& dir) {
    // Directions are matched by address, so a copy of LEFT would be written as '0'.
    if (&dir == &GridDir::LEFT) return WriteChar('L');
    if (&dir == &GridDir::RIGHT) return WriteChar('R');
    if (&dir == &GridDir::UP) return WriteChar('U');
    if (&dir == &GridDir::DOWN) return WriteChar('D');
    WriteChar('0');
}

void BaseReplayDataWriter::WriteCellOrient(const GridOrient& orient) {
    WriteChar(&orient == &GridOrient::VER ? 'V' : &orient == &GridOrient::HOR ? 'H' : 'N');
}

void BaseReplayDataWriter::WriteAdjCellPosPair(const GridCell& first, const GridCell& second) {
    // Checked before anything is appended. The same cell twice gives 0 and a diagonal neighbour
    // gives 2, so both are refused.
    if ((second - first).ManhattanMagnitude() != 1) throw std::invalid_argument("positions must be adjacent");
    WriteCellPos(first);
    WriteCellDir(GridDir::FromTo(first, second));
}

void BaseReplayDataWriter::WriteCellEdge(const GridEdge& edge) {
    WriteCellPos(GridCell(edge.row, edge.col));
    WriteCellDir(GridDir::FromTo(edge.Node1(), edge.Node2()));
}

void BaseReplayDataWriter::WriteCollectionSize(std::size_t size, int digits) {
    // Compared at full width, before the cast to 32 bits could cut a huge size down to a small
    // one. One digit allows up to 15 items.
    if (size >= static_cast<std::size_t>(Limit(digits))) throw std::out_of_range("collection size is too big");
    WriteHexInt(static_cast<std::uint32_t>(size), digits);
}

}  // namespace Quorlin::Engines
