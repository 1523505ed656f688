#pragma once

#include "actors/character/CharacterActiveStateSnapshot.h"
#include "actors/character/CharacterParameter.h"
#include "data/party/PartyEnums.h"
#include "framework/core/Singleton.h"

namespace Velk {

class Character;
class PlayerUnit;
class PlayerUnitSet;
class EnemyDistanceCache;
struct UserPartyUnitModel;
class LookAtCharacterTarget;
struct UnitAdditionalDataModel;
struct UserOptionMonsterModel;
class OptionMonsterControllerHandler;
enum class UnitColorType : std::int32_t;
namespace AI {
class AIController;
}

/// The registry of live characters during play: it parents them, registers their hate, keeps the party, builds
/// units and answers queries by group. The in-game scene creates one when none exists.
class CharacterManager : public Singleton<CharacterManager> {
public:
    /// Makes every unit's companion monsters vanish.
    void HideOptionMonsters();
    CharacterManager();

    /// Registers the character: parents it under the manager, registers hate with its opponents outside dungeons,
    /// and keeps its AI controller.
    void Add(const Handle<Character>& character);
    /// Into the party, which sorts its units, lists the unit's characters as friends and makes unit 1 the current one.
    Ptr<PlayerUnit> AddPlayerUnit(const Ptr<PlayerUnit>& unit);
    /// The unit's player and companions become friends of one another, or cease to be.
    void AddFriendCharacters(const Handle<Character>& player, const Handle<Character>& left,
                             const Handle<Character>& right);
    void RemoveFriendCharacters(const Handle<Character>& player, const Handle<Character>& left,
                                const Handle<Character>& right);
    /// Registers hate both ways between the character and each of its registered opponents, in the order in which
    /// they were registered. Only the characters of opponent groups are looked at.
    void RegisterHate(const Handle<Character>& my);
    /// Files a registered character under the group it belongs to now; a parameter that gives the character another
    /// group calls it. One made an Npc by hand may stay filed where it was: an Npc is no one's opponent, and hate
    /// registration checks each candidate's group as it is now.
    void OnGroupChanged(const Handle<Character>& character);
    /// Parents an enemy made by the enemy pool and raises `onCreateEnemy`; the enemy set-up registers it.
    void OnCreateEnemy(const Handle<Character>& enemy);
    /// Finds the last entry equal to `match`: destroys its scene object when `isDestory`, resets it when `isReset`,
    /// and removes it. False when it is not registered.
    bool Remove(const Handle<Character>& match, bool isDestory, bool isReset);
    /// Destroys and removes every character that the predicate accepts.
    void RemoveAll(const std::function<bool(const Handle<Character>&)>& match);
    /// Destroys the scene object of every registered character and empties the registry; the party and the AI list
    /// stay as they are.
    void Clear();

    /// Builds the party unit's player and companions, adds the unit to the party and calls `onComplete` with it.
    void CreatePartyUnit(const Ptr<UserPartyUnitModel>& userPartyUnit, std::function<void(Ptr<PlayerUnit>)> onComplete,
                         const std::vector<Ptr<UnitAdditionalDataModel>>& unitAdditionalDataModels);
    /// The same for another player's unit in multi-play, coloured by its number 1 to 3; the unit is not added to the
    /// party.
    void CreateUnit(int32_t unitNo, const Ptr<UserPartyUnitModel>& userPartyUnit,
                    std::function<void(Ptr<PlayerUnit>)> onComplete,
                    const std::vector<Ptr<UnitAdditionalDataModel>>& unitAdditionalDataModels);
    /// Builds the companion and puts it on that side of the party unit in place of the one there; with none, only
    /// removes that side's companion.
    void ChangeOptionMonster(const Ptr<UserPartyUnitModel>& userPartyUnit,
                             const Ptr<UserOptionMonsterModel>& userOptionMonster, OptionMonsterStandType standType,
                             std::function<void(Handle<Character>)> onComplete);
    /// Puts the built companion, or none, on that side of the party unit; the one there before is told of as removed,
    /// destroyed and reset. Nothing for a unit that is not in the party.
    void ChangeOptionMonster(const Ptr<UserPartyUnitModel>& userPartyUnit, const Handle<Character>& optionMonster,
                             OptionMonsterStandType standType, std::function<void(Handle<Character>)> onComplete);
    void RemoveOptionMonster(const Ptr<UserPartyUnitModel>& userPartyUnit, OptionMonsterStandType standType);
    /// Builds the party unit's player as a human on foot (walking when `walk`), registers it, adds it to the party
    /// as a unit without companions and calls `onComplete` with it, or with none when it could not be built or set up.
    void CreateHumanUnit(const Ptr<UserPartyUnitModel>& userPartyUnit, bool walk,
                         std::function<void(Ptr<PlayerUnit>)> onComplete);

    const Ptr<Velk::PlayerUnitSet>& PlayerUnitSet() const { return m_PlayerUnitSet; }
    const Ptr<Velk::EnemyDistanceCache>& EnemyDistanceCache() const { return m_EnemyDistanceCache; }
    /// The current unit's player character; none without a current unit.
    Handle<Character> CurrentPlayerCharacter() const;
    Ptr<PlayerUnit> CurrentPlayerUnit() const;
    /// A manager exists and its party has a current unit.
    static bool HasCurrent();
    const std::vector<Handle<Character>>& GetCharacterList() const { return m_Characters; }

    /// Dead characters are skipped. None when no living character is of exactly that group.
    Handle<Character> Find(CharacterGroup groupType) const;
    /// The one shared result list, refilled by each call.
    const std::vector<Handle<Character>>& FindAll(CharacterGroup groupType, bool withoutDeactiveObj,
                                                  bool withoutOptionMonster);
    const std::vector<Handle<Character>>& FindOpponentAll(CharacterGroup groupType, bool withoutDeactiveObj,
                                                          bool withoutOptionMonster);
    bool IsExistSceneObject(const SceneObject& sceneObject) const;
    /// The living character of that group with the smallest key below the largest float; the first of equal minima.
    Handle<Character> Min(CharacterGroup groupType,
                          const std::function<float(const Handle<Character>&)>& keySelector) const;
    /// The same among the opponents of that group.
    Handle<Character> MinOpponent(CharacterGroup selfGroupType,
                                  const std::function<float(const Handle<Character>&)>& keySelector) const;
    /// The living character of that group with the largest key above 0; the first of equal maxima; none when no key
    /// is above 0.
    Handle<Character> HighestHate(CharacterGroup groupType,
                                  const std::function<int(const Handle<Character>&)>& keySelector) const;
    /// Which registered characters are shown now.
    CharacterActiveStateSnapshot TakeActiveStateSnapshot() const { return CharacterActiveStateSnapshot(m_Characters); }
    /// The AI controller of every character registered with one, in registration order. It only grows: a character
    /// registered again is listed again, and its users skip controllers that are gone.
    const std::vector<Handle<AI::AIController>>& AIControllerList() const { return m_AIControllerList; }

    /// The party's players and companions: a unit's are added when not listed yet, and removed when listed.
    void AddFriendCharacters(const PlayerUnit& unit);
    void RemoveFriendCharacters(const PlayerUnit& unit);
    const std::vector<Handle<Character>>& FriendCharacters() const { return m_FriendCharacters; }

    /// What near-character look-at may look at. A removal drops the last entry of the target.
    void AddLookAtTaregt(const Handle<LookAtCharacterTarget>& target) { m_LookAtTargetList.push_back(target); }
    void RemoveLookAtTarget(const Handle<LookAtCharacterTarget>& target);
    const std::vector<Handle<LookAtCharacterTarget>>& LookAtTargetList() const { return m_LookAtTargetList; }

    /// Stops every registered character, and starts them again.
    void PauseAllCharacter();
    void ResumeAllCharacter();
    void SetActiveAllCharacter(bool isActive);
    void SetEnableAllCharacterPhysics(bool enabled);

    Action<Handle<Character>> onCreatePlayer;
    Action<Handle<Character>> onCreateOptionMonster;
    Action<Handle<Character>> onCreateEnemy;
    Action<Handle<Character>> onRemoveOptionMonster;

protected:
    /// The registered manager's distance cache is the one that `EnemyDistanceCache::Current` answers.
    void Init() override;
    void OnRelease() override;

private:
    VELK_REFLECT(CharacterManager);
    /// The distance cache first, then the upkeep of the waiting units, then the companions.
    void UpdateStep() override;
    void KeepUntilBuilt(const Ptr<Object>& loading);
    struct UnitArrival;
    /// The unit's player and companions built side by side; `onComplete` hears the unit once all have answered, or
    /// none, with what was built removed, when one of them could not be built.
    void BuildUnit(int32_t unitNo, const Ptr<UserPartyUnitModel>& userPartyUnit,
                   const std::vector<Ptr<UnitAdditionalDataModel>>& unitAdditionalDataModels, bool isMulti,
                   std::function<void(Ptr<PlayerUnit>)> onComplete);
    static int32_t UniqueOptionMonsterId(const UserPartyUnitModel& userPartyUnit, OptionMonsterStandType standType);
    /// Builds and registers the party unit's player; `onComplete` hears none when the build failed.
    void LoadPlayer(const Ptr<UserPartyUnitModel>& userPartyUnit, bool isMulti, UnitColorType unitColorType,
                    bool isRemote, Action<Handle<Character>> onComplete);
    /// Builds and registers a companion monster; `onComplete` hears none when the build failed.
    void LoadOptionMonster(const Ptr<UserOptionMonsterModel>& optionMonster, int32_t uniqueId,
                           OptionMonsterStandType standType, bool isMulti, UnitColorType unitColorType,
                           OpmonType ownerType, Action<Handle<Character>> onComplete);
    /// Registers the built human, adds it to the party as a unit and binds it to the safe-spot warp.
    Ptr<PlayerUnit> SetUpHumanUnit(const Ptr<UserPartyUnitModel>& userPartyUnit, const Handle<Character>& player);
    /// The unit of the arrived characters, bound to the safe-spot warp and given its passive skills.
    Ptr<PlayerUnit> CompleteUnit(int32_t unitNo, const Ptr<UserPartyUnitModel>& userPartyUnit,
                                 const UnitArrival& arrival,
                                 const std::vector<Ptr<UnitAdditionalDataModel>>& additionalData);

    /// The builds under way, which their builders hold only weakly.
    std::vector<Ptr<Object>> m_Builds;

    /// A registered character, filed under the group it had when it was filed.
    struct Filed {
        Handle<Character> character;
        /// Its place in the order of registration.
        uint64_t order = 0;
    };
    struct GroupFile {
        CharacterGroup group;
        std::vector<Filed> members;
    };
    void File(const Handle<Character>& character, uint64_t order);
    /// Takes the last filing of the character out of its group's file; false when it is not filed.
    bool Unfile(const Handle<Character>& character, uint64_t* order = nullptr);

    std::vector<Handle<Character>> m_Characters;
    /// The registry again, by group, so that hate registration walks only opponents.
    std::vector<GroupFile> m_GroupFiles;
    uint64_t m_NextOrder = 0;
    /// Hate registration's candidates, kept for their room.
    std::vector<Filed> m_HateCandidates;
    Ptr<Velk::PlayerUnitSet> m_PlayerUnitSet;
    Ptr<Velk::EnemyDistanceCache> m_EnemyDistanceCache;
    std::vector<Handle<Character>> m_FindAllList;
    std::vector<Handle<AI::AIController>> m_AIControllerList;
    std::vector<Handle<Character>> m_FriendCharacters;
    std::vector<Handle<LookAtCharacterTarget>> m_LookAtTargetList;
    /// One for each registered companion monster, ticked after the unit set.
    std::vector<Ptr<OptionMonsterControllerHandler>> m_OptionMonsterControllerHandlers;
};

} // namespace Velk
