#pragma once

namespace Velk {

class InGamePopupUIController;
class MapAnimationTransitionInfo;
class UIItemGetLogContainer;
class UIMiniMap;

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

    const Handle<UIItemGetLogContainer>& ItemGetLog() const { return m_ItemGetLog; }
    void SetItemGetLog(Handle<UIItemGetLogContainer> log);
    /// The mini-map of the HUD; its button opens the pause menu.
    const Handle<UIMiniMap>& MiniMap() const { return m_MiniMap; }
    void SetMiniMap(Handle<UIMiniMap> miniMap);
    /// The mini-map exists and is enabled.
    bool IsMiniMapEnabled() const;

    /// Starts a map animation transition: the in-game scene pushes its screen with the stored info.
    void StartMapAnimationTransition();
    bool HasMapAnimationTransition() const { return static_cast<bool>(m_MapAnimationTransitionInfo); }
    /// Closes the stored transition's screen and forgets it.
    void EndMapAnimationTransition();

private:
    Ptr<InGamePopupUIController> m_PopupUIController;
    Handle<UIItemGetLogContainer> m_ItemGetLog;
    Handle<UIMiniMap> m_MiniMap;
    Ptr<MapAnimationTransitionInfo> m_MapAnimationTransitionInfo;
};

} // namespace Velk
