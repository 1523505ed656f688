/*
 * Lets several screens use one instance of a layout. Each entry keeps its users in the order they
 * came and the one container that holds the instance now. When the holder gives it up, the
 * layout's leaf is parked directly under the hierarchy root, near the old screen, until AssignTo
 * moves it into another container. For a leaving screen the order is RemoveUsing, Unassign,
 * DestroyUnusedUI and then AssignToLastScene, so that the layout never goes back to the screen
 * that is leaving.
 */
#include "app/sceneui/SharedSceneUI.h"

#include "app/sceneui/UIVirtualHierarchy.h"

namespace Velk {
namespace {

/// Less than half the distance between two screens, and nearer than their backgrounds.
constexpr int PARKING_DISTANCE = 3;

// Integer division drops the fraction: 10 and 15 give 12. No nodes give 0.
int AveragePriority(const UIVirtualHierarchyNodes& nodes) {
    int sum = 0;
    for (const Ptr<IUIVirtualHierarchyNode>& node : nodes)
        sum += node->Priority();
    return nodes.empty() ? 0 : sum / static_cast<int>(nodes.size());
}

// Holds the entry by value, because it may be erased from m_Entries while the close is running.
Routine CloseWhereParked(Ptr<SharedUIEntry> entry) {
    co_await entry->Instance->Close();
    entry->RemoveFromTemp();
}

} // namespace

std::vector<SharedUIEntry::User>::iterator SharedUIEntry::FindUser(const Ptr<SceneUI>& sceneUI) {
    return std::ranges::find_if(UsingScenes, [&](const User& user) { return user.sceneUI == sceneUI; });
}

void SharedUIEntry::RemoveUseScene(const Ptr<SceneUI>& sceneUI) {
    if (const auto user = FindUser(sceneUI); user != UsingScenes.end())
        UsingScenes.erase(user);
}

// Moves the instance, or only changes its priority and sorts again when the container already
// holds it. `noAdd` is for a new entry, whose Load has already put the instance into that
// container; a second Add would list it twice.
void SharedUIEntry::AssignTo(const Ptr<SceneUI>& sceneUI, int priority, bool noAdd) {
    m_Priority = priority;
    const bool isMoving = CurrentAssignedScene != sceneUI;
    if (isMoving) {
        Unassign(CurrentAssignedScene, false);
        // The leaf has to leave the parking place before Add gives it a new parent.
        RemoveFromTemp();
    }
    Instance->SetPriority(priority);
    // Remembered for a later hand-back, in place of the 0 that AddUsing enters.
    if (const auto user = FindUser(sceneUI); user != UsingScenes.end())
        user->priority = priority;
    if (isMoving && !noAdd)
        sceneUI->Add(Instance);
    else
        sceneUI->VirtualNode()->Sort();
    CurrentAssignedScene = sceneUI;
}

void SharedUIEntry::Unassign(Ptr<SceneUI> sceneUI, bool keepVirtual) {
    if (!sceneUI || sceneUI != CurrentAssignedScene)
        return;
    // The parameter is a copy because callers pass CurrentAssignedScene itself, which is cleared
    // here.
    CurrentAssignedScene = nullptr;
    sceneUI->Remove(Instance, !keepVirtual);

    const Ptr<UIVirtualHierarchyObject>& leaf = Instance->VirtualNode();
    if (!leaf)
        return;
    const UIVirtualHierarchyNode& screen = *sceneUI->VirtualNode();
    // Decides on which side of the screen to park. With a screen at 100 whose remaining children
    // are at 0 and 10, the average is 5: a leaf at 20 goes to 103, and one at 5 goes to 97, as
    // equal does not count as on top.
    const bool wasOnTop = AveragePriority(screen.Children) < leaf->Priority();
    leaf->SetPriority(screen.Priority() + (wasOnTop ? PARKING_DISTANCE : -PARKING_DISTANCE));
    m_TmpRoot = screen.Root;
    m_TmpRoot->Add(leaf);
}

// A null m_TmpRoot means not parked. The assigned priority is restored because parking overwrote
// the leaf's.
void SharedUIEntry::RemoveFromTemp() {
    if (!m_TmpRoot)
        return;
    std::exchange(m_TmpRoot, nullptr)->Remove(Instance->VirtualNode());
    Instance->SetPriority(m_Priority);
}

void SharedUIEntry::AssignToLastScene() {
    if (UsingScenes.empty())
        return;
    // A copy, since AssignTo writes to the user list that it comes from.
    const User newest = UsingScenes.back();
    if (newest.sceneUI != CurrentAssignedScene)
        AssignTo(newest.sceneUI, newest.priority, false);
}

Ptr<UIInstance> SharedSceneUI::Assign(SharedUIType type, int priority, const Ptr<SceneUI>& sceneUI) {
    const Ptr<SharedUIEntry> existing = FindEntry(type);
    const Ptr<SharedUIEntry> entry = existing ? existing : CreateEntry(type, priority, sceneUI);
    entry->AssignTo(sceneUI, priority, !existing);
    return entry->Instance;
}

Ptr<SharedUIEntry> SharedSceneUI::CreateEntry(SharedUIType type, int priority, const Ptr<SceneUI>& sceneUI) {
    const std::string path = SharedUIExtensions::AssetName(type);
    // An open container has already run its OpenAll, so the layout must open by itself; otherwise
    // it waits for the screen's own open.
    const auto entry = Make<SharedUIEntry>(type, sceneUI->OpenCompleted() ? sceneUI->LoadAndOpen(path, priority)
                                                                          : sceneUI->Load(path, priority));
    entry->AddUseScene(sceneUI, priority);
    // The handler holds the entry weakly, or the entry's own instance would keep it alive.
    entry->Instance->onDispose.Add(
        this, [this, disposed = Weak<SharedUIEntry>(entry)] { std::erase(m_Entries, disposed.Pin()); });
    return m_Entries.emplace_back(entry);
}

std::vector<SharedUIType> SharedSceneUI::GetInstancedTypes() const {
    std::vector<SharedUIType> types;
    for (const Ptr<SharedUIEntry>& entry : m_Entries)
        types.push_back(entry->Type);
    return types;
}

Ptr<SharedUIEntry> SharedSceneUI::FindEntry(SharedUIType type) const {
    const auto found = std::ranges::find_if(m_Entries, [&](const auto& entry) { return entry->Type == type; });
    return found != m_Entries.end() ? *found : nullptr;
}

Ptr<UIInstance> SharedSceneUI::Find(SharedUIType type) const {
    const Ptr<SharedUIEntry> entry = FindEntry(type);
    return entry ? entry->Instance : nullptr;
}

bool SharedSceneUI::IsUnused(SharedUIType type) const {
    const Ptr<SharedUIEntry> entry = FindEntry(type);
    return !entry || !entry->IsReferencedByAnyScene();
}

// Registers the use without moving the layout, which stays with its holder until Assign or
// AssignToLastScene.
void SharedSceneUI::AddUsing(SharedUIType type, const Ptr<SceneUI>& sceneUI) {
    if (const Ptr<SharedUIEntry> entry = FindEntry(type))
        entry->AddUseScene(sceneUI, 0);
}

void SharedSceneUI::RemoveUsing(SharedUIType type, const Ptr<SceneUI>& sceneUI) {
    if (const Ptr<SharedUIEntry> entry = FindEntry(type))
        entry->RemoveUseScene(sceneUI);
}

void SharedSceneUI::Unassign(SharedUIType type, bool keepVirtual, const Ptr<SceneUI>& sceneUI) {
    if (const Ptr<SharedUIEntry> entry = FindEntry(type))
        entry->Unassign(sceneUI, keepVirtual);
}

void SharedSceneUI::AssignToLastScene(SharedUIType type) {
    if (const Ptr<SharedUIEntry> entry = FindEntry(type))
        entry->AssignToLastScene();
}

void SharedSceneUI::DestroyUnusedUI(const Handle<Component>& host) {
    // Walks a copy, because disposing an instance erases its entry from m_Entries.
    for (const Ptr<SharedUIEntry>& entry : std::vector(m_Entries)) {
        if (entry->IsReferencedByAnyScene())
            continue;
        // Takes the layout out of its last holder, so that closing that container no longer
        // touches it.
        entry->Unassign(entry->CurrentAssignedScene, false);
        host->StartRoutine(CloseWhereParked(entry));
        entry->Instance->Dispose();
    }
}

} // namespace Velk
