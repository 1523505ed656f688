#pragma once

#include "app/input/sticks/UIVirtualStickCustomizeController.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "text/TextIds.h"

namespace Velk {

struct VirtualStickCustomizeSceneParam final : Object {
    /// After a confirmed OK has written the store.
    Action<> OnUpdateData;
    Action<> OnComplete;
};

/// The screen on which the player moves and resizes the movement stick. Only a confirmed OK writes the store.
class VirtualStickCustomizeScene : public UIScene<VirtualStickCustomizeSceneParam>, public IRequireSharedSceneUI {
public:
    using SceneParam = VirtualStickCustomizeSceneParam;

    static const char* VirtualStickSaveDataKey() { return UIInputVirtualStick::VirtualStickSaveDataKey(); }
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UICommonBlurBg; }
    bool EnableMultiTouch() const override { return true; }

private:
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override { Param()->OnComplete(); }
    void SetupController(const Handle<UIVirtualStickCustomizeController>& controller);

    void OnUpdateRect(const Handle<RectTransform>& rect);
    void OnChangePosition(const Vector3& position);
    void OnChangeScale(float scale);

    void OnOk();
    void OnCancel();
    void OnReset();
    bool TakesButtons() const { return !m_IsBusy && IsActive(); }
    bool DiffersFromStore() const { return m_IsChanged || (m_IsReseted && m_HasSaveData); }
    void Confirm(TextIdSystem message, const Action<>& onYes);
    void Commit();
    void Save();
    void ResetEditData();

    Handle<UIVirtualStickCustomizeController> m_Controller;
    /// Always what the screen shows.
    UIInputVirtualStick::VirtualStickSettingData m_VirtualStickPositionData;
    /// Since the opening or the last reset.
    bool m_IsChanged = false;
    /// A reset was confirmed, and nothing changed since.
    bool m_IsReseted = false;
    bool m_HasSaveData = false;
    /// A confirmation is open.
    bool m_IsBusy = false;
};

} // namespace Velk
