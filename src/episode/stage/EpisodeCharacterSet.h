#pragma once

#include "data/GameEnums.h"
#include "data/characters/CharacterEnums.h"
#include "engine/core/Enum.h"
#include "framework/futures/Future.h"

namespace Engine {
class Component;
}

namespace Velk {

class Character;
class EpisodeAnimationPlayer;

/// One member of an episode's cast.
class EpisodeCharacter final : public Object {
public:
    VELK_MEMBER_ENUM(EpisodeCharacterType, Player = 0, Enemy = 1, OptionMonster = 2, MountMonster = 3);

    bool IsMonster() const { return CharacterType != EpisodeCharacterType::Player; }
    void AddSequenceNumber(int32_t talkId) { episodeSequenceList.push_back(talkId); }
    bool ContainsSequence(int32_t talkId) const {
        return std::ranges::find(episodeSequenceList, talkId) != episodeSequenceList.end();
    }

    /// Made when the member joins the cast.
    Ptr<EpisodeAnimationPlayer> AnimePlayer;
    Handle<Velk::Character> Character;
    Velk::MountType MountType = Velk::MountType::None;
    int32_t HmodelId = -1;
    int32_t HSequenceId = -1;
    CharacterBodyShape HBodyShape = CharacterBodyShape::Middle;
    int32_t HWeaponId = -1;
    int32_t MModelId = -1;
    int32_t MMotionId = -1;
    int32_t MSequenceId = -1;
    int64_t MountMonsterId = -1;
    int32_t CharaId = -1;
    int32_t UniqueID = -1;
    int64_t EnemyID = -1;
    Velk::Gender Gender = Velk::Gender::Other;
    int32_t Personality = -1;
    EpisodeCharacterType CharacterType = EpisodeCharacterType::Player;
    /// The actor's push-back flags, kept while the episode holds it still.
    bool DefaultEnablePushback = false;
    bool DefaultEnableReceivePushback = false;
    bool IsEpisodeNPC = false;
    std::vector<int32_t> episodeSequenceList;
    /// A borrowed monster that is not in the field is left out without an error.
    bool AcceptUnSafeSeamlessReserve = false;
};

/// The characters that an episode shows: humans, monsters and mount monsters built for it, and monsters of the field
/// that it borrows (seamless members). While commands load, members are only reserved; CreateCharacter then builds
/// or finds every reserved one at once. Built members stay inactive until a command shows them; at the end they are
/// destroyed, and the borrowed ones are given back.
class EpisodeCharacterSet final : public Object {
public:
    using Member = EpisodeCharacter;
    using Kind = EpisodeCharacter::EpisodeCharacterType;

    /// An Enemy, or an OptionMonster when both the player's and the seamless flag are set; built for the episode
    /// unless seamless.
    void ReserveCreateMonsterIfDontReserve(bool isPlayer, int32_t monsterId, int32_t modelId, int32_t motionId,
                                           int32_t sequenceId, int32_t uniqueId, int64_t enemyId, bool isSeamless,
                                           bool acceptUnsafe);
    void ReserveCreateNPCCharacterIfDontReserve(MountType mountType, Velk::Gender gender, int32_t charaId,
                                                int32_t humanModelId, CharacterBodyShape bodyShape,
                                                int32_t humanSequenceId, int32_t weaponId, int32_t monsterModelId,
                                                int32_t monsterMotionId, int32_t monsterSequenceId, int32_t uniqueId,
                                                int32_t personality, int64_t mountMonsterId);
    void ReserveCreateNPCMountMonsterIfDontReserve(int32_t monsterId, int32_t modelId, int32_t motionId,
                                                   int32_t sequenceId, int32_t uniqueId, int64_t mountMonsterId,
                                                   MountType mountType);

    /// Builds or finds every reservation at once, on the host; ends when all have reported. A member whose build
    /// fails logs an error and stays out of the cast.
    Routine CreateCharacter(Handle<Component> host);

    /// The first created member that matches: of the monster kinds with the monster flag, else a human with that
    /// mount-monster id (-1 for none); the unique id counts when it is 1 or more.
    Ptr<Member> GetEpisodeCharacter(int32_t charaId, bool isKeyTypeMonster, int32_t uniqueId,
                                    std::optional<int64_t> mountMonsterId = {}) const;
    Handle<Character> GetCharacter(int32_t charaId, bool isKeyTypeMonster, int32_t uniqueId,
                                   std::optional<int64_t> mountMonsterId = {}) const;
    std::vector<Ptr<Member>> GetAllEpisodeCharacter(bool isKeyTypeMonster, bool onlyNpc) const;
    Ptr<EpisodeAnimationPlayer> GetAnimationPlayer(int32_t charaId, bool isKeyTypeMonster, int32_t uniqueId,
                                                   std::optional<int64_t> mountMonsterId = {}) const;
    std::vector<Handle<Character>> GetAllCharacter(bool isKeyTypeMonster, bool onlyNpc) const;
    /// The player's own character joins the cast at once, as the human with unique id 0, unless a member has its
    /// character id already; the ids it is addressed by go into `charaId` and `uniqueId`, the entering command's.
    void AddDisplayListPlayableCharacter(int32_t& charaId, int32_t& uniqueId);
    static bool IsValidUniqueId(int32_t uniqueId) { return uniqueId >= 1; }

    /// Every member at rest for the episode; the borrowed ones stop thinking.
    void SetCharacterStateForEpisode();
    /// Every member back in play; the borrowed ones think again.
    void SetCharacterStateForInGame();
    void SetActiveAllCharacterController(bool active);
    /// Every member without effects, in its idle.
    void AllEffectClear();
    /// Every member in its idle and hidden.
    void AllCharacterMotionClear();
    /// Destroys the members built for the episode, newest first, and gives the others back to play.
    void ExitAllCharacter();
    void ExitCharacter() { ExitAllCharacter(); }

    const std::vector<Ptr<Member>>& Reservations() const { return m_ReserveList; }
    const std::vector<Ptr<Member>>& Members() const { return m_DisplayingCharacters; }

private:
    void Reserve(Ptr<Member> member);
    bool CheckReserved(const Member& member) const;
    Ptr<Future<bool>> Create(const Ptr<Member>& member, const Handle<Component>& host,
                             const std::vector<Handle<Character>>& players,
                             const std::vector<Handle<Character>>& enemies);
    Ptr<Future<bool>> Build(const Ptr<Member>& member, const Handle<Component>& host);
    bool Borrow(const Ptr<Member>& member, const std::vector<Handle<Character>>& candidates);
    static void Join(Member& member, const Handle<Character>& character);

    std::vector<Ptr<Member>> m_DisplayingCharacters;
    std::vector<Ptr<Member>> m_ReserveList;
    /// The builds under way: a build that nobody holds makes no character and never reports.
    std::vector<Ptr<Object>> m_Builds;
};

} // namespace Velk
