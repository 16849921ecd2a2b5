// lumora-rings SRC: lists every include that points up the rings; exits 1 when there is one.
#include <iostream>

#include "check/Rings.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lumora-rings SRC\n";
        return 2;
    }
    try {
        auto violations = Quorlin::Game::Check::CheckTree(argv[1]);
        for (const auto& v : violations)
            std::cout << "src/" << v.file << ":" << v.line << ": #include \"" << v.include << "\": " << v.reason
                      << "\n";
        std::cout << (violations.empty() ? "includes point down\n" : "") << std::flush;
        return violations.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "lumora-rings: " << error.what() << "\n";
        return 2;
    }
}
