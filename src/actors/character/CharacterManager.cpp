/*
 * Keeps the characters of a scene in one registry and builds the player units and companions that
 * enter it. `m_Characters` holds them in order of adding, and `m_GroupFiles` holds the same
 * handles sorted by group, so whatever adds, removes or clears in one has to do so in the other. A
 * unit request starts one asynchronous load per character; a character that arrives is put in
 * through `Add`, and the unit is made when the last load has answered. The queries walk the
 * registry in order of adding and leave out the dead. `UpdateStep` does the work that recurs:
 * caches, units, companion handlers and the sweep of stale look-at targets.
 */
#include "actors/character/CharacterManager.h"

#include "actors/companions/OptionMonsterController.h"
#include "actors/companions/OptionMonsterParameter.h"
#include "actors/lookat/LookAtNearCharacter.h"
#include "actors/lookat/LookAtTargets.h"

#include "actors/ai/AIController.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/hate/HateModule.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/Party.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerManager.h"
#include "actors/players/PlayerParameter.h"
#include "actors/targeting/EnemyDistanceCache.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/registry/UserManager.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/physics/CharacterController.h"
#include "ingame/map/MapManager.h"

namespace Velk {

namespace {

// Room reserved up front, not a limit: the lists still grow past these sizes, at the price of an
// allocation.
constexpr std::size_t REGISTRY_CAPACITY = 120;
constexpr std::size_t FRIEND_CAPACITY = 12;

// The handle is tested first, so `IsDead` is not called through an empty one.
bool IsLiving(const Handle<Character>& character) {
    return character && !character->IsDead();
}

/// Whether the hate of `from` takes in `to`: an enemy whose AI ignores status-holder objects takes in no battle object.
bool TakesInHate(const Character& from, const Character& to) {
    // A refusal needs both an enemy on the `from` side and an object on the `to` side. Asked the
    // other way round, with the object as `from`, the same pair passes here, so the two directions
    // can differ.
    if (to.CharacterType() != CharacterParameter::CharacterType::Object ||
        from.CharacterType() != CharacterParameter::CharacterType::Enemy)
        return true;
    // Each link of this chain may be missing; without the parameter, the unit model, the enemy
    // model or its AI there is nothing that says to ignore, and the object is taken in.
    const Ptr<EnemyParameter> enemy = EnemyParameter::Of(from);
    const Ptr<EnemyModel> model = enemy && enemy->EnemyUnitModel ? enemy->EnemyUnitModel->Enemy() : nullptr;
    return !(model && model->EnemyAi && model->EnemyAi->IgnoresStatusHolderObject);
}

} // namespace

CharacterManager::CharacterManager()
    : m_PlayerUnitSet(Make<Velk::PlayerUnitSet>()), m_EnemyDistanceCache(Make<Velk::EnemyDistanceCache>()) {
    m_Characters.reserve(REGISTRY_CAPACITY);
    m_FriendCharacters.reserve(FRIEND_CAPACITY);
    m_FindAllList.reserve(REGISTRY_CAPACITY);
    m_EnemyDistanceCache->Initialize();
}

// Hands out the bare pointer while `m_EnemyDistanceCache` stays the owner, which is why
// `OnRelease` unregisters that same pointer.
void CharacterManager::Init() {
    EnemyDistanceCache::Register(m_EnemyDistanceCache.Get());
}

void CharacterManager::OnRelease() {
    EnemyDistanceCache::Unregister(m_EnemyDistanceCache.Get());
}

void CharacterManager::UpdateStep() {
    m_EnemyDistanceCache->OnUpdate(Clock::DeltaTime());
    m_PlayerUnitSet->Update(Clock::DeltaTime());
    // Handlers whose controller is gone are dropped before the loop below, so `Tick` is not called
    // on one of them.
    std::erase_if(m_OptionMonsterControllerHandlers,
                  [](const Ptr<OptionMonsterControllerHandler>& handler) { return !handler->Controller(); });
    for (const Ptr<OptionMonsterControllerHandler>& handler : m_OptionMonsterControllerHandlers)
        handler->Tick();
    // Runs from the back so that an erase moves just the entries already seen. With five targets,
    // erasing index 2 shifts 3 and 4 down, and the loop goes on at 1 without skipping any.
    for (std::size_t i = m_LookAtTargetList.size(); i-- > 0;)
        if (!m_LookAtTargetList[i] || !m_LookAtTargetList[i]->GetSceneObject())
            m_LookAtTargetList.erase(m_LookAtTargetList.begin() + static_cast<std::ptrdiff_t>(i));
}

Ptr<PlayerUnit> CharacterManager::AddPlayerUnit(const Ptr<PlayerUnit>& unit) {
    return m_PlayerUnitSet->AddUnit(unit);
}

void CharacterManager::HideOptionMonsters() {
    for (const Ptr<PlayerUnit>& unit : m_PlayerUnitSet->Units())
        if (unit)
            unit->HideOptionMonster();
}

// Takes out one entry, the latest: from A, B, A, removing A leaves A, B. The reverse iterator has
// to be stepped once before `base()`, since `base()` points one place past the element it stands
// for. A target that is not listed changes nothing.
void CharacterManager::RemoveLookAtTarget(const Handle<LookAtCharacterTarget>& target) {
    const auto last = std::find(m_LookAtTargetList.rbegin(), m_LookAtTargetList.rend(), target);
    if (last != m_LookAtTargetList.rend())
        m_LookAtTargetList.erase(std::next(last).base());
}

// Registration.

void CharacterManager::Add(const Handle<Character>& character) {
    if (!character)
        return;
    // No check for a character that is already in: a second `Add` makes a second entry, and
    // `Remove` takes them out one at a time, latest first.
    m_Characters.push_back(character);
    // The order number only goes up, so the group files can be merged back into the order of
    // adding. It stays with the character when it changes group.
    File(character, m_NextOrder++);
    // Keeping the world pose means the character does not move when it goes under the manager.
    character->Component::GetTransform()->SetParent(GetTransform(), KeepPose::World);
    if (const Handle<AI::AIController> ai = character->GetComponent<AI::AIController>())
        m_AIControllerList.push_back(ai);
    if (const Handle<OptionMonsterController> companion = character->GetComponent<OptionMonsterController>())
        m_OptionMonsterControllerHandlers.push_back(Make<OptionMonsterControllerHandler>(companion));
    // Without a map manager the type is `None`, which counts as outside a dungeon, so hate is
    // registered. In a dungeon or a shrine, `Add` leaves the hate tables alone.
    const MapType mapType = MapManager::IsValid() ? MapManager::I()->GetMapType() : MapType::None;
    const bool inDungeon = mapType == MapType::Dungeon || mapType == MapType::Shrine;
    if (!inDungeon)
        RegisterHate(character);
}

// Makes the character and its living opponents known to each other's hate, in both directions. It
// reads the group files and not the whole registry, so groups that are no opponents cost one test
// per group. The handle must not be empty.
void CharacterManager::RegisterHate(const Handle<Character>& my) {
    const CharacterGroup mine = my->GroupType();
    // A member used as scratch space: clearing keeps its memory for the next call. It is cleared
    // at the end as well, so that it keeps no handles between calls.
    m_HateCandidates.clear();
    int opponentFiles = 0;
    for (const GroupFile& file : m_GroupFiles) {
        if (CharacterOpponentUtility::IsOpponent(mine, file.group)) {
            m_HateCandidates.insert(m_HateCandidates.end(), file.members.begin(), file.members.end());
            ++opponentFiles;
        }
    }
    // One file is already sorted by order number, so the sort is needed only when several were
    // joined. Files holding 1, 4 and 2 are joined as 1, 4, 2 and sorted to 1, 2, 4, so opponents
    // are registered in the order in which they were added.
    if (opponentFiles > 1)
        std::ranges::sort(m_HateCandidates, {}, &Filed::order);
    for (const Filed& candidate : m_HateCandidates) {
        const Handle<Character>& other = candidate.character;
        // The dead are no one's opponent: their tables were emptied when they fell, and they take their opponents in
        // again when they revive.
        if (!IsLiving(other) || other == my || !CharacterOpponentUtility::IsOpponent(mine, other->GroupType()))
            continue;
        // The two directions are tested apart, and either side may have no hate module. With an
        // enemy whose AI ignores status-holder objects and a battle object, the enemy does not get
        // the object, while the object's module, if it has one, still gets the enemy.
        if (const Ptr<HateModule> hate = my->Hate(); hate && TakesInHate(*my, *other))
            hate->RegisterTargetableCharacter(other);
        if (const Ptr<HateModule> hate = other->Hate(); hate && TakesInHate(*other, *my))
            hate->RegisterTargetableCharacter(my);
    }
    m_HateCandidates.clear();
}

// To be called after the character's group has changed, because `File` reads the new group from
// the character. It is filed under its old order number: number 7 moving into a file that holds 3
// and 9 lands between them. A character that was not filed is left out, not added.
void CharacterManager::OnGroupChanged(const Handle<Character>& character) {
    uint64_t order = 0;
    if (character && Unfile(character, &order))
        File(character, order);
}

void CharacterManager::File(const Handle<Character>& character, uint64_t order) {
    const CharacterGroup group = character->GroupType();
    auto file = std::ranges::find(m_GroupFiles, group, &GroupFile::group);
    // A group gets its file when its first member comes. The push may move the vector's storage
    // and so invalidate `file`, which is why it is fetched again afterwards.
    if (file == m_GroupFiles.end()) {
        m_GroupFiles.push_back({group, {}});
        file = std::prev(m_GroupFiles.end());
        file->members.reserve(REGISTRY_CAPACITY);
    }
    // Keeps the file sorted, which `RegisterHate` relies on. A newly added character has the
    // highest number and goes to the end; one that changed group goes to its place in between.
    const auto at = std::ranges::upper_bound(file->members, order, {}, &Filed::order);
    file->members.insert(at, {character, order});
}

// Looks through all the files and not just the one of the character's present group, since after a
// change of group it still stands in the old one. Returns false when it is in none, and then
// leaves `order` as it was.
bool CharacterManager::Unfile(const Handle<Character>& character, uint64_t* order) {
    for (GroupFile& file : m_GroupFiles) {
        const auto last = std::ranges::find(file.members.rbegin(), file.members.rend(), character, &Filed::character);
        if (last == file.members.rend())
            continue;
        // Read before the erase below, which makes `last` invalid.
        if (order)
            *order = last->order;
        file.members.erase(std::next(last).base());
        return true;
    }
    return false;
}

// Places the enemy under the manager and announces it, without entering it in the registry; that
// is what `Add` does.
void CharacterManager::OnCreateEnemy(const Handle<Character>& enemy) {
    if (!enemy)
        return;
    enemy->Component::GetTransform()->SetParent(GetTransform(), KeepPose::World);
    onCreateEnemy.Invoke(enemy);
}

// Removes one entry, the latest that matches, and tells whether there was one. The two flags
// decide separately whether its scene object is destroyed and whether the character is reset; with
// both false it just leaves the registry.
bool CharacterManager::Remove(const Handle<Character>& match, bool isDestory, bool isReset) {
    for (auto it = m_Characters.rbegin(); it != m_Characters.rend(); ++it) {
        if (*it != match)
            continue;
        // A copy, because the entry that `it` points to is erased further down while the handle is
        // still needed for `Unfile`.
        const Handle<Character> character = *it;
        if (isDestory && character)
            Destroy(character->GetSceneObject());
        if (isReset && character)
            character->Reset();
        // Handlers of companions that this character owns go with it, along with those whose
        // controller is already gone.
        std::erase_if(m_OptionMonsterControllerHandlers, [&character](const Ptr<OptionMonsterControllerHandler>& h) {
            return !h->Controller() || h->Controller()->Owner() == character;
        });
        // Stepping the reverse iterator before `base()` gives the entry itself: with the match at
        // index 3, `it.base()` is index 4 and `std::next(it).base()` is 3. The erase invalidates
        // `it`, so the function returns without going on with the loop.
        m_Characters.erase(std::next(it).base());
        Unfile(character);
        return true;
    }
    return false;
}

void CharacterManager::RemoveAll(const std::function<bool(const Handle<Character>&)>& match) {
    // Backwards by index, so an erase does not shift the entries still to be tested.
    for (std::size_t i = m_Characters.size(); i-- > 0;) {
        // A copy, as the erase would otherwise pull the handle away before `Unfile` uses it. It
        // may be empty, and `match` is asked about empty entries too, so the predicate has to cope
        // with one.
        const Handle<Character> character = m_Characters[i];
        if (!match(character))
            continue;
        if (character)
            Destroy(character->GetSceneObject());
        m_Characters.erase(m_Characters.begin() + static_cast<std::ptrdiff_t>(i));
        Unfile(character);
    }
}

void CharacterManager::Clear() {
    for (const Handle<Character>& character : m_Characters)
        if (character)
            Destroy(character->GetSceneObject());
    // The registry and the group files are emptied together, otherwise `RegisterHate` would still
    // find characters that the registry no longer has. The order number is not set back, so later
    // characters keep counting upwards.
    m_Characters.clear();
    m_GroupFiles.clear();
    m_FindAllList.clear();
}

// Creation.

namespace {

/// The unit-change module, with the change-in attack of the player's mount type.
void AttachParty(Character& player) {
    const auto party = Make<Party>();
    player.Optional().Party.Attach(party);
    const Ptr<CharacterParameter> parameter = player.Parameter();
    // Without parameters `own` is null, no step skill matches, and the party is initialized with
    // an empty list.
    const Ptr<PlayerParameter> own = parameter ? parameter->PlayerParameter.Pin() : nullptr;
    std::vector<Ptr<PlayerStepSkillModel>> stepSkills;
    for (const Ptr<PlayerStepSkillModel> step : Database::I().PlayerStepSkills())
        if (own && step->MountType == own->MountType)
            stepSkills.push_back(step);
    party->InitializeChangeInSequence(stepSkills);
}

} // namespace

void CharacterManager::KeepUntilBuilt(const Ptr<Object>& loading) {
    // The builder holds its loading weakly: the build goes on only while someone holds it.
    m_Builds.push_back(loading);
    const auto typed = loading.Cast<CharacterBuilder::Loading>();
    // The callback belongs to the loading itself, so it captures a weak reference; a strong one
    // would make the loading hold itself alive. Once completed, the entry is found by its address
    // and dropped from `m_Builds`.
    typed->AddCompleted({this, [this, weak = Weak<Object>(loading)](const Handle<Character>&, const Error&) {
                             std::erase_if(m_Builds,
                                           [&weak](const Ptr<Object>& held) { return held.Get() == weak.Get(); });
                         }});
}

/// What a unit's loads have brought so far; the unit is made once every load has answered.
struct CharacterManager::UnitArrival final : Object {
    Handle<Character> player;
    Handle<Character> left;
    Handle<Character> right;
    // Loads that have not answered yet. A failed load counts as an answer too, so the count
    // reaches zero either way, and `failed` tells the outcome.
    int waiting = 0;
    bool failed = false;
};

void CharacterManager::CreatePartyUnit(const Ptr<UserPartyUnitModel>& userPartyUnit,
                                       std::function<void(Ptr<PlayerUnit>)> onComplete,
                                       const std::vector<Ptr<UnitAdditionalDataModel>>& unitAdditionalDataModels) {
    // A null unit, from a build that failed, is still passed on to `onComplete`. For a made unit,
    // the party module is attached before the unit joins the set, so it is there by the time the
    // set holds the unit.
    BuildUnit(userPartyUnit->No, userPartyUnit, unitAdditionalDataModels, /*isMulti=*/false,
              [this, onComplete = std::move(onComplete)](const Ptr<PlayerUnit>& unit) {
                  if (unit) {
                      AttachParty(*unit->Player);
                      AddPlayerUnit(unit);
                  }
                  if (onComplete)
                      onComplete(unit);
              });
}

void CharacterManager::CreateUnit(int32_t unitNo, const Ptr<UserPartyUnitModel>& userPartyUnit,
                                  std::function<void(Ptr<PlayerUnit>)> onComplete,
                                  const std::vector<Ptr<UnitAdditionalDataModel>>& unitAdditionalDataModels) {
    // Unlike `CreatePartyUnit`, this neither attaches a party module nor adds the unit to the set;
    // the caller gets the unit and can use `AddPlayerUnit`.
    BuildUnit(unitNo, userPartyUnit, unitAdditionalDataModels, /*isMulti=*/true, std::move(onComplete));
}

void CharacterManager::BuildUnit(int32_t unitNo, const Ptr<UserPartyUnitModel>& userPartyUnit,
                                 const std::vector<Ptr<UnitAdditionalDataModel>>& unitAdditionalDataModels,
                                 bool isMulti, std::function<void(Ptr<PlayerUnit>)> onComplete) {
    const bool isRemote = static_cast<const std::string&>(userPartyUnit->UserId) != UserManager::GetMyUserId();
    const OpmonType owner = isRemote ? OpmonType::Another : OpmonType::Own;
    // The unit number is cast straight to a colour, so the numbers of multiplayer units have to
    // agree with the enum's values from `Multi1` to `Multi3`. Any number outside that range, and
    // any unit that is not multiplayer, gets `Single`.
    const bool isColoured = isMulti && unitNo >= static_cast<int32_t>(UnitColorType::Multi1) &&
                            unitNo <= static_cast<int32_t>(UnitColorType::Multi3);
    const UnitColorType color = isColoured ? static_cast<UnitColorType>(unitNo) : UnitColorType::Single;
    const auto arrival = Make<UnitArrival>();
    // Fixed before the first load starts, because a load can answer at once: a companion without a
    // record does so inside `LoadOptionMonster`. With a player and a left companion the count is
    // 2; such an early answer brings it to 1, and the unit still waits for the player.
    arrival->waiting =
        1 + (userPartyUnit->HasLeftOptionMonster() ? 1 : 0) + (userPartyUnit->HasRightOptionMonster() ? 1 : 0);
    // Captures by value, since the loads answer after this function has returned; the shared
    // `arrival` lives as long as a callback that holds it.
    const auto arrived = [this, arrival, unitNo, userPartyUnit, onComplete, unitAdditionalDataModels] {
        if (--arrival->waiting > 0)
            return;
        // A unit with a character that could not be built is not made: what was built for it goes too.
        if (arrival->failed)
            for (const Handle<Character>& built : {arrival->player, arrival->left, arrival->right})
                if (built)
                    Remove(built, /*isDestory=*/true, /*isReset=*/false);
        // `CompleteUnit` needs a player, and that is given here: a missing player has set
        // `failed`. `onComplete` runs once per request, with null after a failure.
        const Ptr<PlayerUnit> unit =
            arrival->failed ? nullptr : CompleteUnit(unitNo, userPartyUnit, *arrival, unitAdditionalDataModels);
        if (onComplete)
            onComplete(unit);
    };
    LoadPlayer(userPartyUnit, isMulti, color, isRemote, {this, [arrival, arrived](const Handle<Character>& player) {
                                                             arrival->player = player;
                                                             // A failure sticks: a later load that succeeds does
                                                             // not clear it.
                                                             arrival->failed = arrival->failed || !player;
                                                             arrived();
                                                         }});
    for (const OptionMonsterStandType stand : {OptionMonsterStandType::Left, OptionMonsterStandType::Right}) {
        // Has to be the same test as the one that set `waiting`. A side that was counted but not
        // loaded would leave the count above zero, and the unit would never be completed.
        if (!(stand == OptionMonsterStandType::Left ? userPartyUnit->HasLeftOptionMonster()
                                                    : userPartyUnit->HasRightOptionMonster()))
            continue;
        LoadOptionMonster(userPartyUnit->GetOptionMonster(stand), UniqueOptionMonsterId(*userPartyUnit, stand), stand,
                          isMulti, color, owner,
                          {this, [arrival, arrived, stand](const Handle<Character>& m) {
                               (stand == OptionMonsterStandType::Left ? arrival->left : arrival->right) = m;
                               arrival->failed = arrival->failed || !m;
                               arrived();
                           }});
    }
}

int32_t CharacterManager::UniqueOptionMonsterId(const UserPartyUnitModel& userPartyUnit,
                                                OptionMonsterStandType standType) {
    return standType == OptionMonsterStandType::Left ? userPartyUnit.UniqueLeftOptionMonsterId
                                                     : userPartyUnit.UniqueRightOptionMonsterId;
}

void CharacterManager::LoadPlayer(const Ptr<UserPartyUnitModel>& userPartyUnit, bool isMulti,
                                  UnitColorType unitColorType, bool isRemote, Action<Handle<Character>> onComplete) {
    const auto parameter =
        PlayerParameter::CreateFrom(userPartyUnit, userPartyUnit->UniquePlayerId, isRemote, unitColorType);
    const PlayerBuildParam buildParam(parameter, isMulti);
    const Ptr<CharacterBuilder> builder = CharacterBuilder::Player(buildParam);
    const auto loading = builder->Build(Handle<Component>(this));
    // Must come before this function returns, since the local `loading` is otherwise the only
    // strong reference taken here.
    KeepUntilBuilt(loading);
    loading->AddCompleted(
        {this, [this, userPartyUnit, onComplete](const Handle<Character>& player, const Error& error) {
             if (error || !player) {
                 EngineLog::Error(
                     Format("The party unit {0} could not be built: {1}", userPartyUnit->No, error.Message()), this);
                 onComplete.Invoke(nullptr);
                 return;
             }
             // Entered in the registry before the caller hears of it. `BuildUnit` relies on this
             // when another load of the unit fails: it takes the player out again through
             // `Remove`, which finds only what has been added.
             Add(player);
             onComplete.Invoke(player);
         }});
}

void CharacterManager::LoadOptionMonster(const Ptr<UserOptionMonsterModel>& optionMonster, int32_t uniqueId,
                                         OptionMonsterStandType standType, bool isMulti, UnitColorType unitColorType,
                                         OpmonType ownerType, Action<Handle<Character>> onComplete) {
    // Answers on the spot, before the function returns, so the caller must be ready for its
    // callback by the time it calls.
    if (!optionMonster) {
        EngineLog::Error(Format("The companion {0} has no record to be built from", uniqueId), this);
        onComplete.Invoke(nullptr);
        return;
    }
    const auto parameter =
        OptionMonsterParameter::CreateFrom(optionMonster, uniqueId, standType, unitColorType, ownerType);
    const OptionMonsterBuildParam buildParam(parameter, isMulti);
    const auto loading = CharacterBuilder::OptionMonster(buildParam)->Build(Handle<Component>(this));
    KeepUntilBuilt(loading);
    loading->AddCompleted(
        {this, [this, uniqueId, onComplete](const Handle<Character>& companion, const Error& error) {
             if (error || !companion) {
                 EngineLog::Error(Format("The companion {0} could not be built: {1}", uniqueId, error.Message()), this);
                 onComplete.Invoke(nullptr);
                 return;
             }
             // Added first and handed on second, as in `LoadPlayer`, so that a failed unit can
             // remove the companion again.
             Add(companion);
             onComplete.Invoke(companion);
         }});
}

void CharacterManager::ChangeOptionMonster(const Ptr<UserPartyUnitModel>& userPartyUnit,
                                           const Ptr<UserOptionMonsterModel>& userOptionMonster,
                                           OptionMonsterStandType standType,
                                           std::function<void(Handle<Character>)> onComplete) {
    // No companion given means that the side is to be emptied. `onComplete` is not called on this
    // path; from this overload it runs only after a built companion has been put in.
    if (!userOptionMonster) {
        RemoveOptionMonster(userPartyUnit, standType);
        return;
    }
    // The companion on the side stays in place during the load and is replaced only when the new
    // one has arrived.
    LoadOptionMonster(userOptionMonster, UniqueOptionMonsterId(*userPartyUnit, standType), standType,
                      /*isMulti=*/false, UnitColorType::Single, OpmonType::Own,
                      {this, [this, userPartyUnit, standType, onComplete](const Handle<Character>& monster) {
                           // One that could not be built has said so; the side keeps its companion.
                           if (monster)
                               ChangeOptionMonster(userPartyUnit, monster, standType, onComplete);
                       }});
}

void CharacterManager::ChangeOptionMonster(const Ptr<UserPartyUnitModel>& userPartyUnit,
                                           const Handle<Character>& optionMonster, OptionMonsterStandType standType,
                                           std::function<void(Handle<Character>)> onComplete) {
    // Looked up now and not when the load began, so a unit that has left the set in the meantime
    // is not touched.
    const Ptr<PlayerUnit> unit = userPartyUnit ? m_PlayerUnitSet->Find(*userPartyUnit) : nullptr;
    if (!unit)
        return;
    // Listeners are told while the old companion still exists, and it leaves the registry before
    // the new one takes its side.
    if (const Handle<Character> old = unit->GetOptionMonster(standType)) {
        onRemoveOptionMonster.Invoke(old);
        Remove(old, /*isDestory=*/true, /*isReset=*/true);
    }
    // An empty handle clears the side. That is how `RemoveOptionMonster` works, and then no
    // creation is announced.
    unit->SetOptionMonster(optionMonster, standType, /*warpToPlayer=*/true);
    if (optionMonster)
        onCreateOptionMonster.Invoke(optionMonster);
    if (onComplete)
        onComplete(optionMonster);
}

void CharacterManager::RemoveOptionMonster(const Ptr<UserPartyUnitModel>& userPartyUnit,
                                           OptionMonsterStandType standType) {
    ChangeOptionMonster(userPartyUnit, Handle<Character>(), standType, nullptr);
}

Ptr<PlayerUnit> CharacterManager::CompleteUnit(int32_t unitNo, const Ptr<UserPartyUnitModel>& userPartyUnit,
                                               const UnitArrival& arrival,
                                               const std::vector<Ptr<UnitAdditionalDataModel>>& additionalData) {
    // Has to be set, as it is used below without a test; the companions may be empty.
    const Handle<Character> player = arrival.player;
    const auto unit = Make<PlayerUnit>(unitNo, userPartyUnit, player, arrival.left, arrival.right);
    // The manager is looked up when the event fires, not now, because it may be gone by then; in
    // that case the player is not warped.
    player->Physics()->onReturnToSafe.Add(player, [player] {
        if (PlayerManager::IsValid())
            PlayerManager::I()->WarpToSafePotision(player);
    });
    // Passive skills are set before the unit's characters are announced, so listeners meet a unit
    // that already has them.
    unit->SetPassiveSkills(additionalData);
    // The player is announced before its companions. For a party unit this comes before
    // `CreatePartyUnit` attaches the party module and adds the unit to the set, so a listener
    // cannot count on either yet.
    onCreatePlayer.Invoke(player);
    for (const Handle<Character>& companion : {arrival.left, arrival.right})
        if (companion)
            onCreateOptionMonster.Invoke(companion);
    return unit;
}

// Builds a player without companions and without the party module, so there is a single load to
// wait for and no `UnitArrival`.
void CharacterManager::CreateHumanUnit(const Ptr<UserPartyUnitModel>& userPartyUnit, bool walk,
                                       std::function<void(Ptr<PlayerUnit>)> onComplete) {
    const auto parameter = PlayerParameter::CreateForHuman(userPartyUnit, userPartyUnit->UniquePlayerId);
    PlayerBuildParam buildParam(parameter, false);
    buildParam.IsWalk = walk;
    const Ptr<CharacterBuilder> builder = PlayerBuildParamExtensions::Human_NoAttack(buildParam);
    const auto loading = builder->Build(Handle<Component>(this));
    KeepUntilBuilt(loading);
    loading->AddCompleted(
        {this, [this, userPartyUnit, onComplete](const Handle<Character>& player, const Error& error) {
             if (error || !player) {
                 EngineLog::Error(
                     Format("The human of party unit {0} could not be built: {1}", userPartyUnit->No, error.Message()),
                     this);
                 if (onComplete)
                     onComplete(nullptr);
                 return;
             }
             // Whoever waits for the unit hears of it even when its set-up fails, as with damaged master data.
             Ptr<PlayerUnit> unit;
             // Covers the set-up alone. If it throws, `unit` stays null and `onComplete` is still
             // called below; being outside the `try`, an exception from `onComplete` itself is not
             // logged as a failed set-up.
             try {
                 unit = SetUpHumanUnit(userPartyUnit, player);
             } catch (const std::exception& failure) {
                 EngineLog::Error(
                     Format("The human of party unit {0} could not be set up: {1}", userPartyUnit->No, failure.what()),
                     this);
             }
             if (onComplete)
                 onComplete(unit);
         }});
}

Ptr<PlayerUnit> CharacterManager::SetUpHumanUnit(const Ptr<UserPartyUnitModel>& userPartyUnit,
                                                 const Handle<Character>& player) {
    // The look-at parts are given in a town only; without a map manager the player goes without
    // them.
    if (MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Town) {
        player->Optional().LookAtNearCharacter.Attach(Make<LookAtNearCharacter>(LookAtNearCharacter::Type::Player));
        player->GetSceneObject()->GetOrAddComponent<LookAtCharacterTarget>()->Initialize(player, false);
    }
    Add(player);
    const auto unit = Make<PlayerUnit>(userPartyUnit->No, userPartyUnit, player, nullptr, nullptr);
    // Here the unit joins the set before `onCreatePlayer`, so its listeners can already find it
    // there, unlike those of a party unit.
    AddPlayerUnit(unit);
    player->Physics()->onReturnToSafe.Add(player, [player] {
        if (PlayerManager::IsValid())
            PlayerManager::I()->WarpToSafePotision(player);
    });
    onCreatePlayer.Invoke(player);
    return unit;
}

// Queries.

Handle<Character> CharacterManager::CurrentPlayerCharacter() const {
    // Read through the set's own pointer: many parts of a frame ask for the player, and a copy would count the unit
    // up and down each time.
    const Ptr<PlayerUnit>& unit = m_PlayerUnitSet->Current();
    return unit ? unit->Player : nullptr;
}

Ptr<PlayerUnit> CharacterManager::CurrentPlayerUnit() const {
    return m_PlayerUnitSet->Current();
}

// `IsValid` comes first so that the instance is not asked for when there is none; this can be
// called at any time.
bool CharacterManager::HasCurrent() {
    return IsValid() && I()->CurrentPlayerUnit();
}

// The first living one in order of adding, or an empty handle when the group has none.
Handle<Character> CharacterManager::Find(CharacterGroup groupType) const {
    for (const Handle<Character>& character : m_Characters)
        if (IsLiving(character) && character->GroupType() == groupType)
            return character;
    return nullptr;
}

// Returns a reference to a list that `FindOpponentAll` fills too. The next call of either
// overwrites it, and `Clear` empties it, so a caller that keeps the result or makes another query
// while looping over it needs its own copy.
const std::vector<Handle<Character>>& CharacterManager::FindAll(CharacterGroup groupType, bool withoutDeactiveObj,
                                                                bool withoutOptionMonster) {
    m_FindAllList.clear();
    for (const Handle<Character>& character : m_Characters) {
        if (!IsLiving(character) || character->GroupType() != groupType)
            continue;
        // Asks about the whole hierarchy, so a character under an inactive parent is left out
        // although it may be active itself.
        if (withoutDeactiveObj && !character->GetSceneObject()->IsActiveInHierarchy())
            continue;
        if (withoutOptionMonster && character->CharacterType() == CharacterParameter::CharacterType::OptionMonster)
            continue;
        m_FindAllList.push_back(character);
    }
    return m_FindAllList;
}

const std::vector<Handle<Character>>& CharacterManager::FindOpponentAll(CharacterGroup groupType,
                                                                        bool withoutDeactiveObj,
                                                                        bool withoutOptionMonster) {
    // The same list as in `FindAll`: a result still held from there is gone from this line on.
    m_FindAllList.clear();
    for (const Handle<Character>& character : m_Characters) {
        if (!IsLiving(character) || !CharacterOpponentUtility::IsOpponent(groupType, character->GroupType()))
            continue;
        if (withoutDeactiveObj && !character->GetSceneObject()->IsActiveInHierarchy())
            continue;
        if (withoutOptionMonster && character->CharacterType() == CharacterParameter::CharacterType::OptionMonster)
            continue;
        m_FindAllList.push_back(character);
    }
    return m_FindAllList;
}

namespace {

/// The first character that the filter lets through with a key strictly better than every earlier one's, and than
/// `worst`.
template <class Key, class Better>
Handle<Character> Best(const std::vector<Handle<Character>>& characters, const auto& filter,
                       const std::function<Key(const Handle<Character>&)>& keySelector, Key worst, Better better) {
    Handle<Character> best;
    // Starting from `worst` makes it a bar to be beaten: when no key does, the result is an empty
    // handle.
    Key bestKey = worst;
    for (const Handle<Character>& character : characters) {
        if (!IsLiving(character) || !filter(*character))
            continue;
        const Key key = keySelector(character);
        // The comparison is strict, so the earliest added wins a tie: of the smallest among keys
        // 5, 3, 3, the second character is returned. A key that is not a number compares false and
        // is never chosen.
        if (better(key, bestKey)) {
            bestKey = key;
            best = character;
        }
    }
    return best;
}

} // namespace

// The largest float is the starting value, so a key selector can return it to rule a character
// out.
Handle<Character> CharacterManager::Min(CharacterGroup groupType,
                                        const std::function<float(const Handle<Character>&)>& keySelector) const {
    return Best(
        m_Characters, [groupType](const Character& c) { return c.GroupType() == groupType; }, keySelector,
        std::numeric_limits<float>::max(), std::less<float>());
}

Handle<Character> CharacterManager::MinOpponent(
    CharacterGroup selfGroupType, const std::function<float(const Handle<Character>&)>& keySelector) const {
    return Best(
        m_Characters,
        [selfGroupType](const Character& c) {
            return CharacterOpponentUtility::IsOpponent(selfGroupType, c.GroupType());
        },
        keySelector, std::numeric_limits<float>::max(), std::less<float>());
}

// Starts at 0, so only hate above zero counts: keys 0, 4, 4 give the second character, and keys
// that are all 0 give an empty handle.
Handle<Character> CharacterManager::HighestHate(CharacterGroup groupType,
                                                const std::function<int(const Handle<Character>&)>& keySelector) const {
    return Best(
        m_Characters, [groupType](const Character& c) { return c.GroupType() == groupType; }, keySelector, 0,
        std::greater<int>());
}

// Compares addresses, so it asks for this very scene object, not one that equals it. The dead
// still count while they are registered.
bool CharacterManager::IsExistSceneObject(const SceneObject& sceneObject) const {
    return std::any_of(m_Characters.begin(), m_Characters.end(), [&](const Handle<Character>& character) {
        return character && character->GetSceneObject().Get() == &sceneObject;
    });
}

void CharacterManager::AddFriendCharacters(const PlayerUnit& unit) {
    AddFriendCharacters(unit.Player, unit.OptionMonsterLeft, unit.OptionMonsterRight);
}

void CharacterManager::RemoveFriendCharacters(const PlayerUnit& unit) {
    RemoveFriendCharacters(unit.Player, unit.OptionMonsterLeft, unit.OptionMonsterRight);
}

void CharacterManager::AddFriendCharacters(const Handle<Character>& player, const Handle<Character>& left,
                                           const Handle<Character>& right) {
    // Empty handles are skipped and a character already listed is not added again, so adding the
    // same unit twice changes nothing.
    for (const Handle<Character>& character : {player, left, right})
        if (character &&
            std::find(m_FriendCharacters.begin(), m_FriendCharacters.end(), character) == m_FriendCharacters.end())
            m_FriendCharacters.push_back(character);
}

void CharacterManager::RemoveFriendCharacters(const Handle<Character>& player, const Handle<Character>& left,
                                              const Handle<Character>& right) {
    // Characters that are not listed are passed over, so a unit can be removed without checking
    // first.
    for (const Handle<Character>& character : {player, left, right})
        if (character)
            std::erase(m_FriendCharacters, character);
}

// Bulk control.

void CharacterManager::PauseAllCharacter() {
    for (const Handle<Character>& character : m_Characters)
        if (character)
            character->SetStop(true);
}

// Releases each registered character without asking who was stopped before `PauseAllCharacter`.
void CharacterManager::ResumeAllCharacter() {
    for (const Handle<Character>& character : m_Characters)
        if (character)
            character->SetStop(false);
}

// Inactive characters stay registered; the queries still return them unless `withoutDeactiveObj`
// is set.
void CharacterManager::SetActiveAllCharacter(bool isActive) {
    for (const Handle<Character>& character : m_Characters)
        if (character)
            character->GetSceneObject()->SetActive(isActive);
}

void CharacterManager::SetEnableAllCharacterPhysics(bool enabled) {
    for (const Handle<Character>& character : m_Characters)
        if (character)
            if (const auto controller = character->GetCharacterController())
                controller->SetEnabled(enabled);
}

VELK_REGISTER(CharacterManager) {}

} // namespace Velk
