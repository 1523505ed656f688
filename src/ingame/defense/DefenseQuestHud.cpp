/*
 * Opens the defence HUD's layout and ties its lifetime to the controller and the header layer.
 * Open stores the UI instance in the controller first and finishes the wiring in the set-up
 * callback; Close detaches both references and hands the instance to the caller, who has to
 * dispose of it.
 */
#include "ingame/defense/DefenseQuestHud.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/LayeredUIController.h"
#include "ingame/defense/DefenseQuestController.h"
#include "ingame/defense/UIDefenseQuest.h"

namespace Velk {

namespace DefenseQuestHud {

namespace {

void Attach(const Ptr<UIInstance>& instance, const Ptr<LayeredUIController>& header,
            const Handle<UIDefenseQuest>& hud) {
    if (!header)
        return;
    const Ptr<LayeredUIHandler> handler =
        header->CreateHandler(HEADER_PRIORITY, {hud, [hud] { hud->ShowUI(); }}, {hud, [hud] { hud->HideUI(); }});
    handler->Activate();
    // The listener holds the instance weakly, since a strong reference stored in the instance's
    // own action would keep it alive. The handler doubles as the key under which the listener is
    // removed.
    instance->onDispose.Add(handler, [handler, weakInstance = Weak<UIInstance>(instance)] {
        if (const Ptr<UIInstance> owner = weakInstance.Pin())
            owner->onDispose.RemoveAll(handler);
        handler->Deactivate();
        handler->Dispose();
    });
}

} // namespace

void Open(SceneUI& ui, const Ptr<LayeredUIController>& header, const Ptr<DefenseQuestController>& controller) {
    if (!controller)
        return;
    const Ptr<UIInstance> instance = ui.LoadAndOpen(UIDefenseQuest::LAYOUT, LAYOUT_PRIORITY);
    if (!instance)
        return;
    // Must precede Setup, whose callback compares the controller's instance with its own.
    controller->SetUIInstance(instance);
    instance->Setup<UIDefenseQuest>({controller, [controller, header, weakInstance = Weak<UIInstance>(instance)](
                                                     const Handle<UIDefenseQuest>& hud) {
                                         const Ptr<UIInstance> owner = weakInstance.Pin();
                                         // Drops a late callback: if Close ran or another HUD was
                                         // opened meanwhile, the controller no longer holds this
                                         // instance.
                                         if (!hud || !owner || controller->GetUIInstance() != owner)
                                             return;
                                         controller->SetUIDefenseQuest(hud);
                                         hud->Setup(controller);
                                         Attach(owner, header, hud);
                                     }});
}

Ptr<UIInstance> Close(DefenseQuestController& controller) {
    Ptr<UIInstance> instance = controller.GetUIInstance();
    if (!instance)
        return nullptr;
    controller.SetUIDefenseQuest(nullptr);
    controller.SetUIInstance(nullptr);
    return instance;
}

} // namespace DefenseQuestHud

} // namespace Velk
