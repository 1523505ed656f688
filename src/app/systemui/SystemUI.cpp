/*
 * Manages the UI instances of one layer from loading to disposal. Load registers an instance and
 * starts loading it; the open routines wait for that, restore the drawing order and open it. Show,
 * Hide and Close each start a routine on the instance. The list m_UIInstances serves Reorder, and
 * an instance leaves it as soon as its closing begins.
 */
#include "app/systemui/SystemUI.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstanceKinds.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Velk {

VELK_REGISTER(SystemUI) {
    VELK_FIELDS(m_Canvas);
}

Ptr<UIInstance> SystemUI::Load(const std::string& uiName, bool isABLoad, Priority priority) {
    const Ptr<UIInstance> instance = MakeUIInstance(uiName, isABLoad, SceneUI::DefaultTransition());
    instance->SetPriority(static_cast<int>(priority));
    m_UIInstances.push_back(instance);
    StartRoutine(LoadRoutine(instance));
    return instance;
}

// The routine takes the pointer by value, so the instance stays alive while the load is awaited.
Routine SystemUI::LoadRoutine(Ptr<UIInstance> instance) {
    co_await instance->Load(GetTransform());
    // Here the layer's canvas and the order of the holders decide what draws on top.
    if (instance->ControlCanvas())
        instance->ControlCanvas()->SetOverrideSorting(false);
}

Ptr<UIInstance> SystemUI::LoadAndOpen(const std::string& uiName, Priority priority) {
    const Ptr<UIInstance> instance = Load(uiName, priority);
    StartRoutine(OpenWhenLoaded(instance, true));
    return instance;
}

Ptr<UIInstance> SystemUI::LoadAndHide(const std::string& uiName, Priority priority, bool deactivate) {
    const Ptr<UIInstance> instance = Load(uiName, priority);
    StartRoutine(OpenThenHide(instance, deactivate));
    return instance;
}

Routine SystemUI::OpenWhenLoaded(Ptr<UIInstance> instance, bool visible) {
    co_await instance->WaitForLoad();
    // The wait also ends when loading has failed, and then there is nothing to order or open.
    if (!instance->IsLoaded())
        co_return;
    Reorder();
    // Set before opening, so that LoadAndHide can run the whole opening unseen.
    instance->SetVisible(visible);
    co_await instance->Open();
}

Routine SystemUI::OpenThenHide(Ptr<UIInstance> instance, bool deactivate) {
    co_await OpenWhenLoaded(instance, false);
    co_await HideRoutine(instance, deactivate);
}

RoutineHandle SystemUI::Show(Ptr<UIInstance> instance, bool activateSceneObject) {
    instance->SetVisible(true);
    return StartRoutine(instance->ActivateAndShow(activateSceneObject));
}

RoutineHandle SystemUI::Hide(Ptr<UIInstance> instance, bool deactivateSceneObject) {
    return StartRoutine(HideRoutine(std::move(instance), deactivateSceneObject));
}

Routine SystemUI::HideRoutine(Ptr<UIInstance> instance, bool deactivateSceneObject) {
    co_await instance->Hide();
    // Only after the hide has finished, or its transition would not be seen.
    instance->SetVisible(false);
    if (deactivateSceneObject)
        instance->SetActive(false);
}

RoutineHandle SystemUI::Close(Ptr<UIInstance> instance) {
    return StartRoutine(CloseRoutine(std::move(instance)));
}

Routine SystemUI::CloseRoutine(Ptr<UIInstance> instance) {
    // Taken off the list first, so a Reorder during the closing no longer moves it. The parameter
    // keeps the instance alive until Dispose.
    std::erase(m_UIInstances, instance);
    co_await instance->Close();
    instance->Dispose();
}

void SystemUI::SetRenderCamera(const Handle<Camera>& camera) {
    m_Canvas->SetWorldCamera(camera);
}

void SystemUI::Reorder() {
    // Stable, so instances of equal priority keep the order in which they were loaded: priorities
    // 10, 30, 10 become 10, 10, 30.
    std::ranges::stable_sort(m_UIInstances, {}, [](const auto& instance) { return instance->Priority(); });
    for (const Ptr<UIInstance>& instance : m_UIInstances) {
        // Moving each holder to the end in ascending order leaves the highest priority last, and
        // so on top. An instance without a holder is skipped.
        if (const Handle<CanvasGroup>& holder = instance->GetCanvasGroup())
            holder->GetTransform()->SetAsLastSibling();
    }
}

} // namespace Velk
