#pragma once

namespace Velk {

class InGamePopupUIController;
class UIItemGetLogContainer;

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

private:
    Ptr<InGamePopupUIController> m_PopupUIController;
    Handle<UIItemGetLogContainer> m_ItemGetLog;
};

} // namespace Velk
