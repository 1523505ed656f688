#pragma once

#include "app/sceneui/UIInstance.h"

namespace Engine {
class Camera;
}

namespace Velk {

/// The layer of the layouts that belong to no screen. They stay until they are closed.
class SystemUI : public Component, public UIInstanceContainer {
public:
    /// Greater is drawn on top.
    enum class Priority {
        UIFade = 0,
        MapAnimationTransition = 1,
        CommonDialog = 2,
        UINotification = 3
    };

    /// These give the instance while it is still loading; from the built-in resources unless `isABLoad` is set.
    Ptr<UIInstance> Load(const std::string& uiName, Priority priority) { return Load(uiName, false, priority); }
    Ptr<UIInstance> Load(const std::string& uiName, bool isABLoad, Priority priority);
    Ptr<UIInstance> LoadAndOpen(const std::string& uiName, Priority priority);
    /// Opens it unseen, then hides it.
    Ptr<UIInstance> LoadAndHide(const std::string& uiName, Priority priority, bool deactivate);

    RoutineHandle Show(Ptr<UIInstance> instance, bool activateSceneObject);
    RoutineHandle Hide(Ptr<UIInstance> instance, bool deactivateSceneObject);
    RoutineHandle Close(Ptr<UIInstance> instance);
    void SetRenderCamera(const Handle<Camera>& camera);

private:
    VELK_REFLECT(SystemUI);

    Routine LoadRoutine(Ptr<UIInstance> instance);
    Routine OpenWhenLoaded(Ptr<UIInstance> instance, bool visible);
    Routine OpenThenHide(Ptr<UIInstance> instance, bool deactivate);
    Routine HideRoutine(Ptr<UIInstance> instance, bool deactivateSceneObject);
    Routine CloseRoutine(Ptr<UIInstance> instance);
    void Reorder();

    Handle<Canvas> m_Canvas;
};

} // namespace Velk
