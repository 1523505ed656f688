/*
 * Models the icons of the maps as data, apart from the widgets that show them. Each kind finds its
 * target in its own way, and the base class turns the result into a point and an angle on the map
 * plane. Dynamic kinds are polled through OnUpdate, whereas fixed kinds write their place once in
 * ResetParam and report later changes to the owning list through NoteChange. Constructors pass
 * straight to ResetParam, so a reused icon starts out like a new one. The type helper derives draw
 * order, range, sprite and tap behaviour from the icon type.
 */
#include "ingame/map/minimap/MapIconInfo.h"

#include "actors/character/Character.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/utility/math/MathUtility.h"
#include "engine/scene/Transform.h"
#include "ingame/dungeon/DungeonTeleportCoordinate.h"
#include "ingame/map/minimap/MiniMapIconData.h"

namespace Velk {
namespace {

Quaternion AngleOf(const Transform& transform) {
    return MathUtility::ConvertAngleTo2D(transform.Forward());
}

// Tests the object's own active flag; a missing character counts as not shown.
bool IsShown(const Handle<Character>& character) {
    return character && character->GetSceneObject()->IsActiveSelf();
}

} // namespace

// Looks for the last threshold that does not exceed the type's number, so the list must be in
// ascending order. The index is then reversed: were MapIconDrawOrderMax 5, a match at index 4
// would give 0 and one at index 1 would give 3. A type below every threshold also gives 0.
int MapIconTypeHelper::GetMapIconDrawOrder(MapIconType type) {
    const auto value = static_cast<int32_t>(type);
    for (int index = MapIconDrawOrderMax - 1; index >= 0; --index) {
        if (MAP_ICON_DRAW_ORDER_LIST[static_cast<std::size_t>(index)] <= value)
            return MapIconDrawOrderMax - 1 - index;
    }
    return 0;
}

MapIconDrawableLevel MapIconTypeHelper::GetMapIconDrawableLevel(MapIconType type) {
    // Decided by number before the switch: 40000 and above is Middle whatever the type, while
    // 39999 still goes through the cases below.
    if (static_cast<int32_t>(type) > 39999)
        return MapIconDrawableLevel::Middle;
    switch (type) {
    case MapIconType::Player:
    case MapIconType::MultiPlayer_1:
    case MapIconType::MultiPlayer_2:
    case MapIconType::MultiPlayer_3:
    case MapIconType::OptionMonster:
    case MapIconType::QuestTarget:
    case MapIconType::DefenseObject:
        return MapIconDrawableLevel::Infinity;
    case MapIconType::Enemy:
    case MapIconType::EnemyBoss:
        return MapIconDrawableLevel::MiniMapOnly;
    default:
        return MapIconDrawableLevel::Short;
    }
}

bool MapIconTypeHelper::IsPlayerIcon(MapIconType type) {
    const auto value = static_cast<int32_t>(type);
    // 10001 to 10004 and 10011 count as players; the numbers between, such as 10005, do not. A new
    // player type has to be added here by hand.
    return (value >= 10001 && value <= 10004) || value == 10011;
}

bool MapIconTypeHelper::IsQuestIcon(MapIconType type) {
    return type == MapIconType::QuestTarget || type == MapIconType::DefenseObject;
}

// Turns a type into its mini-map form. A switched-off room teleport becomes None there, which
// cannot be turned back: ToEntireMap leaves None as it is. Convert from the original type rather
// than from an earlier result.
MapIconType MapIconTypeHelper::ToMiniMap(MapIconType type) {
    switch (type) {
    case MapIconType::GimmickRoomTeleportOn:
        return MapIconType::GimmickRoomTeleportOnMinimap;
    case MapIconType::GimmickRoomTeleportOff:
        return MapIconType::None;
    default:
        return type;
    }
}

MapIconType MapIconTypeHelper::ToEntireMap(MapIconType type) {
    switch (type) {
    case MapIconType::GimmickRoomTeleportOnMinimap:
        return MapIconType::GimmickRoomTeleportOn;
    case MapIconType::GimmickRoomTeleportOffMinimap:
        return MapIconType::GimmickRoomTeleportOff;
    default:
        return type;
    }
}

// Knows the entire map's form of a room teleport but not the mini-map's, so a type that went
// through ToMiniMap has to pass ToEntireMap before this test.
bool MapIconTypeHelper::IsFastTravel(MapIconType type) {
    return type == MapIconType::Building || type == MapIconType::GimmickRoomTeleportOn ||
           type == MapIconType::DungeonFloorWarp || type == MapIconType::DungeonTreasureWarp;
}

bool MapIconTypeHelper::HasTapEvent(MapIconType type) {
    return IsFastTravel(type);
}

// The result is the type's place in EnumValues, not its number, so a sprite list indexed with it
// must follow that same order. A value outside the enum gives -1, which callers have to test
// before indexing. The list of types is built once, on the first call.
int MapIconTypeHelper::SpriteIndexOf(MapIconType type) {
    static const std::vector<MapIconType> types = EnumValues<MapIconType>();
    const auto found = std::ranges::find(types, type);
    return found == types.end() ? -1 : static_cast<int>(found - types.begin());
}

// Resets what all kinds share. The fixed and enabled flags, the gimmick id and the target are left
// to the ResetParam of each kind.
void MapIconInfo::InitParam(std::string name, bool isDynamic, bool isRotate, bool isFound, MapIconType iconType,
                            MapIconDrawableLevel drawableLevel) {
    m_IsDrawOnMiniMap = false;
    TargetName = std::move(name);
    IsDynamic = isDynamic;
    IsRotate = isRotate;
    m_IsFound = isFound;
    IconType = iconType;
    IconDrawableLevel = drawableLevel;
    // Comes last because NoteChange reads IsDynamic, which must already hold the new value.
    NoteChange();
}

void MapIconInfo::OnUpdate() {
    // A dynamic icon that is not visible keeps its last point and angle, so the fallback position
    // of a missing target is not written over them.
    if (IsDynamic && IsVisible())
        UpdateIconParameter(GetCurrentTargetPosition(), GetCurrentTargetAngle());
}

void MapIconInfo::UpdateIconParameter(Vector3 targetPosition, Quaternion targetAngle) {
    // Height is dropped: a target at (3, 7, 5) is drawn at (3, 5).
    m_CurrentDrawPosition = {targetPosition.x, targetPosition.z};
    CurrentIconAngle = targetAngle;
    NoteChange();
}

// Reports the change the first time; further calls do nothing, so the list is not marked again
// without need.
void MapIconInfo::Found() {
    if (m_IsFound)
        return;
    m_IsFound = true;
    NoteChange();
}

void MapIconInfo::SetIsDrawOnMiniMap(bool isDrawOnMiniMap) {
    const bool released = m_IsDrawOnMiniMap && !isDrawOnMiniMap;
    m_IsDrawOnMiniMap = isDrawOnMiniMap;
    // Only a release can let a display draw an icon that it passed over; taking one it would come upon anyway.
    if (released)
        NoteChange();
}

// Switches a fixed icon off but leaves it in its list. ResetParam of the fixed kinds switches it
// on again.
void MapIconInfo::EndFixed() {
    m_IsEnabled = false;
    NoteChange();
}

// Dynamic icons are left out because they move all the time and would mark the list as changed on
// every update. An icon without a list, or whose list is gone, reports to nobody.
void MapIconInfo::NoteChange() const {
    if (IsDynamic)
        return;
    if (MiniMapIconData* const list = m_List.Get())
        list->MarkChanged();
}

MapIconCharacter::MapIconCharacter(std::string name, bool isRotate, MapIconType iconType, MapIconDrawableLevel level,
                                   Handle<Character> character, bool clearOnDied) {
    ResetParam(std::move(name), isRotate, iconType, level, std::move(character), clearOnDied);
}

void MapIconCharacter::ResetParam(std::string name, bool isRotate, MapIconType iconType, MapIconDrawableLevel level,
                                  Handle<Character> character, bool clearOnDied) {
    // Lets go of the former character before anything else. If its handlers stayed, its death or
    // reset would clear the icon after it had been given to another character.
    Clear();
    InitParam(std::move(name), true, isRotate, true, iconType, level);
    // Without a character the icon is valid but disabled, since IsEnabled tests the handle.
    if (!character)
        return;
    m_Character = std::move(character);
    m_ClearOnDied = clearOnDied;
    if (clearOnDied)
        m_Character->onDied.Add(this, &MapIconCharacter::Clear);
    // A reset releases the character whatever clearOnDied says; death does so only on request.
    m_Character->onReset.Add(this, &MapIconCharacter::Clear);
}

Vector3 MapIconCharacter::GetCurrentTargetPosition() const {
    return m_Character ? m_Character->RootTransform()->Position() : Vector3();
}

// An icon that does not rotate gets the default rotation even though its character turns.
Quaternion MapIconCharacter::GetCurrentTargetAngle() const {
    return IsRotate && m_Character ? AngleOf(*m_Character->RootTransform()) : Quaternion();
}

bool MapIconCharacter::IsEnabled() const {
    // With m_ClearOnDied false, a dead character keeps its icon for as long as its object is
    // active.
    return m_Character && !(m_ClearOnDied && m_Character->IsDead());
}

bool MapIconCharacter::IsVisible() const {
    return IsEnabled() && IsShown(m_Character);
}

// Serves both as the event handler and as the first step of ResetParam. Both handlers are taken
// off, whether or not onDied was ever added.
void MapIconCharacter::Clear() {
    if (m_Character) {
        m_Character->onDied.Remove(this, &MapIconCharacter::Clear);
        m_Character->onReset.Remove(this, &MapIconCharacter::Clear);
    }
    m_Character = nullptr;
}

MapIconOptionMonster::MapIconOptionMonster(std::string name, MapIconType iconType, MapIconDrawableLevel level,
                                           Ptr<PlayerUnitSet> playerUnitSet, OptionMonsterStandType standType) {
    ResetParam(std::move(name), iconType, level, std::move(playerUnitSet), standType);
}

void MapIconOptionMonster::ResetParam(std::string name, MapIconType iconType, MapIconDrawableLevel level,
                                      Ptr<PlayerUnitSet> playerUnitSet, OptionMonsterStandType standType) {
    InitParam(std::move(name), true, true, true, iconType, level);
    m_PlayerUnitSet = std::move(playerUnitSet);
    m_StandType = standType;
}

// Looked up anew on every call, so the icon follows the monster of whichever unit is current. It
// is null without a set, a unit or a monster in that stand type.
Handle<Character> MapIconOptionMonster::Monster() const {
    const Ptr<PlayerUnit> unit = m_PlayerUnitSet ? m_PlayerUnitSet->Current() : nullptr;
    return unit ? unit->GetOptionMonster(m_StandType) : nullptr;
}

Vector3 MapIconOptionMonster::GetCurrentTargetPosition() const {
    const Handle<Character> monster = Monster();
    return monster ? monster->RootTransform()->Position() : Vector3();
}

Quaternion MapIconOptionMonster::GetCurrentTargetAngle() const {
    const Handle<Character> monster = Monster();
    return monster ? AngleOf(*monster->RootTransform()) : Quaternion();
}

bool MapIconOptionMonster::IsVisible() const {
    const Handle<Character> monster = Monster();
    // Unlike MapIconCharacter, death hides this icon unconditionally, but nothing is released: a
    // living monster in the same place shows it again.
    return monster && !monster->IsDead() && IsShown(monster);
}

MapIconPlayer::MapIconPlayer(std::string name, MapIconType iconType, MapIconDrawableLevel level,
                             Ptr<PlayerUnitSet> playerUnitSet) {
    ResetParam(std::move(name), iconType, level, std::move(playerUnitSet));
}

void MapIconPlayer::ResetParam(std::string name, MapIconType iconType, MapIconDrawableLevel level,
                               Ptr<PlayerUnitSet> playerUnitSet) {
    InitParam(std::move(name), true, true, true, iconType, level);
    m_PlayerUnitSet = std::move(playerUnitSet);
}

// Resolved through the current unit on every call, so switching units moves the icon without a
// ResetParam.
Handle<Character> MapIconPlayer::Player() const {
    const Ptr<PlayerUnit> unit = m_PlayerUnitSet ? m_PlayerUnitSet->Current() : nullptr;
    return unit ? unit->Player : nullptr;
}

Vector3 MapIconPlayer::GetCurrentTargetPosition() const {
    const Handle<Character> player = Player();
    return player ? player->RootTransform()->Position() : Vector3();
}

Quaternion MapIconPlayer::GetCurrentTargetAngle() const {
    const Handle<Character> player = Player();
    return player ? AngleOf(*player->RootTransform()) : Quaternion();
}

MapIconDynamic::MapIconDynamic(std::string name, bool isRotate, MapIconType iconType, MapIconDrawableLevel level,
                               Handle<Transform> target) {
    ResetParam(std::move(name), isRotate, iconType, level, std::move(target));
}

// Follows a bare transform, with no character events behind it. Once the target is gone, position
// and angle fall back to their defaults.
void MapIconDynamic::ResetParam(std::string name, bool isRotate, MapIconType iconType, MapIconDrawableLevel level,
                                Handle<Transform> target) {
    InitParam(std::move(name), true, isRotate, true, iconType, level);
    m_TargetTransform = std::move(target);
}

Vector3 MapIconDynamic::GetCurrentTargetPosition() const {
    return m_TargetTransform ? m_TargetTransform->Position() : Vector3();
}

Quaternion MapIconDynamic::GetCurrentTargetAngle() const {
    return IsRotate && m_TargetTransform ? AngleOf(*m_TargetTransform) : Quaternion();
}

MapIconStatic::MapIconStatic(std::string name, bool isFound, MapIconType iconType, MapIconDrawableLevel level,
                             Vector3 staticPosition, uint64_t gimmickId, int32_t areaId) {
    ResetParam(std::move(name), isFound, iconType, level, staticPosition, gimmickId, areaId);
}

void MapIconStatic::ResetParam(std::string name, bool isFound, MapIconType iconType, MapIconDrawableLevel level,
                               Vector3 staticPosition, uint64_t gimmickId, int32_t areaId) {
    InitParam(std::move(name), false, false, isFound, iconType, level);
    AreaId = areaId;
    m_IsFixed = true;
    m_IsEnabled = true;
    m_GimmickId = gimmickId;
    // The one place where this kind writes its point: OnUpdate skips icons that are not dynamic.
    // To move the icon, call ResetParam or UpdateIconParameter again.
    UpdateIconParameter(staticPosition, {});
}

MapIconMapImage::MapIconMapImage(std::string name, bool isFound, MapIconType iconType, MapIconDrawableLevel level,
                                 Vector3 position, Vector3 direction, uint64_t gimmickId) {
    ResetParam(std::move(name), isFound, iconType, level, position, direction, gimmickId);
}

void MapIconMapImage::ResetParam(std::string name, bool isFound, MapIconType iconType, MapIconDrawableLevel level,
                                 Vector3 position, Vector3 direction, uint64_t gimmickId) {
    // Rotating but not dynamic: the angle matters to the display, yet it is worked out a single
    // time from the x and z of the direction and then stays.
    InitParam(std::move(name), false, true, isFound, iconType, level);
    IsMapImage = true;
    m_IsFixed = true;
    m_IsEnabled = true;
    m_GimmickId = gimmickId;
    UpdateIconParameter(position, MathUtility::ConvertAngleTo2D(direction.x, direction.z));
}

MapIconDungeonTeleport::MapIconDungeonTeleport(std::string name, bool isFound, MapIconType iconType,
                                               MapIconDrawableLevel level, Ptr<DungeonTeleportCoordinate> teleport,
                                               Vector3 position) {
    ResetParam(std::move(name), isFound, iconType, level, std::move(teleport), position);
}

// Carries the teleport's coordinate for the travel itself and sets no gimmick id, so dungeon
// teleports are selected by object and not by id as field points are.
void MapIconDungeonTeleport::ResetParam(std::string name, bool isFound, MapIconType iconType,
                                        MapIconDrawableLevel level, Ptr<DungeonTeleportCoordinate> teleport,
                                        Vector3 position) {
    InitParam(std::move(name), false, false, isFound, iconType, level);
    m_Teleport = std::move(teleport);
    m_IsFixed = true;
    m_IsEnabled = true;
    UpdateIconParameter(position, {});
}

} // namespace Velk
