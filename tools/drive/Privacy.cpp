/*
 * Finds the consent window's node by name and reports true only in its Open state; a lacking node
 * or component counts as not open.
 */
#include "drive/Privacy.h"

#include "drive/Session.h"
#include "meta/windows/settings/PrivacyPolicyWindow.h"
#include "stage/scene/Node.h"

namespace Quorlin::Game::Drive::Privacy {

bool WindowOpen(const Session& session) {
    auto node = session.Find(kWindow);
    auto window = node ? node->GetComponent<PrivacyPolicyWindow>() : Core::Ref<PrivacyPolicyWindow>();
    return window && window->State() == BaseWindow::WindowState::Open;
}

}  // namespace Quorlin::Game::Drive::Privacy
