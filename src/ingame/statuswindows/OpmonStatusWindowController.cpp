/*
 * Hands out name windows to companions and takes them back for reuse. A window's owner marks it as
 * taken: registering looks for a window without one, and unregistering clears it. The calls for
 * visibility, targeting and resume reach owned windows and pass over free ones. Clear disposes of
 * the windows and empties the list, but keeps the prefab and root, so registering can start again.
 */
#include "ingame/statuswindows/OpmonStatusWindowController.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "ingame/statuswindows/UIOpmonStatusWindow.h"

namespace Velk {

void OpmonStatusWindowController::Initialize(Handle<UIOpmonStatusWindow> prefab, Handle<RectTransform> root) {
    m_StatusWindowPrefab = std::move(prefab);
    m_Root = std::move(root);
}

void OpmonStatusWindowController::RegisterTargetCharacter(const Handle<Character>& player,
                                                          const Handle<Character>& companion) {
    // The loop runs on after a match, so the free window furthest along the list wins: with 0 and
    // 2 free, 2 is taken.
    Handle<UIOpmonStatusWindow> window;
    for (const Handle<UIOpmonStatusWindow>& each : m_StatusWindowList)
        if (each && !each->Owner())
            window = each;
    if (!window) {
        // Without a prefab the companion gets no window, though free windows can still be reused.
        if (!m_StatusWindowPrefab)
            return;
        window = Instantiate(m_StatusWindowPrefab, m_Root);
        m_StatusWindowList.push_back(window);
    }
    // A template kept in a layout stays switched off itself.
    window->SetWindowActive(true);
    window->SetOwner(companion);
    window->Setup(player);
}

void OpmonStatusWindowController::UnregisterTargetCharacter(const Handle<Character>& companion) {
    for (const Handle<UIOpmonStatusWindow>& window : m_StatusWindowList)
        if (window && window->Owner() == companion) {
            // Clearing the owner is what makes the window free for the next registration.
            window->SetOwner(nullptr);
            window->SetWindowActive(false);
            window->ReleaseReference();
            return;
        }
}

void OpmonStatusWindowController::Clear() {
    for (const Handle<UIOpmonStatusWindow>& window : m_StatusWindowList)
        if (window) {
            window->Dispose();
            Destroy(window->GetSceneObject());
        }
    m_StatusWindowList.clear();
}

void OpmonStatusWindowController::SetWindowsVisible(bool visible) {
    for (const Handle<UIOpmonStatusWindow>& window : m_StatusWindowList)
        if (window && window->Owner())
            window->SetVisible(visible, true);
}

void OpmonStatusWindowController::SetPlayerTargetActive(bool active) {
    for (const Handle<UIOpmonStatusWindow>& window : m_StatusWindowList)
        if (window && window->Owner())
            window->OnChangePlayerTargetActive(active);
}

// Which target it is makes no difference; the windows learn just that there is one.
void OpmonStatusWindowController::SetPlayerTarget(const Handle<ITargetable>& /*target*/) {
    SetPlayerTargetActive(true);
}

void OpmonStatusWindowController::UnSetPlayerTarget() {
    SetPlayerTargetActive(false);
}

void OpmonStatusWindowController::Resume() {
    for (const Handle<UIOpmonStatusWindow>& window : m_StatusWindowList)
        if (window && window->Owner())
            window->UpdateView();
}

} // namespace Velk
