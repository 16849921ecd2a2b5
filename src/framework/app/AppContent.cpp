/*
 * Keeps one non-owning pointer to the current content; Reset with a different object leaves it
 * alone, while null clears it regardless.
 */
#include "framework/app/AppContent.h"

namespace Quorlin::Core {

namespace {
AppContent* instance = nullptr;
}

AppContent* AppContent::Instance() { return instance; }

void AppContent::InitSingleton(AppContent& content) { instance = &content; }

void AppContent::Reset(const AppContent* content) {
    if (!content || instance == content) instance = nullptr;
}

}  // namespace Quorlin::Core
