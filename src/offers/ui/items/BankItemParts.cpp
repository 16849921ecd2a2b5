#include "offers/ui/items/BankItemParts.h"

#include <algorithm>

#include "stage/canvas/CanvasGroup.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::BankItemParts {

namespace {
/// The child of a design whose children sparkle.
constexpr std::size_t ParticlesChild = 2;
}  // namespace

int CurrencySum(const DropDataList& drops) {
    int sum = 0;
    for (const auto& drop : drops)
        if (const auto& entries = drop.GetCurrency())
            for (const auto& entry : *entries) sum += entry.count;
    return sum;
}

int ShowDesign(const Core::Ref<Stage::Node>& designs, int rank, std::vector<Core::Ref<Stage::Node>>* particles) {
    if (particles) particles->clear();
    if (!designs || designs->Children().empty()) return -1;
    const auto children = designs->Children();
    // The template has one design per price rank; a library with more records than designs shows
    // its dearest ones in the last design.
    const auto shown = static_cast<std::size_t>(std::clamp<int>(rank, 0, static_cast<int>(children.size()) - 1));
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetActive(i == shown);
    if (particles && children[shown]->ChildCount() > ParticlesChild)
        for (const auto& particle : children[shown]->Child(ParticlesChild)->Children())
            particles->emplace_back(particle);
    return static_cast<int>(shown);
}

void ShowGroup(const Core::Ref<Stage::CanvasGroup>& group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.f : 0.f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

}  // namespace Quorlin::Game::BankItemParts
