/*
 * Maps each picture size class to its side length through one switch.
 */
#include "shell/flights/PreviewType.h"

namespace Quorlin::Game {

float PreviewSide(PreviewType type) {
    switch (type) {
        case PreviewType::size67x67:
            return 67;
        case PreviewType::size100x100:
            return 100;
        case PreviewType::size150x150:
            return 150;
        case PreviewType::size256x256:
            return 256;
        case PreviewType::size350x350:
            return 350;
    }
    // Reached only by a number cast to the enum that matches no class.
    return 0;
}

}  // namespace Quorlin::Game
