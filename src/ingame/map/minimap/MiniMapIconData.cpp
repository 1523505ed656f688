/*
 * Builds and keeps the list of icons that a map shows, from gimmicks, enemies, party members and
 * markers added by callers. The generator makes the icon; MiniMapIconData then points it back at
 * the list and raises the revision, by which a display can tell that something changed. Character
 * icons come from a pool shared by the whole process and return to it when a disabled one is
 * dropped. Passes that may drop icons walk from the last index to the first, since an erase shifts
 * the later entries.
 */
#include "ingame/map/minimap/MiniMapIconData.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterParameter.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "ingame/dungeon/DungeonTeleportCoordinate.h"
#include "ingame/map/MapFastTravel.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapStartPoint.h"
#include "ingame/quests/QuestManager.h"

namespace Velk {
namespace {

// MapIconCharacterCache has no fields of its own: its instances all work on this one deque, made
// on the first call.
std::deque<Ptr<MapIconCharacter>>& SharedCache() {
    static std::deque<Ptr<MapIconCharacter>> cache;
    return cache;
}

// None stands for a gimmick without an icon, which GenerateIconList skips.
MapIconType GimmickIconType(GimmickType type) {
    switch (type) {
    case GimmickType::Ruin:
        return MapIconType::MapRuinPoint;
    case GimmickType::StartPoint:
        return MapIconType::QuestStartPoint;
    case GimmickType::Shrine:
        return MapIconType::Shrine;
    default:
        return MapIconType::None;
    }
}

MapIconDrawableLevel LevelOf(MapIconType type) {
    return MapIconTypeHelper::GetMapIconDrawableLevel(type);
}

// A unit whose player or parameter is missing counts as not remote, so the registration that asks
// gives it no icon.
bool IsRemote(const PlayerUnit& unit) {
    return unit.Player && unit.Player->Parameter() && unit.Player->Parameter()->IsRemote;
}

} // namespace

// Empties the shared deque first, so a second call leaves `count` icons instead of adding to those
// pooled. Constructing another cache has the same effect, as the constructor calls this.
void MapIconCharacterCache::PreCache(int count) {
    std::deque<Ptr<MapIconCharacter>>& cache = SharedCache();
    cache.clear();
    for (int index = 0; index < count; ++index)
        cache.push_back(InstantiateMapIconDymanic());
}

Ptr<MapIconCharacter> MapIconCharacterCache::InstantiateMapIconDymanic() {
    return Make<MapIconCharacter>("", true, MapIconType::None, MapIconDrawableLevel::Infinity, nullptr, true);
}

// Takes from the front while Release adds at the back. An empty pool is no failure: with 32 pooled
// and 40 characters at once, 8 icons are made new, and after all 40 come back the pool holds 40.
Ptr<MapIconCharacter> MapIconCharacterCache::Get() {
    std::deque<Ptr<MapIconCharacter>>& cache = SharedCache();
    if (cache.empty())
        return InstantiateMapIconDymanic();
    Ptr<MapIconCharacter> icon = std::move(cache.front());
    cache.pop_front();
    return icon;
}

// An icon must come back only once per Get: the deque does not look for duplicates, and a second
// entry would later give two characters the same icon. Null is ignored, which ReleaseCharacterIcon
// relies on.
void MapIconCharacterCache::Release(const Ptr<MapIconCharacter>& mapIcon) {
    if (!mapIcon)
        return;
    mapIcon->Clear();
    SharedCache().push_back(mapIcon);
}

std::size_t MapIconCharacterCache::Count() const {
    return SharedCache().size();
}

MapIconCharacterCache& MiniMapIconGenerator::CharacterIconCache() {
    static MapIconCharacterCache cache(MapIconCharacterCache::DEFAULT_CACHE_COUNT);
    return cache;
}

// Asks for the cache only to have the pool filled now, not when the first character icon is
// needed.
MiniMapIconGenerator::MiniMapIconGenerator() {
    CharacterIconCache();
}

// Leaves m_List unset on the icons, so the caller has to set it, as Initialize does.
void MiniMapIconGenerator::GenerateIconList(std::vector<Ptr<MapIconInfo>>& list,
                                            const std::vector<Ptr<GimmickModel>>& gimmicks) const {
    list.clear();
    for (const Ptr<GimmickModel>& gimmick : gimmicks) {
        // A null gimmick takes the same way out as a kind without an icon.
        const MapIconType type = gimmick ? GimmickIconType(gimmick->GimmickType) : MapIconType::None;
        if (type == MapIconType::None)
            continue;
        list.push_back(Make<MapIconStatic>("", false, type, LevelOf(type), gimmick->Position(), gimmick->GimmickId,
                                           gimmick->AreaId));
    }
    const Ptr<MapStartPoint> questStart = MapManager::IsValid() ? MapManager::I()->QuestStartPoint() : nullptr;
    if (!questStart)
        return;
    // The quest's own start point counts as found from the beginning, while the other gimmick
    // icons start unfound and wait for SetFoundFlag. The type has to match as well as the id, and
    // the first match ends the search.
    for (const Ptr<MapIconInfo>& icon : list) {
        if (icon->IconType == MapIconType::QuestStartPoint && icon->GetGimmickId() == questStart->GimmickId()) {
            icon->Found();
            break;
        }
    }
}

Ptr<MapIconInfo> MiniMapIconGenerator::GeneratePlayerIcon(Ptr<PlayerUnitSet> playerUnitSet, MapIconType type) const {
    return Make<MapIconPlayer>("", type, MapIconDrawableLevel::Infinity, std::move(playerUnitSet));
}

Ptr<MapIconInfo> MiniMapIconGenerator::GenerateOptionMonsterIcon(Ptr<PlayerUnitSet> playerUnitSet,
                                                                 OptionMonsterStandType standType,
                                                                 MapIconType type) const {
    return Make<MapIconOptionMonster>("", type, MapIconDrawableLevel::Infinity, std::move(playerUnitSet), standType);
}

// The two zeros are the gimmick and area ids: a marker made here belongs to no gimmick, so a
// search by a real gimmick id passes it by.
Ptr<MapIconInfo> MiniMapIconGenerator::GenerateStaticIcon(std::string name, MapIconType type, Vector3 position,
                                                          bool found) const {
    return Make<MapIconStatic>(std::move(name), found, type, LevelOf(type), position, 0, 0);
}

Ptr<MapIconInfo> MiniMapIconGenerator::GenerateMapImageIcon(std::string name, MapIconType type, Vector3 position,
                                                            Vector3 direction, bool found) const {
    return Make<MapIconMapImage>(std::move(name), found, type, LevelOf(type), position, direction, 0);
}

Ptr<MapIconInfo> MiniMapIconGenerator::GenerateDynamicIcon(std::string name, bool isRotate, MapIconType type,
                                                           Handle<Transform> target) const {
    return Make<MapIconDynamic>(std::move(name), isRotate, type, LevelOf(type), std::move(target));
}

Ptr<MapIconInfo> MiniMapIconGenerator::GenerateCharacterIcon(std::string name, bool isRotate, MapIconType type,
                                                             Handle<Character> target, bool clearOnDied) const {
    const Ptr<MapIconCharacter> icon = CharacterIconCache().Get();
    // An icon from the pool is either blank or was used for another character, so its parameters
    // are written anew before it is handed out.
    icon->ResetParam(std::move(name), isRotate, type, LevelOf(type), std::move(target), clearOnDied);
    return icon;
}

Ptr<MapIconInfo> MiniMapIconGenerator::GenerateDungeonTeleportIcon(std::string name, bool found, MapIconType type,
                                                                   Ptr<DungeonTeleportCoordinate> teleport,
                                                                   Vector3 position) const {
    return Make<MapIconDungeonTeleport>(std::move(name), found, type, LevelOf(type), std::move(teleport), position);
}

// The cast yields null for other kinds of icon, and Release ignores null, so an icon of another
// kind may be passed.
void MiniMapIconGenerator::ReleaseCharacterIcon(const Ptr<MapIconInfo>& mapIcon) const {
    CharacterIconCache().Release(mapIcon.As<MapIconCharacter>());
}

// Goes through the whole list without stopping at a match, as several icons may share a gimmick.
void MiniMapIconGenerator::SetFoundFlag(const std::vector<Ptr<MapIconInfo>>& list, uint64_t gimmickId) {
    for (const Ptr<MapIconInfo>& icon : list) {
        if (!icon->IsFound() && icon->GetGimmickId() == gimmickId)
            icon->Found();
    }
}

// GenerateIconList empties the list, so party and marker icons have to be added after this call.
// Without an enemy manager it stops at the gimmick icons and does not subscribe.
void MiniMapIconData::Initialize(bool /*isDungeon*/, const std::vector<Ptr<GimmickModel>>& gimmicks) {
    m_IconGenerator.GenerateIconList(m_MapIconInfoList, gimmicks);
    // These icons did not pass through Append, so the back reference and the change count are made
    // up for here.
    for (const Ptr<MapIconInfo>& icon : m_MapIconInfoList)
        icon->m_List = this;
    MarkChanged();
    if (!EnemyManager::IsValid())
        return;
    // The flag keeps a second Initialize from subscribing again, which could give a new enemy two
    // icons.
    if (!m_IsSetEnemyAddEvent) {
        EnemyManager::I()->onCreateEnemy.Add(this, &MiniMapIconData::OnCreateEnemy);
        m_IsSetEnemyAddEvent = true;
    }
    // Enemies created before the subscription raised no event for this list, so they are picked up
    // from the manager's slots.
    for (const Ptr<EnemyPopState>& slot : EnemyManager::I()->EnemyList()) {
        if (slot && slot->Enemy)
            AddEnemyIcon(slot->Enemy);
    }
}

namespace {

bool IsDefeatTarget(int64_t enemyId) {
    if (!QuestManager::IsValid())
        return false;
    // Held in a local, so that rbegin and rend belong to the same vector. Searching from the back
    // does not change the answer.
    const std::vector<int64_t> targets = QuestManager::I()->DefeatTargetEnemyIds();
    return std::find(targets.rbegin(), targets.rend(), enemyId) != targets.rend();
}

// The first match decides: a defeat target of the quest, then a group whose behaviour marks a
// target boss, then a threat or boss, then a plain enemy. So a threatening enemy in a target-boss
// group shows as QuestTarget, not EnemyBoss.
MapIconType EnemyIconType(const EnemyParameter& enemy) {
    if (IsDefeatTarget(enemy.EnemyId()))
        return MapIconType::QuestTarget;
    const bool isThreat = enemy.EnemyUnitModel && enemy.EnemyUnitModel->IsThreat();
    const Ptr<EnemyPopPointState> point = enemy.PopPointState();
    const Ptr<EnemyGroupState> group = point ? point->EnemyGroupState() : nullptr;
    // Without the full chain from spawn point to group model there is no behaviour to ask, so the
    // unit's threat alone decides.
    if (!point || !group || !group->EnemyGroupModel)
        return isThreat ? MapIconType::EnemyBoss : MapIconType::Enemy;
    const EnemyGroupBehavior behavior = group->EnemyGroupModel->Behavior;
    if (EnemyGroupBehaviourExtensions::IsTargetBoss(behavior))
        return MapIconType::QuestTarget;
    return isThreat || EnemyGroupBehaviourExtensions::IsBoss(behavior) ? MapIconType::EnemyBoss : MapIconType::Enemy;
}

} // namespace

// An enemy whose parameter is no EnemyParameter still gets an icon, of the plain type. It passes
// true for clearOnDied, unlike the remote players' icons.
void MiniMapIconData::AddEnemyIcon(const Handle<Character>& enemy) {
    if (!enemy)
        return;
    const Ptr<CharacterParameter> parameter = enemy->Parameter();
    const Ptr<EnemyParameter> enemyParameter = parameter.As<EnemyParameter>();
    const MapIconType type = enemyParameter ? EnemyIconType(*enemyParameter) : MapIconType::Enemy;
    AddCharacterIcon("", false, type, enemy, true);
}

// A null set still yields the player icon, and in a dungeon the two companions; only the remote
// players are left out. The units are read at this moment, so this method does not add one that
// joins later.
void MiniMapIconData::RegisterPartyIcon(const Ptr<PlayerUnitSet>& playerUnitSet, bool isDungeon) {
    PlayerIcon = Append(m_IconGenerator.GeneratePlayerIcon(playerUnitSet, MapIconType::Player));
    if (isDungeon) {
        for (const OptionMonsterStandType side : {OptionMonsterStandType::Left, OptionMonsterStandType::Right})
            Append(m_IconGenerator.GenerateOptionMonsterIcon(playerUnitSet, side, MapIconType::OptionMonster));
    }
    if (!playerUnitSet)
        return;
    for (const Ptr<PlayerUnit>& unit : playerUnitSet->Units()) {
        if (unit && IsRemote(*unit))
            AddCharacterIcon("", true, GetMultiplayPlayerMapIconType(*unit), unit->Player, false);
    }
}

// Differs from RegisterPartyIcon only in leaving out the companion icons. Both append, so calling
// both on one list would double the player icon.
void MiniMapIconData::RegisterPlayerIcon(const Ptr<PlayerUnitSet>& playerUnitSet) {
    PlayerIcon = Append(m_IconGenerator.GeneratePlayerIcon(playerUnitSet, MapIconType::Player));
    if (!playerUnitSet)
        return;
    for (const Ptr<PlayerUnit>& unit : playerUnitSet->Units()) {
        if (unit && IsRemote(*unit))
            AddCharacterIcon("", true, GetMultiplayPlayerMapIconType(*unit), unit->Player, false);
    }
}

// Numbers other than 2 and 3 fall to the first type: PartyUnitNo 0 and 1 both give MultiPlayer_1.
MapIconType MiniMapIconData::GetMultiplayPlayerMapIconType(const PlayerUnit& unit) {
    return unit.PartyUnitNo == 3   ? MapIconType::MultiPlayer_3
           : unit.PartyUnitNo == 2 ? MapIconType::MultiPlayer_2
                                   : MapIconType::MultiPlayer_1;
}

MapIconType MiniMapIconData::GetMultiplayOpmonMapIconType(const PlayerUnit& unit) {
    return unit.PartyUnitNo == 3   ? MapIconType::MultiOptionMonster_3
           : unit.PartyUnitNo == 2 ? MapIconType::MultiOptionMonster_2
                                   : MapIconType::MultiOptionMonster_1;
}

Ptr<MapIconInfo> MiniMapIconData::AddStaticIcon(std::string name, MapIconType type, Vector3 position, bool found) {
    return Append(m_IconGenerator.GenerateStaticIcon(std::move(name), type, position, found));
}

Ptr<MapIconInfo> MiniMapIconData::AddMapImageIcon(std::string name, MapIconType type, Vector3 position,
                                                  Vector3 direction, bool found) {
    return Append(m_IconGenerator.GenerateMapImageIcon(std::move(name), type, position, direction, found));
}

Ptr<MapIconInfo> MiniMapIconData::AddDynamicIcon(std::string name, bool isRotate, MapIconType type,
                                                 Handle<Transform> target) {
    return Append(m_IconGenerator.GenerateDynamicIcon(std::move(name), isRotate, type, std::move(target)));
}

Ptr<MapIconInfo> MiniMapIconData::AddCharacterIcon(std::string name, bool isRotate, MapIconType type,
                                                   Handle<Character> target, bool clearOnDied) {
    return Append(
        m_IconGenerator.GenerateCharacterIcon(std::move(name), isRotate, type, std::move(target), clearOnDied));
}

Ptr<MapIconInfo> MiniMapIconData::AddDungeonTeleportIcon(std::string name, bool found, MapIconType type,
                                                         Ptr<DungeonTeleportCoordinate> teleport, Vector3 position) {
    return Append(
        m_IconGenerator.GenerateDungeonTeleportIcon(std::move(name), found, type, std::move(teleport), position));
}

// Going down keeps the indices right: dropping index 3 of 5 moves the old 4 to 3, which was
// already checked, and the next is 2. The index is signed so that it can reach -1 and end the
// loop.
void MiniMapIconData::CheckEnabledIcon() {
    for (auto index = static_cast<std::ptrdiff_t>(m_MapIconInfoList.size()) - 1; index >= 0; --index) {
        if (!m_MapIconInfoList[static_cast<std::size_t>(index)]->IsEnabledNow())
            DropIcon(static_cast<std::size_t>(index));
    }
}

// The icon must not be null. The returned reference points into the vector and holds only until
// the list next changes, so the callers here copy it at once.
const Ptr<MapIconInfo>& MiniMapIconData::Append(Ptr<MapIconInfo> icon) {
    icon->m_List = this;
    MarkChanged();
    return m_MapIconInfoList.emplace_back(std::move(icon));
}

// Shifts the icons after `index` down by one, so a caller in a loop must go from high to low.
void MiniMapIconData::DropIcon(std::size_t index) {
    // A copy, not a reference: erase destroys the list's own pointer, and the icon is still used
    // afterwards.
    const Ptr<MapIconInfo> icon = m_MapIconInfoList[index];
    if (icon->IsDynamic && icon.As<MapIconCharacter>())
        m_IconGenerator.ReleaseCharacterIcon(icon);
    icon->Clear();
    m_MapIconInfoList.erase(m_MapIconInfoList.begin() + static_cast<std::ptrdiff_t>(index));
    icon->m_List = nullptr;
    MarkChanged();
}

// The test compares before it decrements, so the first index is size - 1 and an empty list runs no
// step.
void MiniMapIconData::UpdateIcons() {
    for (std::size_t index = m_MapIconInfoList.size(); index-- > 0;)
        UpdateIcon(index);
}

// Passes over a disabled icon but leaves it in the list; CheckEnabledIcon does the dropping.
void MiniMapIconData::OnUpdateIcon() {
    // Only a dynamic icon follows anything, so the others need not be asked whether they are enabled.
    for (const Ptr<MapIconInfo>& icon : m_MapIconInfoList) {
        if (icon->IsDynamic && icon->IsEnabledNow())
            icon->OnUpdate();
    }
}

// The flag sits on the icon, not on a widget, so no widget is hidden by this.
void MiniMapIconData::ResetIconDrawFlag() {
    for (const Ptr<MapIconInfo>& icon : m_MapIconInfoList)
        icon->SetIsDrawOnMiniMap(false);
}

// Clears the icon but keeps its entry, so indices do not move; a later pass drops it once
// IsEnabledNow says no.
void MiniMapIconData::RemoveIconData(uint64_t gimmickId) {
    for (const Ptr<MapIconInfo>& icon : m_MapIconInfoList) {
        if (icon->HasGimmickId() && icon->GetGimmickId() == gimmickId) {
            icon->Clear();
            return;
        }
    }
}

// The first icon with the start point's gimmick id, found or not; null when the list has none.
Ptr<MapIconInfo> MiniMapIconData::GetFastTravelIcon(const MapFastTravel& fastTravel) const {
    for (const Ptr<MapIconInfo>& icon : m_MapIconInfoList) {
        if (icon->GetGimmickId() == fastTravel.StartPointGimmickId())
            return icon;
    }
    return nullptr;
}

} // namespace Velk
