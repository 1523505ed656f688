#pragma once

namespace Velk {

class InGamePopupUIController;
class MapAnimationTransitionInfo;
class UIDungeonMissionController;
class UIEnemyAlert;
class UIItemGetLogContainer;
class UILockOnTarget;
class UIMiniMap;
class UIMultiLockonMarker;
class UIPlayerTarget;
class UIStatusWindowManager;

/// Where in-game code finds the HUD that the in-game scene has loaded, and the popup controller. The HUD references
/// are empty until their layouts have loaded.
class InGameUI final : public Object {
public:
    InGameUI();

    /// Ends at once; the initialise state waits for it.
    Routine Initialize();
    /// Hides the scene's HUD, or shows it (at once, or animated).
    void Hide();
    void Show(bool immediately = false);

    const Ptr<InGamePopupUIController>& PopupUIController() const { return m_PopupUIController; }

    /// Runs the dungeon mission HUDs; made with this object.
    const Ptr<UIDungeonMissionController>& DungeonMissionUIController() const { return m_DungeonMissionUIController; }

    const Handle<UIItemGetLogContainer>& ItemGetLog() const { return m_ItemGetLog; }
    void SetItemGetLog(Handle<UIItemGetLogContainer> log);
    /// The mini-map of the HUD; its button opens the pause menu.
    Handle<UIMiniMap> MiniMap() const;
    /// The lock-on panel, set at every unit change once its layout has loaded.
    const Handle<UILockOnTarget>& LockOnTarget() const { return m_LockOnTarget; }
    void SetLockOnTarget(Handle<UILockOnTarget> lockOn) { m_LockOnTarget = std::move(lockOn); }
    /// The multi-lock-on marker of the HUD; empty until its layout has loaded.
    const Handle<UIMultiLockonMarker>& MultiLockonMarker() const { return m_MultiLockonMarker; }
    void SetMultiLockonMarker(Handle<UIMultiLockonMarker> marker) { m_MultiLockonMarker = std::move(marker); }
    /// The ring under the player's target, once its layout has loaded.
    const Handle<UIPlayerTarget>& PlayerTarget() const { return m_PlayerTarget; }
    void SetPlayerTarget(Handle<UIPlayerTarget> target) { m_PlayerTarget = std::move(target); }
    /// The off-screen alert markers, once their layout has loaded.
    const Handle<UIEnemyAlert>& EnemyAlert() const { return m_EnemyAlert; }
    void SetEnemyAlert(Handle<UIEnemyAlert> alert) { m_EnemyAlert = std::move(alert); }
    /// The layer of status windows over the characters, once its layout has loaded and it is initialised.
    const Handle<UIStatusWindowManager>& StatusWindowManager() const { return m_StatusWindowManager; }
    void SetStatusWindowManager(Handle<UIStatusWindowManager> windows) { m_StatusWindowManager = std::move(windows); }
    /// The mini-map exists and is enabled.
    bool IsMiniMapEnabled() const;

    /// Starts a map animation transition: the in-game scene pushes its screen with the stored info.
    void StartMapAnimationTransition();
    bool HasMapAnimationTransition() const { return static_cast<bool>(m_MapAnimationTransitionInfo); }
    /// Closes the stored transition's screen and forgets it.
    void EndMapAnimationTransition();

private:
    Ptr<InGamePopupUIController> m_PopupUIController;
    Ptr<UIDungeonMissionController> m_DungeonMissionUIController;
    Handle<UILockOnTarget> m_LockOnTarget;
    Handle<UIMultiLockonMarker> m_MultiLockonMarker;
    Handle<UIItemGetLogContainer> m_ItemGetLog;
    Handle<UIEnemyAlert> m_EnemyAlert;
    Handle<UIPlayerTarget> m_PlayerTarget;
    Handle<UIStatusWindowManager> m_StatusWindowManager;
    Ptr<MapAnimationTransitionInfo> m_MapAnimationTransitionInfo;
};

} // namespace Velk
