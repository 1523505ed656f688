#pragma once

#include "app/sceneui/UIWindowBase.h"

namespace Velk {

class FreeWalkBoostController;
class UIRemainTime;

/// The time left of the free-walk boost: first its whole length, then counting down to its end, where the
/// controller closes it.
class UIFreeWalkBoost : public UIWindowBase {
public:
    void Setup(const Ptr<FreeWalkBoostController>& controller);
    void ShowUI();
    void HideUI();
    Routine Deinit() override;

private:
    VELK_REFLECT(UIFreeWalkBoost);

    Handle<SceneObject> m_RootSceneObject;
    Handle<UIRemainTime> m_RemainTime;
    Ptr<FreeWalkBoostController> m_FreeWalkBoostController;
};

} // namespace Velk
