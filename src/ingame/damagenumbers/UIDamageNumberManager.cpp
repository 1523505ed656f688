/*
 * Turns damage and heal events into floating numbers on the screen. Registering a character
 * attaches its events to handlers, which filter them, choose a pool by side, break state and
 * affinity, and look for an idle number there. Place then projects the character's position onto
 * the UI, finds the screen area it falls in and reserves slots of that area to get an offset. The
 * number holds those slots until the release action that Fill gave it hands them back to the grid.
 * The pools must be filled before the first event, since an empty pool drops its numbers.
 */
#include "ingame/damagenumbers/UIDamageNumberManager.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterParameter.h"
#include "actors/character/CharacterTransform.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/Damage.h"
#include "combat/status/Heal.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/window/Screen.h"
#include "ingame/damagenumbers/UIDamageNumber.h"
#include "ingame/statuswindows/StatusWindowUtility.h"
#include "presentation/camera/CameraManager.h"

#include <numbers>

namespace Velk {

// Only the six templates are listed as fields; the pools, the slots and the random source are
// built at run time.
VELK_REGISTER(UIDamageNumberManager) {
    VELK_FIELDS(m_PlayerDamagePrefab, m_EnemyDamagePrefab, m_BreakDamagePrefab, m_EnemyDamageAdvantagePrefab,
                m_EnemyDamageDisadvantagePrefab, m_RecoverPrefab);
}

// Free slots

UIDamageNumberManager::RandomGridContainer::RandomGridContainer(int maxColumn, int maxLow)
    : m_Grid(static_cast<size_t>(maxColumn * maxLow)), m_MaxColumn(maxColumn), m_MaxLow(maxLow) {}

// The grid is one flat array indexed by row + column * m_MaxLow: with eight rows, slot (2, 3) is
// entry 19. An index outside the array counts as taken, so it can never be reserved.
bool UIDamageNumberManager::RandomGridContainer::IsVacate(int column, int row) const {
    const int index = Index(column, row);
    return Inside(index) && !m_Grid[static_cast<size_t>(index)];
}

std::pair<int, int> UIDamageNumberManager::RandomGridContainer::GetRandomVacateGridFromLowColumn(
    VelkRandom& random) const {
    // Column 0 comes first in the array, so the first free entry lies in the innermost ring with
    // room: entry 10 with eight rows gives 10 / 8 = column 1. A full grid falls back to column 0.
    const auto free = std::ranges::find(m_Grid, false);
    const int column = free == m_Grid.end() ? 0 : static_cast<int>(free - m_Grid.begin()) / m_MaxLow;
    int row = 0;
    // The limit ends the loop when nothing is free. In a full grid every draw fails, and the last
    // row drawn is returned although it is taken.
    for (int lot = 0; lot < MAX_LOT; ++lot) {
        row = random.Range(0, m_MaxLow);
        if (IsVacate(column, row))
            break;
    }
    return {column, row};
}

// Draws over the whole grid, where GetRandomVacateGridFromLowColumn stays in the innermost ring
// with room. Nothing is reserved here, and after MAX_LOT failed draws the last slot is returned
// although it is taken.
std::pair<int, int> UIDamageNumberManager::RandomGridContainer::GetRandomVacateGrid(VelkRandom& random) const {
    int column = 0;
    int row = 0;
    for (int lot = 0; lot < MAX_LOT; ++lot) {
        column = random.Range(0, m_MaxColumn);
        row = random.Range(0, m_MaxLow);
        if (IsVacate(column, row))
            break;
    }
    return {column, row};
}

// Returns true only if this call took the slot, which lets ReserveNear8 list exactly what it owns.
bool UIDamageNumberManager::RandomGridContainer::ReserveCell(int column, int row) {
    if (!IsVacate(column, row))
        return false;
    m_Grid[static_cast<size_t>(Index(column, row))] = true;
    return true;
}

// Frees the slot whoever reserved it. A slot that is already free, or an index outside the array,
// changes nothing.
void UIDamageNumberManager::RandomGridContainer::ReleaseCell(int column, int row) {
    const int index = Index(column, row);
    if (Inside(index))
        m_Grid[static_cast<size_t>(index)] = false;
}

// Placement

std::pair<Vector2, UIDamageNumberManager::RandomGrid::CircleRandomizer::Cells> UIDamageNumberManager::RandomGrid::
    CircleRandomizer::GeneratePosition(bool isCritical, VelkRandom& random) {
    int column = 0;
    int row = 0;
    int ring = 0;
    // While slot (0, 0) is free the number takes it with ring 0, right on the character's point.
    // Once it is taken, column 0 stands for ring 1, so the other slots start 60 units out and
    // leave the centre to the first number.
    if (!m_Container.IsVacate(0, 0)) {
        std::tie(column, row) = m_Container.GetRandomVacateGridFromLowColumn(random);
        ring = column + 1;
    }
    Cells reserved;
    if (!isCritical) {
        // A full area overlaps: the last drawn slot is used, and its release frees it all the same.
        m_Container.ReserveCell(column, row);
        reserved.push_back({column, row});
    } else {
        // A critical number also takes the free slots around its own, which keeps later numbers at
        // a distance while the area has room.
        reserved = ReserveNear8(column, row);
    }
    // The eight rows are 45 degrees apart, starting at -180. In ring 1, row 2 gives -90 degrees
    // and the offset (0, -60), row 6 gives 90 degrees and (0, 60). In ring 0 the radius is 0 and
    // the angle has no effect.
    const float angle = (static_cast<float>(row) * 45 - 180) * Math::DEG_TO_RAD;
    const float radius = static_cast<float>(ring) * RADIUS_SCALE;
    return {{radius * std::cos(angle), radius * std::sin(angle)}, reserved};
}

UIDamageNumberManager::RandomGrid::CircleRandomizer::Cells UIDamageNumberManager::RandomGrid::CircleRandomizer::
    ReserveNear8(int column, int row) {
    Cells reserved;
    for (int c = column - 1; c <= column + 1; ++c)
        for (int r = row - 1; r <= row + 1; ++r) {
            // The range has to be checked here because the container tests only the flat index:
            // row 8 of column 0 would be entry 8, which is row 0 of column 1. Around (0, 0) four
            // slots remain, around (3, 3) all nine.
            if (c < 0 || c >= RADIUS_RESOLUTION || r < 0 || r >= ANGLE_RESOLUTION)
                continue;
            // Slots that another number holds are left out of the list, so the end of this number
            // does not free them. The list can be empty.
            if (m_Container.ReserveCell(c, r))
                reserved.push_back({c, r});
        }
    return reserved;
}

UIDamageNumberManager::RandomGrid::Placement UIDamageNumberManager::RandomGrid::GenerateDamageGridPosition(
    Vector3 world, bool isCritical, VelkRandom& random) {
    // Without a camera manager the number goes to the centre of the UI root and reserves slots
    // there as usual.
    const Vector2 point =
        CameraManager::IsValid() ? CameraManager::I()->WorldToUIScreenPosition_Scene(world) : Vector2::Zero();
    return GenerateDamageGridPosition(point, {Screen::Width(), Screen::Height()}, isCritical, random);
}

UIDamageNumberManager::RandomGrid::Placement UIDamageNumberManager::RandomGrid::GenerateDamageGridPosition(
    Vector2 point, Vector2Int screen, bool isCritical, VelkRandom& random) {
    // The early returns below hand back this bare point with area -1: the number is still shown,
    // but without an offset and without slots.
    Placement placement{point};
    const int areaWidth = screen.x / MAX_COLUMN;
    const int areaHeight = screen.y / MAX_LOW;
    // Integer division gives 0 for a screen smaller than eight pixels in one direction, and the
    // steps below divide by these sizes.
    if (areaWidth <= 0 || areaHeight <= 0)
        return placement;
    // The point is relative to the centre, so half the screen is added first. At 1920 x 1080 an
    // area is 240 x 135; the point (100, -50) gives column floor(1060 / 240) = 4 and row floor(490
    // / 135) = 3, hence area 3 + 8 * 4 = 35. The floor matters just below the low edge, where a
    // bare cast would round up to 0.
    const int column = static_cast<int>(std::floor((point.x + static_cast<float>(screen.x) / 2) / areaWidth));
    const int row = static_cast<int>(std::floor((point.y + static_cast<float>(screen.y) / 2) / areaHeight));
    const int area = row + MAX_LOW * column;
    if (area < 0 || area >= MAX_COLUMN * MAX_LOW)
        return placement;
    // Each area has its own container, so a number avoids only those placed in the same area.
    auto [offset, reserved] =
        m_ScreenGridCircleRandomizer[static_cast<size_t>(area)].GeneratePosition(isCritical, random);
    placement.point += offset;
    placement.area = area;
    placement.reserved = reserved;
    return placement;
}

void UIDamageNumberManager::RandomGrid::Remove(int area, int column, int row) {
    if (area < 0 || area >= MAX_COLUMN * MAX_LOW)
        return;
    m_ScreenGridCircleRandomizer[static_cast<size_t>(area)].ReleaseCell(column, row);
}

// Pools

Handle<UIDamageNumber> UIDamageNumberManager::CreateDamageNumber(const Handle<UIDamageNumber>& original) {
    // The copy becomes a child of the manager. The template must not be null, which Fill checks
    // before it calls.
    const Handle<SceneObject> copy = Instantiate(original->GetSceneObject(), GetTransform());
    copy->GetTransform()->SetLocalScale(Vector3::One());
    // The layout keeps its templates switched off; a copy is on, and idle until it shows a number.
    copy->SetActive(true);
    return copy->GetComponent<UIDamageNumber>();
}

// Tops the pool up to the count and never shrinks it, so it can be called repeatedly: if
// GetCreateNumberPrefab has made one number, Initialize adds the other nine. Without a template
// the pool stays as it is.
void UIDamageNumberManager::Fill(std::vector<Handle<UIDamageNumber>>& pool, const Handle<UIDamageNumber>& original,
                                 int count) {
    if (!original)
        return;
    while (static_cast<int>(pool.size()) < count) {
        const Handle<UIDamageNumber> number = CreateDamageNumber(original);
        number->SetRandom(&m_Random);
        // This is the way back for the slots that Place reserves. Without it an area would fill up
        // and its later numbers would overlap.
        number->SetReleaseAction({this, [this](const UIDamageNumber::HeldSlots& slots) { Release(slots); }});
        pool.push_back(number);
    }
}

void UIDamageNumberManager::Initialize() {
    Fill(m_EnemyDamagePrefabList, m_EnemyDamagePrefab, UI_DAMAGE_MAX);
    Fill(m_EnemyDamageAdvantagePrefabList, m_EnemyDamageAdvantagePrefab, UI_DAMAGE_MAX);
    Fill(m_EnemyDamageDisadvantagePrefabList, m_EnemyDamageDisadvantagePrefab, UI_DAMAGE_MAX);
    Fill(m_PlayerDamagePrefabList, m_PlayerDamagePrefab, UI_DAMAGE_MAX);
    Fill(m_RecoverPrefabList, m_RecoverPrefab, UI_DAMAGE_MAX);
    Fill(m_BreakDamagePrefabList, m_BreakDamagePrefab, UI_BREAK_DAMAGE_MAX);
}

std::vector<Handle<SceneObject>> UIDamageNumberManager::GetCreateNumberPrefab() {
    Fill(m_EnemyDamagePrefabList, m_EnemyDamagePrefab, 1);
    Fill(m_PlayerDamagePrefabList, m_PlayerDamagePrefab, 1);
    Fill(m_RecoverPrefabList, m_RecoverPrefab, 1);
    Fill(m_EnemyDamageAdvantagePrefabList, m_EnemyDamageAdvantagePrefab, 1);
    Fill(m_EnemyDamageDisadvantagePrefabList, m_EnemyDamageDisadvantagePrefab, 1);
    Fill(m_BreakDamagePrefabList, m_BreakDamagePrefab, 1);
    const auto first = [](const auto& pool) {
        // A pool left empty by a missing template yields an empty handle, so each pool keeps its
        // position in the result.
        return pool.empty() ? Handle<SceneObject>() : pool.front()->GetSceneObject();
    };
    return {first(m_EnemyDamagePrefabList),
            first(m_PlayerDamagePrefabList),
            first(m_RecoverPrefabList),
            first(m_EnemyDamageAdvantagePrefabList),
            first(m_EnemyDamageDisadvantagePrefabList),
            first(m_BreakDamagePrefabList)};
}

// Registration

void UIDamageNumberManager::Subscribe(const Handle<Character>& character, bool isPlayer) {
    // The manager is the key of each listener, and Unsubscribe removes by that key. Damage and
    // heal are tested separately, so a character with only one of them still gets its numbers.
    if (const Ptr<Damage> damage = character->GetDamage()) {
        if (isPlayer) {
            damage->onDamage.Add(this, [this](const HitProcessInfo& hit) { OnDamagePlayer(hit); });
            damage->onDirectDamage.Add(
                this, [this](const DamageValue& value, Handle<Character> target) { OnDamagePlayer(value, target); });
        } else {
            damage->onDamage.Add(this, [this](const HitProcessInfo& hit) { OnDamageEnemy(hit); });
            damage->onDirectDamage.Add(
                this, [this](const DamageValue& value, Handle<Character> target) { OnDamageEnemy(value, target); });
        }
    }
    if (const Ptr<Heal> heal = character->GetHeal())
        heal->onRecover.Add(this, [this](const HealInfo& info, Handle<Character> target) { OnRecover(info, target); });
}

// Removes the listeners of either side, so it needs no flag and does no harm on a character that
// was never registered.
void UIDamageNumberManager::Unsubscribe(const Handle<Character>& character) {
    if (!character)
        return;
    if (const Ptr<Damage> damage = character->GetDamage()) {
        damage->onDamage.RemoveAll(this);
        damage->onDirectDamage.RemoveAll(this);
    }
    if (const Ptr<Heal> heal = character->GetHeal())
        heal->onRecover.RemoveAll(this);
}

void UIDamageNumberManager::RegisterPlayer(const Handle<Character>& character) {
    if (!character)
        return;
    if (const Ptr<CharacterParameter> parameter = character->Parameter(); parameter && parameter->IsRemote)
        return;
    // Removing first keeps one listener per event when the same character is registered again;
    // otherwise one hit would show two numbers.
    Unsubscribe(character);
    Subscribe(character, true);
}

void UIDamageNumberManager::UnregisterPlayer(const Handle<Character>& character) {
    Unsubscribe(character);
}

// Remote characters are not filtered here as they are for players; instead OnDamageEnemy drops
// single hits that are marked remote.
void UIDamageNumberManager::RegisterEnemy(const Handle<Character>& character) {
    if (!character)
        return;
    Unsubscribe(character);
    Subscribe(character, false);
}

void UIDamageNumberManager::UnregisterEnemy(const Handle<Character>& character) {
    Unsubscribe(character);
}

// Showing

int UIDamageNumberManager::FirstIdle(std::span<const Handle<UIDamageNumber>> pool) {
    // At most the first UI_DAMAGE_MAX entries are searched, even if the span is longer. An empty
    // pool gives -1.
    const int count = std::min(static_cast<int>(pool.size()), UI_DAMAGE_MAX);
    for (int i = 0; i < count; ++i)
        if (pool[static_cast<size_t>(i)] && pool[static_cast<size_t>(i)]->CanPlay())
            return i;
    return -1;
}

// Call this only for a number that is about to play: the slots reserved here come back through
// that number's release action.
Vector2 UIDamageNumberManager::Place(UIDamageNumber& number, Vector3 world, bool isCritical) {
    RandomGrid::Placement placement = m_RandomGrid.GenerateDamageGridPosition(world, isCritical, m_Random);
    if (placement.area >= 0)
        number.Hold({placement.area, placement.reserved});
    number.GetTransform()->SetAsLastSibling();
    return placement.point;
}

void UIDamageNumberManager::Release(const UIDamageNumber::HeldSlots& slots) {
    for (const Vector2Int cell : slots.cells)
        m_RandomGrid.Remove(slots.area, cell.x, cell.y);
}

void UIDamageNumberManager::OnDamagePlayer(const HitProcessInfo& hit) {
    if (hit.damageValue)
        OnDamagePlayer(*hit.damageValue, hit.toCharacter);
}

void UIDamageNumberManager::OnDamagePlayer(const DamageValue& damage, const Handle<Character>& character) {
    if (!character || damage.GetValue() < 1 || damage.IsShrinkOnly())
        return;
    // The idle number is looked up before Place, so a dropped number reserves no slots.
    const int index = FirstIdle(m_PlayerDamagePrefabList);
    if (index < 0)
        return;
    UIDamageNumber& number = *m_PlayerDamagePrefabList[static_cast<size_t>(index)];
    const Vector2 point = Place(number, character->RootTransform()->Position(), damage.IsCritical());
    number.PlayPlayerDamage(index, damage.GetValue(), false, point);
}

void UIDamageNumberManager::OnDamageEnemy(const HitProcessInfo& hit) {
    // Only the hit event carries the remote flag; direct damage enters through the other overload
    // and skips this test.
    if (hit.isRemote || !hit.damageValue)
        return;
    OnDamageEnemy(*hit.damageValue, hit.toCharacter);
}

void UIDamageNumberManager::OnDamageEnemy(const DamageValue& damage, const Handle<Character>& character) {
    // Unlike player damage, a value below 1 is not filtered out, so a zero goes on to the number.
    if (!character || damage.IsShrinkOnly() || damage.IsGuarded())
        return;
    const Vector3 root = character->RootTransform()->Position();
    // The break state goes before affinity: while such a character is breaking, its damage uses
    // the break pool whatever the affinity is.
    if (StatusWindowUtility::IsThreatWindow(*character))
        if (const Ptr<BreakModule> breaking = character->GetModule<BreakModule>(); breaking && breaking->IsBreaking()) {
            PlayBreak(m_BreakDamagePrefabList, damage, root);
            return;
        }
    switch (damage.AffinityType) {
    case AffinityType::Bad:
        Play(m_EnemyDamageDisadvantagePrefabList, damage, root);
        break;
    case AffinityType::Good:
        Play(m_EnemyDamageAdvantagePrefabList, damage, root);
        break;
    case AffinityType::None:
        Play(m_EnemyDamagePrefabList, damage, root);
        break;
    }
}

void UIDamageNumberManager::OnRecover(const HealInfo& heal, const Handle<Character>& character) {
    // The amount itself is not tested, so a recovery of 0 is shown if the heal has its effect UI
    // enabled.
    if (!character || !character->IsActiveAndEnabled() || !heal.EnableEffectUI)
        return;
    PlayRecovery(m_RecoverPrefabList, heal.RecoverHp, character->RootTransform()->Position());
}

bool UIDamageNumberManager::Play(std::span<const Handle<UIDamageNumber>> pool, const DamageValue& damage,
                                 Vector3 world) {
    return Play(pool, damage.GetValue(), damage.IsCritical(), damage.AffinityType, world);
}

// Returns false when no number is idle, and then nothing has been reserved or changed. The index
// passed on is the number's position in its pool.
bool UIDamageNumberManager::Play(std::span<const Handle<UIDamageNumber>> pool, int number, bool isCritical,
                                 AffinityType affinity, Vector3 world) {
    const int index = FirstIdle(pool);
    if (index < 0)
        return false;
    UIDamageNumber& shown = *pool[static_cast<size_t>(index)];
    const Vector2 point = Place(shown, world, isCritical);
    shown.Play(index, number, isCritical, point, affinity);
    return true;
}

bool UIDamageNumberManager::PlayBreak(std::span<const Handle<UIDamageNumber>> pool, const DamageValue& damage,
                                      Vector3 world) {
    return Play(pool, damage, world);
}

bool UIDamageNumberManager::PlayRecovery(std::span<const Handle<UIDamageNumber>> pool, int amount, Vector3 world) {
    const int index = FirstIdle(pool);
    if (index < 0)
        return false;
    UIDamageNumber& shown = *pool[static_cast<size_t>(index)];
    // A recovery is never critical, so it takes one slot and not a block.
    const Vector2 point = Place(shown, world, false);
    shown.PlayRecovery(index, amount, point);
    return true;
}

} // namespace Velk
