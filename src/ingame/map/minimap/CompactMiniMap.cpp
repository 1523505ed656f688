/*
 * Draws a small map around a point chosen by the caller, with picture data and an icon list of its
 * own. Icons exist twice: as MapIconInfo data in the list and as pooled widgets on screen, tied
 * together by the info's draw flag. UpdateIconData hands widgets to visible icons without one,
 * while OnUpdate takes them back from icons that have become invisible. The window must be
 * created, then initialized, before UpdateStep does any work.
 */
#include "ingame/map/minimap/CompactMiniMap.h"

#include "data/maps/MapModel.h"
#include "engine/scene/Instantiate.h"
#include "ingame/map/minimap/MiniMapIconController.h"
#include "ingame/map/minimap/MiniMapIconData.h"
#include "ingame/map/minimap/MiniMapImages.h"
#include "ingame/map/minimap/MiniMapSetting.h"
#include "ingame/map/minimap/MiniMapWindow.h"
#include "ingame/map/minimap/UIMapIcon.h"

namespace Velk {

VELK_REGISTER(CompactMiniMapIconController) {
    VELK_FIELDS(m_MapIconPrefab);
}

VELK_REGISTER(UICompactMiniMap) {
    VELK_FIELDS(m_MapImageController, m_CompactMapIconController);
}

Handle<UIMiniMapIcon> CompactMiniMapIconController::AddIcon() {
    return MiniMapIconController::AddToPool(m_MapIconPrefab, GetTransform(), m_UIMapIconList);
}

void CompactMiniMapIconController::Initialize() {
    for (int count = 0; count < DEFAULT_ICON_COUNT; ++count)
        AddIcon();
    m_IconParents = MiniMapIconController::CreateDrawGroups(GetTransform());
    m_HasPool = true;
}

// The pool is built on the first call and kept. Later calls just swap the list, so widgets still
// showing old icons stay until they are removed.
void CompactMiniMapIconController::Setup(const Ptr<MiniMapIconData>& iconData) {
    m_IconData = iconData;
    if (!m_HasPool)
        Initialize();
}

void CompactMiniMapIconController::UpdateIconData() {
    if (!m_IconData)
        return;
    const auto& infos = m_IconData->MapIconInfoList();
    // Counts down with an unsigned index: three icons are visited as 2, 1, 0, and an empty list
    // ends at the first test without wrapping. Icons whose draw flag is set are passed over, so
    // repeated calls do not give them a second widget.
    for (std::size_t index = infos.size(); index-- > 0;) {
        if (!infos[index]->IsDrawOnMiniMap() && infos[index]->IsVisible())
            CreateMapIcon(infos[index]);
    }
}

// Takes an idle widget first and grows the pool when there is none, so DEFAULT_ICON_COUNT is a
// starting size and not a limit: an eleventh icon gets a new widget.
void CompactMiniMapIconController::CreateMapIcon(const Ptr<MapIconInfo>& mapIcon) {
    Handle<UIMiniMapIcon> icon = MiniMapIconController::FirstIdle(m_UIMapIconList);
    if (!icon)
        icon = AddIcon();
    if (icon)
        MiniMapIconController::ShowIcon(icon, mapIcon, *GetTransform(), m_IconParents);
}

void CompactMiniMapIconController::RemoveMapIcon(std::size_t index, bool force) {
    if (index >= m_UIMapIconList.size() || !m_UIMapIconList[index])
        return;
    m_UIMapIconList[index]->SetEnableIcon(false, force);
    // Clearing the flag is what lets UpdateIconData pick the icon again. Without it the icon would
    // count as drawn while having no widget.
    if (m_UIMapIconList[index]->MapIconInfo())
        m_UIMapIconList[index]->MapIconInfo()->SetIsDrawOnMiniMap(false);
}

void CompactMiniMapIconController::RemoveAllMapIcon() {
    if (!m_HasPool)
        return;
    for (std::size_t index = m_UIMapIconList.size(); index-- > 0;) {
        if (m_UIMapIconList[index] && m_UIMapIconList[index]->EnableIcon())
            RemoveMapIcon(index, true);
    }
}

// Works one way: it releases widgets but assigns none. An icon that turns visible again waits for
// the next UpdateIconData.
void CompactMiniMapIconController::OnUpdate() {
    for (std::size_t index = m_UIMapIconList.size(); index-- > 0;) {
        const Handle<UIMiniMapIcon>& icon = m_UIMapIconList[index];
        if (icon && icon->MapIconInfo() && icon->MapIconInfo()->IsDrawOnMiniMap() && !icon->MapIconInfo()->IsVisible())
            RemoveMapIcon(index, true);
    }
}

void CompactMiniMapIconController::UpdateIconPosition(Vector2) {
    const float angle = GetTransform()->Rotation().z;
    // Icons that do not rotate are set upright again just on frames where the map's own angle has
    // changed, while rotating ones take their angle every time. Positions are rewritten for
    // dynamic icons alone; the others keep the place they were given.
    const bool turned = angle != m_PrevAngle;
    m_PrevAngle = angle;
    for (const Handle<UIMiniMapIcon>& icon : m_UIMapIconList) {
        if (!icon || !icon->EnableIcon() || !icon->MapIconInfo())
            continue;
        const Ptr<MapIconInfo>& info = icon->MapIconInfo();
        if (info->IsDynamic)
            icon->ForceSetPosition({info->CurrentDrawPosition().x, info->CurrentDrawPosition().y, 0});
        if (info->IsRotate)
            icon->ForceSetRotation(info->CurrentIconAngle);
        else if (turned)
            icon->ForceSetRotationIdentity();
    }
}

// With a widget on screen the change goes through the widget. Without one the type is stored in
// the info, ready for the widget it gets later.
void CompactMiniMapIconController::ChangeMapIcon(const Ptr<MapIconInfo>& iconInfo, MapIconType iconType) {
    for (std::size_t index = m_UIMapIconList.size(); index-- > 0;) {
        if (m_UIMapIconList[index] && m_UIMapIconList[index]->MapIconInfo() == iconInfo) {
            m_UIMapIconList[index]->ChangeMapIcon(iconType);
            return;
        }
    }
    if (iconInfo)
        iconInfo->IconType = iconType;
}

// Both data objects are made here and used unchecked by the other methods, so none of those may be
// called before creation.
void UICompactMiniMap::WhenCreated() {
    m_Window = GetComponent<MiniMapWindow>();
    m_ImageData = Make<MiniMapAreaData>();
    m_IconData = Make<MiniMapIconData>();
}

void UICompactMiniMap::Initialize(const Ptr<PlayerUnitSet>& playerUnitSet, Vector3 drawPosition,
                                  const Ptr<MapModel>& mapModel) {
    m_IsInitalized = false;
    // A null model is treated as a field map with id 0.
    const bool isDungeon = mapModel && mapModel->IsDungeon();
    m_ImageData->Initialize(isDungeon, *Make<MiniMapSetting>());
    if (m_Window)
        m_Window->Initialize(isDungeon);
    m_CurrentDrawPosition = drawPosition;
    if (m_MapImageController)
        m_MapImageController->Setup(m_ImageData, mapModel ? mapModel->MapId : 0, !isDungeon);
    if (m_CompactMapIconController)
        m_CompactMapIconController->Setup(m_IconData);
    m_IconData->RegisterPlayerIcon(playerUnitSet);
    m_IsInitalized = true;
}

void UICompactMiniMap::UpdateStep() {
    if (!m_IsInitalized)
        return;
    // Icon data goes first so that widgets are placed from this frame's positions, and the window
    // goes before the pictures because they need its current radius.
    m_IconData->OnUpdateIcon();
    // The map plane is world x and z. SetDrawPosition({5, 8}) stores (5, 0, 8), which is read back
    // here as (5, 8).
    const Vector2 centre(m_CurrentDrawPosition.x, m_CurrentDrawPosition.z);
    if (m_Window) {
        m_Window->UpdateMapWindow(m_CurrentDrawPosition, false);
        if (m_MapImageController)
            m_MapImageController->UpdateImageObjects(centre, m_Window->CurrentDrawRadiusSize());
    }
    if (m_CompactMapIconController) {
        m_CompactMapIconController->OnUpdate();
        m_CompactMapIconController->UpdateIconPosition(centre);
    }
}

void UICompactMiniMap::Show() {
    GetSceneObject()->SetActive(true);
    SetEnabled(true);
}

void UICompactMiniMap::Hide() {
    GetSceneObject()->SetActive(false);
    SetEnabled(false);
}

Ptr<MapIconInfo> UICompactMiniMap::AddStaticIcon(std::string name, MapIconType iconType, Vector3 targetPosition,
                                                 bool found) {
    const Ptr<MapIconInfo> icon = m_IconData->AddStaticIcon(std::move(name), iconType, targetPosition, found);
    // Gives the new icon its widget at once, as UpdateStep never assigns any. The returned info is
    // the handle ChangeMapIcon expects.
    if (m_CompactMapIconController)
        m_CompactMapIconController->UpdateIconData();
    return icon;
}

void UICompactMiniMap::ChangeMapIcon(const Ptr<MapIconInfo>& iconInfo, MapIconType iconType) {
    if (m_CompactMapIconController)
        m_CompactMapIconController->ChangeMapIcon(iconInfo, iconType);
}

void UICompactMiniMap::RemoveAllMapIcon() {
    // Widgets are released before the list is cleared, while their infos can still have the draw
    // flag taken off.
    if (m_CompactMapIconController)
        m_CompactMapIconController->RemoveAllMapIcon();
    m_IconData->Clear();
}

} // namespace Velk
