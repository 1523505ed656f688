/*
 * Keeps the open mission HUDs of a map in line with the mission kinds registered for it. Reset
 * compares the kinds with what the controller holds, and opens or closes the difference. Open
 * loads a layout and, in its set-up callback, registers the HUD with the controller and then gives
 * it a handler on the header layer through Attach.
 */
#include "ingame/challenge/DungeonMissionHud.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/LayeredUIController.h"
#include "ingame/challenge/UIDungeonMissionBase.h"
#include "ingame/challenge/UIDungeonMissionController.h"

namespace Velk {

namespace DungeonMissionHud {

namespace {

// The index is the mission kind, and Reset casts it to UIDungeonMissionBase::Type, so the order
// here must match that enum. The array's size also sets how far Reset loops.
constexpr const char* LAYOUTS[] = {"New/InGameMain/Dungeon/UIDungeonMissionAnnihilation",
                                   "New/InGameMain/Dungeon/UIDungeonMissionChallenge",
                                   "New/InGameMain/Dungeon/UIDungeonMissionEventChallenge"};
constexpr int MISSION_TYPE_COUNT = static_cast<int>(std::size(LAYOUTS));

/// A handler on the header layer that is active while the HUD shows, and goes with the HUD's instance.
void Attach(const Ptr<UIInstance>& instance, const Ptr<LayeredUIController>& header,
            const Handle<UIDungeonMissionBase>& hud) {
    if (!header)
        return;
    const Ptr<LayeredUIHandler> handler = header->CreateHandler(HEADER_PRIORITY, {}, {});
    hud->onShow.Add(handler, [handler] { handler->Activate(); });
    hud->onClose.Add(handler, [handler] { handler->Deactivate(); });
    // The callback is stored in the instance's own event, so it holds the instance weakly; a
    // strong pointer would keep the instance alive through itself. Deactivating here as well
    // covers a HUD that is disposed of while it still shows.
    instance->onDispose.Add(handler, [handler, weakInstance = Weak<UIInstance>(instance)] {
        if (const Ptr<UIInstance> owner = weakInstance.Pin())
            owner->onDispose.RemoveAll(handler);
        handler->Deactivate();
        handler->Dispose();
    });
}

void Open(SceneUI& ui, const Ptr<LayeredUIController>& header, const Ptr<UIDungeonMissionController>& owner,
          int missionType) {
    const Ptr<UIInstance> instance = ui.LoadAndOpen(LAYOUTS[missionType], LAYOUT_PRIORITY);
    if (!instance)
        return;
    instance->Setup<UIDungeonMissionBase>(
        {owner, [owner, header, weakInstance = Weak<UIInstance>(instance)](const Handle<UIDungeonMissionBase>& hud) {
             // Pinned again because the callback may run after the instance has gone, in which
             // case there is nothing to register.
             const Ptr<UIInstance> loaded = weakInstance.Pin();
             if (!hud || !loaded)
                 return;
             owner->RegisterMissionUI(hud, loaded);
             Attach(loaded, header, hud);
         }});
}

} // namespace

const char* LayoutOf(int missionType) {
    return missionType >= 0 && missionType < MISSION_TYPE_COUNT ? LAYOUTS[missionType] : "";
}

void Reset(SceneUI& ui, const Ptr<LayeredUIController>& header, const Ptr<UIDungeonMissionController>& controller,
           const std::set<int32_t>& registeredTypes) {
    if (!controller)
        return;
    for (int missionType = 0; missionType < MISSION_TYPE_COUNT; ++missionType) {
        const auto type = static_cast<UIDungeonMissionBase::Type>(missionType);
        // With kinds 0 and 2 registered and a controller that holds 1 and 2, kind 0 is opened, 1
        // is taken out and closed, and 2 is left running untouched.
        if (registeredTypes.contains(missionType)) {
            if (!controller->ContainsMissionType(type))
                Open(ui, header, controller, missionType);
        } else if (const auto removed = controller->RemoveMissionUIInstance(type)) {
            if (removed->uiInstance)
                ui.Close(removed->uiInstance);
        }
    }
}

} // namespace DungeonMissionHud

} // namespace Velk
