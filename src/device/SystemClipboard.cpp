/*
 * Puts text on the stage clipboard and keeps a copy and a write count in the process, all under
 * one mutex.
 */
#include "device/SystemClipboard.h"

#include <mutex>

#include "stage/input/Clipboard.h"

namespace Quorlin::Device {

namespace {

struct Board {
    std::mutex mutex;
    std::string text;
    int writes = 0;
};

Board& TheBoard() {
    static Board board;
    return board;
}

}  // namespace

void SystemClipboard::SetText(std::string_view text) {
    auto& board = TheBoard();
    std::lock_guard lock(board.mutex);
    board.text = text;
    ++board.writes;
    // Still under the lock, so two threads setting text leave both places holding the same one.
    Stage::Clipboard::SetText(text);
}

std::string SystemClipboard::Text() {
    auto& board = TheBoard();
    std::lock_guard lock(board.mutex);
    // What another program copied since wins, as on any desktop.
    if (auto system = Stage::Clipboard::Text()) return *system;
    // Reached when the stage clipboard has no text to offer.
    return board.text;
}

int SystemClipboard::Writes() {
    auto& board = TheBoard();
    std::lock_guard lock(board.mutex);
    return board.writes;
}

}  // namespace Quorlin::Device
