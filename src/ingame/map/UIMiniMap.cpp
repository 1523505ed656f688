/*
 * Keeps the in-game mini-map in step with the party and the current map, and turns taps on it into
 * opening the main menu. `Initialize` loads the map's setting and fills one image-data and one
 * icon-data object, which the drawing controllers and the entire-map parameter then share. After
 * that `UpdateStep` moves the window first and hands its centre and radius to the image and icon
 * controllers. Calls that add, find or remove icons go to the shared icon data, while an unlocked
 * area comes back as an event that marks its floor warps found.
 */
#include "ingame/map/UIMiniMap.h"

#include "app/root/GameCommonScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIManager.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/maps/MapModel.h"
#include "engine/core/Log.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "ingame/dungeon/DungeonTeleportCoordinate.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/map/entiremap/EntireMapParameter.h"
#include "ingame/map/minimap/MapIconSpriteAndColorSet.h"
#include "ingame/map/minimap/MiniMapIconController.h"
#include "ingame/map/minimap/MiniMapIconData.h"
#include "ingame/map/minimap/MiniMapImages.h"
#include "ingame/map/minimap/MiniMapSetting.h"
#include "ingame/map/minimap/MiniMapWindow.h"
#include "outgame/settings/IngameSaveData.h"
#include "outgame/tutorial/TutorialController.h"

namespace Velk {
namespace {

// Used on both axes when a map that is not a dungeon ends up without a setting; a dungeon keeps
// the default-made one.
constexpr Vector2 FALLBACK_FIELD_SIZE{1000, 1000};

} // namespace

VELK_REGISTER(UIMiniMap) {
    VELK_FIELDS(m_MapImageController, m_MapIconController, m_MapIconSpriteSet, m_MenuButton, m_CanvasGroup,
                m_OnBehindGroupAlpha);
    VELK_METHODS(OnTap, OnFront, OnBehind);
}

// The data objects are made here, not in `Initialize`, because the icon and area methods use them
// without a null check and so depend only on this having run.
void UIMiniMap::WhenCreated() {
    m_Window = GetComponent<MiniMapWindow>();
    m_ImageData = Make<MiniMapAreaData>();
    m_IconData = Make<MiniMapIconData>();
    m_MapParameter = Make<Velk::EntireMapParameter>();
    if (UIManager::IsValid())
        UIManager::I()->MiniMap = this;
    // Must follow the `m_Window` lookup, since without a window the saved rotation choice would be
    // dropped.
    SetRotateMiniMap(IngameSaveData::RotateMinimapEnabled());
}

void UIMiniMap::WhenDestroyed() {
    // Clears the registration only while it still points here, so a mini-map that has since
    // registered itself is not wiped out by this one going away.
    if (UIManager::IsValid() && UIManager::I()->MiniMap.Get() == this)
        UIManager::I()->MiniMap = nullptr;
}

// A null `mapModel` is treated as a field map with id 0, type `None` and an empty name. The flag
// is lowered first, so `UpdateStep` stays idle while the setting loads.
Routine UIMiniMap::Initialize(Ptr<PlayerUnitSet> playerUnitSet, Ptr<MapModel> mapModel,
                              std::vector<Ptr<GimmickModel>> gimmicks) {
    m_IsInitalized = false;
    const bool isDungeon = mapModel && mapModel->IsDungeon();
    const uint64_t mapId = mapModel ? mapModel->MapId : 0;
    Ptr<MiniMapSetting> setting;
    if (!isDungeon && ResourceManager::IsValid()) {
        const auto loading = ResourceManager::I()->Load<MiniMapSetting>(
            AssetPath::MiniMapSetting::NameData(std::to_string(mapId)), false, {this, [](auto, auto) {}});
        co_await loading;
        setting = loading->GetValue();
    }
    // Reached by a dungeon, which never loads a setting, by a missing resource manager and by a
    // load that gave nothing, so `*setting` below is always valid.
    if (!setting) {
        setting = Make<MiniMapSetting>();
        if (!isDungeon)
            setting->SetParam(FALLBACK_FIELD_SIZE, FALLBACK_FIELD_SIZE, {});
    }
    // Both data objects are filled before the controllers and `m_MapParameter` receive them.
    m_ImageData->Initialize(isDungeon, *setting);
    m_ImageData->OnAreaStateChanged.Add(this, &UIMiniMap::OnAreaStateChanged);
    m_IconData->Initialize(isDungeon, gimmicks);
    m_IconData->RegisterPartyIcon(playerUnitSet, isDungeon);
    if (m_Window) {
        m_Window->Initialize(isDungeon);
        m_Window->SetPlayerUnitSet(playerUnitSet);
    }
    if (m_MapImageController)
        m_MapImageController->Setup(m_ImageData, mapId, !isDungeon);
    if (m_MapIconController)
        m_MapIconController->Setup(m_IconData, !isDungeon);
    m_MapParameter->Setup(mapId, mapModel ? mapModel->Type : MapType::None,
                          mapModel ? std::string(mapModel->Name) : std::string(), nullptr, m_ImageData, m_IconData,
                          true);
    // Raised before the event, so a listener already sees the mini-map as initialised.
    m_IsInitalized = true;
    OnInitalized.Invoke();
}

void UIMiniMap::SetActiveFastTravel(bool active) {
    Velk::EntireMapParameter::SetActiveFastTravel(active);
}

void UIMiniMap::UpdateStep() {
    if (!m_IsInitalized || !m_Window || !m_Window->PlayerUnitSet())
        return;
    // The window follows the party, not the icons, so it moves first and the icons are then walked once.
    m_Window->UpdateMapWindow(false);
    // Read after the window has moved; taken earlier, images and icons would be placed around the
    // previous step's centre.
    const Vector2 centre = m_Window->CurrentDrawPosition();
    const float radius = m_Window->CurrentDrawRadiusSize();
    if (m_MapImageController)
        m_MapImageController->UpdateImageObjects(centre, radius);
    // Without an icon controller the icon data is still updated directly.
    if (m_MapIconController)
        m_MapIconController->UpdateIconsAndObjects(centre, radius);
    else
        m_IconData->UpdateIcons();
}

// Enables the component as well as the scene object, so it also reverses the disabling done by
// `HideMapImageAndIcon`, which leaves the object active.
void UIMiniMap::Show() {
    GetSceneObject()->SetActive(true);
    SetEnabled(true);
}

void UIMiniMap::Hide() {
    GetSceneObject()->SetActive(false);
    SetEnabled(false);
}

void UIMiniMap::OnFront() {
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(1);
}

// Only the opacity changes: the object stays active and keeps its images and icons.
void UIMiniMap::OnBehind() {
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(m_OnBehindGroupAlpha);
}

void UIMiniMap::SetRotateMiniMap(bool isRotateMinimap) {
    if (m_Window)
        m_Window->SetRotateMiniMap(isRotateMinimap, true);
}

void UIMiniMap::SetWindowRange(float radius) {
    if (m_Window)
        m_Window->SetWindowRange(radius, false);
}

Ptr<MapIconInfo> UIMiniMap::AddStaticIcon(std::string name, MapIconType iconType, Vector3 targetPosition, bool found) {
    return m_IconData->AddStaticIcon(std::move(name), iconType, targetPosition, found);
}

Ptr<MapIconInfo> UIMiniMap::AddMapImageIcon(std::string name, MapIconType iconType, Vector3 position, Vector3 direction,
                                            bool found) {
    return m_IconData->AddMapImageIcon(std::move(name), iconType, position, direction, found);
}

Ptr<MapIconInfo> UIMiniMap::AddDungeonTeleportIcon(std::string name, bool found, MapIconType iconType,
                                                   Ptr<DungeonTeleportCoordinate> teleport, Vector3 position) {
    return m_IconData->AddDungeonTeleportIcon(std::move(name), found, iconType, std::move(teleport), position);
}

// Returns null and adds nothing when the target is already gone, so callers must check the result
// before using it.
Ptr<MapIconInfo> UIMiniMap::AddDynamicIcon(std::string name, bool isRotate, MapIconType iconType,
                                           Handle<Transform> targetTransform) {
    if (!targetTransform)
        return nullptr;
    return m_IconData->AddDynamicIcon(std::move(name), isRotate, iconType, std::move(targetTransform));
}

Ptr<MapIconInfo> UIMiniMap::AddCharacterIcon(std::string name, bool isRotate, MapIconType iconType,
                                             Handle<Character> targetCharacter) {
    if (!targetCharacter)
        return nullptr;
    return m_IconData->AddCharacterIcon(std::move(name), isRotate, iconType, std::move(targetCharacter), false);
}

void UIMiniMap::ChangeMapIcon(const Ptr<MapIconInfo>& iconInfo, MapIconType iconType) {
    if (m_MapIconController)
        m_MapIconController->ChangeMapIcon(iconInfo, iconType);
}

void UIMiniMap::SetFoundGimmickId(uint64_t gimmickId) {
    m_IconData->SetFoundFlag(gimmickId);
}

void UIMiniMap::RemoveIconByGimmickId(uint64_t gimmickId) {
    m_IconData->RemoveIconData(gimmickId);
}

void UIMiniMap::UnlockMapArea(uint64_t mapAreaId) {
    m_ImageData->SetMapUnlockFlag(mapAreaId);
}

// Reacts only to an area becoming unlocked. With area 7 unlocked, a `DungeonFloorWarp` icon whose
// `AreaId` is 7 is marked found, while other icon types in area 7 and warps in area 8 are left
// alone.
void UIMiniMap::OnAreaStateChanged(const Ptr<MapAreaImageInfo>& info, MapAreaLockState state) {
    if (state != MapAreaLockState::Unlocked || !info)
        return;
    // Walks a copy of the list, so the loop stays valid even if marking an icon found alters the
    // original.
    for (const Ptr<MapIconInfo>& icon : std::vector(m_IconData->MapIconInfoList())) {
        if (icon->AreaId == info->AreaId() && icon->IconType == MapIconType::DungeonFloorWarp)
            m_IconData->SetFoundFlag(icon->GetGimmickId());
    }
}

// A missing sprite set and a type without an entry end the same way: an error is logged and the
// image keeps its present look. A null image is skipped silently.
void UIMiniMap::ApplyIconSprite(MapIconType mapIconType, const Handle<Image>& image) const {
    const std::optional<SpriteAndColor> entry =
        m_MapIconSpriteSet ? m_MapIconSpriteSet->Get(mapIconType) : std::nullopt;
    if (!entry) {
        EngineLog::Error(EnumName(mapIconType) + " : True");
        return;
    }
    if (image)
        entry->SetTo(*image);
}

// Affects the menu button alone; `SetEnabled` is what switches the mini-map component itself.
void UIMiniMap::SetEnable(bool isEnable) {
    if (!m_MenuButton)
        return;
    m_MenuButton->SetEnabled(isEnable);
    m_MenuButton->SetInteractable(isEnable);
}

bool UIMiniMap::IsButtonEnabled() const {
    return m_MenuButton && m_MenuButton->IsEnabled();
}

// During the prologue this returns before touching anything, so images, icons and updates carry
// on.
void UIMiniMap::HideMapImageAndIcon() {
    if (GameManager::IsValid() && GameManager::I()->IsPrologue())
        return;
    if (m_MapImageController)
        m_MapImageController->RemoveAllMapImage();
    if (m_MapIconController)
        m_MapIconController->RemoveAllMapIcon();
    SetEnabled(false);
}

// Both refusals come before anything is hidden, so a rejected tap leaves the mini-map as it was.
void UIMiniMap::OnTap() {
    if (InGameManager::IsValid() &&
        InGameManager::I()->Situation()->IsActive(InGameSituation::FirstEncountMountMonster))
        return;
    // While a UI tutorial runs, the tap counts only on the step that asks for it; otherwise it
    // would open the menu in the middle of another step.
    if (GameManager::IsValid() && GameManager::I()->TutorialCtrl()) {
        const Ptr<TutorialController>& tutorial = GameManager::I()->TutorialCtrl();
        if (tutorial->IsUITutorialRunning() && !tutorial->CurrentStepIs(UITutorialStep::TapPauseMenuInMiniMap))
            return;
    }
    HideMapImageAndIcon();
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(GameCommonScene::OPEN_MAIN_MENU, {});
}

} // namespace Velk
