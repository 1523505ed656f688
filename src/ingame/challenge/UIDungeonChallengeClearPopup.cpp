/*
 * Builds a compact map of one room and then plays the clear performance over it. Setup clears the
 * previous icons and queues the room's gates; DoAllDirection starts a routine that shows the
 * popup, empties that queue gate by gate and closes again. A second performance therefore needs a
 * new Setup to have gates to open. IsMapInitialized guards this order: it is raised at the end of
 * MapSetup and dropped by Dispose, and DoAllDirection does nothing while it is false.
 */
#include "ingame/challenge/UIDungeonChallengeClearPopup.h"

#include "actors/character/CharacterManager.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/sceneui/windows/LayeredUIController.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/maps/MapModel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "ingame/challenge/DungeonChallengeClearParameters.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/dungeon/DungeonGateConnection.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/dungeon/DungeonParts.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/map/minimap/CompactMiniMap.h"
#include "ingame/map/minimap/MiniMapWindow.h"
#include "ingame/map/minimap/UIMapIcon.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "outgame/settings/IngameSaveData.h"
#include "presentation/effects/ui/UIEffectController.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {

namespace {

Handle<DungeonController> Dungeon() {
    return MapManager::IsValid() ? MapManager::I()->GetDungeonController() : nullptr;
}

Handle<UIMiniMap> MainMiniMap() {
    return InGameManager::IsValid() && InGameManager::I()->UI() ? InGameManager::I()->UI()->MiniMap() : nullptr;
}

} // namespace

VELK_REGISTER(UIDungeonChallengeClearPopup) {
    VELK_FIELDS(m_CompactMap, m_MapWindow, m_CanvasGroup, m_PopupAnimation, m_UnlockEffect, m_FrameNormal,
                m_FrameBonusChallenge);
}

// An icon without an observer reads as closed and not unlocked, so Perform passes over it and
// leaves its map icon alone.
bool UIDungeonChallengeClearPopup::GateIcon::IsClose() const {
    return !m_Observer || m_Observer->IsClose();
}

bool UIDungeonChallengeClearPopup::GateIcon::IsUnlocked() const {
    return m_Observer && m_Observer->IsUnlocked();
}

MapIconType UIDungeonChallengeClearPopup::GateIcon::OpenIcon() const {
    return m_Observer ? m_Observer->OpenIcon() : MapIconType::GimmickOpenDoor;
}

void UIDungeonChallengeClearPopup::Setup(const DungeonChallengeClearSetupParameter& parameter) {
    m_CurrentPartAreaId = parameter.PartAreaId;
    // The old entries must go first: MapSetup only appends to the queue, so gates of the last room
    // would otherwise be opened again.
    RemoveAllIcon();
    if (m_CompactMap)
        m_CompactMap->Show();
    const auto map = Make<MapModel>();
    if (MapManager::IsValid()) {
        map->MapId = MapManager::I()->MapId();
        map->Name = MapManager::I()->MapName();
        map->Type = MapManager::I()->GetMapType();
    }
    const auto info = Make<MapGenerateInfoModel>();
    info->Map = map;
    MapSetup(info, parameter.PartAreaId);
}

void UIDungeonChallengeClearPopup::RemoveAllIcon() {
    // The exchange empties the member before the call, so the action runs at most once however
    // often the icons are removed.
    if (const Action<> unregister = std::exchange(m_UnResisterObserver, {}))
        unregister();
    if (m_CompactMap)
        m_CompactMap->RemoveAllMapIcon();
    m_OpenReserveMapIconQueue.clear();
}

// Looks the room up by m_CurrentPartAreaId on each call, so that id has to be set first; without a
// dungeon, area or part the origin is returned.
Vector3 UIDungeonChallengeClearPopup::PartPosition() const {
    const Handle<DungeonController> dungeon = Dungeon();
    const Ptr<DungeonPartArea> area = dungeon ? dungeon->FindPartArea(m_CurrentPartAreaId) : nullptr;
    return area && area->Part() ? area->Part()->GetTransform()->Position() : Vector3::Zero();
}

void UIDungeonChallengeClearPopup::MapSetup(const Ptr<MapGenerateInfoModel>& info, int32_t partAreaId) {
    IsMapInitialized = false;
    m_CurrentPartAreaId = partAreaId;
    const Ptr<PlayerUnitSet> party = CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
    if (m_CompactMap)
        m_CompactMap->Initialize(party, PartPosition(), info ? info->Map : nullptr);
    if (const Handle<DungeonController> dungeon = Dungeon())
        for (const Ptr<ReadOnlyDungeonGateConnectionObserver>& gate : dungeon->GetAreaGateConnections(partAreaId)) {
            if (!gate)
                continue;
            const Ptr<MapIconInfo> icon =
                m_CompactMap ? m_CompactMap->AddStaticIcon("", gate->LockIcon(), gate->IconShowPosition(), true)
                             : nullptr;
            // The gate is queued even when no icon could be made; UnLockDirection then returns
            // without changing the map.
            m_OpenReserveMapIconQueue.push_back({gate, icon});
        }
    IsMapInitialized = true;
}

void UIDungeonChallengeClearPopup::DoAllDirection(const Ptr<DungeonChallengeClearPlayParameter>& parameter) {
    if (!IsMapInitialized || !parameter)
        return;
    const std::string showClip = parameter->isBonusChallenge ? SHOW_CHALLENGE_ANIMATION : SHOW_ANNIHILATION_ANIMATION;
    if (const Handle<UIMiniMap> miniMap = MainMiniMap())
        miniMap->Hide();
    // Both callbacks are copied out of the parameter, so the running routine does not depend on
    // what happens to it afterwards.
    const Action<> onStartClose = parameter->OnStartClose;
    const Action<> onComplete = parameter->OnComplete;
    // The mini map hidden above comes back only at the end of Perform, after the hide clip and
    // just before the caller's own completion callback.
    StartRoutine(Perform(showClip, onStartClose, {this, [onComplete] {
                                                      if (const Handle<UIMiniMap> miniMap = MainMiniMap())
                                                          miniMap->Show();
                                                      onComplete();
                                                  }}));
}

// The name is taken by value because the coroutine outlives the call expression; a reference could
// dangle after the first wait. Without an animation controller onStarted is still called.
Routine UIDungeonChallengeClearPopup::PlayClip(std::string name, Action<> onStarted) {
    const RoutineHandle playing = m_PopupAnimation ? m_PopupAnimation->Play(name) : RoutineHandle();
    onStarted();
    while (playing.IsRunning())
        co_await NextFrame();
}

Routine UIDungeonChallengeClearPopup::Perform(std::string showClip, Action<> onStartClose, Action<> onComplete) {
    const Ptr<InGamePopupUIController> popups =
        InGameManager::IsValid() && InGameManager::I()->UI() ? InGameManager::I()->UI()->PopupUIController() : nullptr;
    if (popups && popups->LeftTopLayered) {
        m_Layeredhandler = popups->LeftTopLayered->CreateHandler(0, {}, {});
        m_Layeredhandler->Activate();
    }
    if (m_MapWindow) {
        const bool rotate = IngameSaveData::RotateMinimapEnabled();
        m_MapWindow->SetRotateMiniMap(rotate, false);
        // With rotation enabled the window is updated once for the room's position rather than for
        // a moving player.
        if (rotate)
            m_MapWindow->UpdateMapWindow(PartPosition(), true);
    }
    ForceShow();
    co_await PlayClip(showClip, {});
    co_await WaitSeconds(STEP_WAIT);
    while (!m_OpenReserveMapIconQueue.empty()) {
        // The entry is copied because pop_front destroys the element that front() refers to. Gates
        // still closed are dropped from the queue too, and keep their lock icon.
        const GateIcon gate = m_OpenReserveMapIconQueue.front();
        m_OpenReserveMapIconQueue.pop_front();
        if (!gate.IsClose())
            UnLockDirection(gate);
    }
    // The loop above has no wait, so all open gates change within one frame and a single sound
    // stands for them. It also plays when no gate was open.
    SoundManager::PlaySEforUX(UNLOCK_SE);
    co_await WaitSeconds(STEP_WAIT);
    // PlayClip calls onStartClose as soon as the hide clip has started, while onComplete waits for
    // its end. The two waits add 0.7 + 0.7 = 1.4 seconds to the length of both clips.
    co_await PlayClip(HIDE_ANIMATION, onStartClose);
    onComplete();
    ReleaseLayeredHandler();
}

// The effect and the icon change are independent: a missing effect or widget skips only the
// effect, while a missing icon or map ends the method.
void UIDungeonChallengeClearPopup::UnLockDirection(const GateIcon& gate) {
    if (m_UnlockEffect && m_CompactMap && gate.IconInfo)
        if (const Handle<CompactMiniMapIconController> icons =
                m_CompactMap->GetSceneObject()->GetComponentInChildren<CompactMiniMapIconController>()) {
            for (const Handle<UIMiniMapIcon>& widget : icons->Icons())
                if (widget && widget->MapIconInfo() == gate.IconInfo) {
                    const Vector3 at = widget->GetTransform()->Position();
                    // Only x and y follow the widget; the depth is fixed at EFFECT_Z.
                    m_UnlockEffect->GetTransform()->SetPosition({at.x, at.y, EFFECT_Z});
                    m_UnlockEffect->Play();
                    break;
                }
        }
    if (!gate.IconInfo || !m_CompactMap)
        return;
    // An unlocked gate loses its icon altogether; one that is open without being unlocked gets its
    // open icon instead.
    if (gate.IsUnlocked())
        gate.IconInfo->Clear();
    else
        m_CompactMap->ChangeMapIcon(gate.IconInfo, gate.OpenIcon());
}

void UIDungeonChallengeClearPopup::Dispose() {
    RemoveAllIcon();
    IsMapInitialized = false;
    if (m_CompactMap)
        m_CompactMap->Hide();
}

void UIDungeonChallengeClearPopup::ForceHide() {
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(0);
}

void UIDungeonChallengeClearPopup::ForceShow() {
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(1);
}

void UIDungeonChallengeClearPopup::ReleaseLayeredHandler() {
    // Taking the handler out first makes a second call do nothing, which matters because both the
    // end of Perform and the destruction call this.
    if (const Ptr<LayeredUIHandler> handler = std::exchange(m_Layeredhandler, nullptr)) {
        handler->Deactivate();
        handler->Dispose();
    }
}

void UIDungeonChallengeClearPopup::WhenDestroyed() {
    // Covers a popup destroyed in the middle of its performance, when Perform never reaches its
    // own release.
    ReleaseLayeredHandler();
    UIWindowBase::WhenDestroyed();
}

} // namespace Velk
