#pragma once

#include "data/monsters/MonsterEnums.h"

namespace Velk {

/// Whose companion monster it is: the player's own or another player's.
enum class OpmonType : int32_t {
    Own = 0,
    Another = 1
};

class Character;
class CharacterStatus;
class PlayerParameter;
class EnemyParameter;
class OptionMonsterParameter;
class CharacterObjectParameter;

/// Who fights whom. Bit values.
enum class CharacterGroup : int32_t {
    Player = 1,
    Enemy = 2,
    Object = 4,
    Npc = 8
};

/// The static identity of a character and the factory of its battle status.
class CharacterParameter : public Object {
public:
    VELK_MEMBER_ENUM(CharacterType, Player = 0, Enemy = 1, OptionMonster = 2, Object = 3);

    /// Draws a new unique id.
    CharacterParameter();

    virtual std::string Name() const = 0;
    virtual CharacterType Type() const = 0;
    virtual MonsterCategory Category() const { return MonsterCategory{}; }
    virtual MonsterSpecies Species() const { return MonsterSpecies::None; }
    virtual Ptr<CharacterStatus> CreateStatus(Character& character) = 0;
    bool IsOptionMonster() const { return Type() == CharacterType::OptionMonster; }

    /// Ids 1, 2, 3, ... over the process's life; never reset.
    static int32_t CreateUniqueId();
    void UpdateUniqueId() { UniqueId = CreateUniqueId(); }

    /// Typed views of this parameter: the one of its own kind is itself, the others are none.
    Weak<Velk::PlayerParameter> PlayerParameter;
    Weak<Velk::EnemyParameter> EnemyParameter;
    Weak<Velk::OptionMonsterParameter> OptionMonsterParameter;
    Weak<CharacterObjectParameter> ObjectParameter;
    /// Set before the parameter is given to a character, which keeps it as it was then, as it keeps the group.
    int32_t UniqueId = 0;
    CharacterGroup GroupType = CharacterGroup::Player;
    /// The character belongs to another player.
    bool IsRemote = false;
    bool IsFarm = false;
};

namespace CharacterOpponentUtility {

/// Player, Enemy and Object are mutual opponents; Npc has none and is nobody's.
bool IsOpponent(CharacterGroup groupA, CharacterGroup groupB);
/// The body layer of a character of that group is one of an opponent.
bool IsOpponentLayer(CharacterGroup groupType, int targetLayer);
/// The attack layer is one of an opponent's attack volumes.
bool IsOpponentAttackLayer(CharacterGroup groupType, int targetLayer);
/// The layer is one of an opponent's colliders that take hits only.
bool IsOpponentHitLayer(CharacterGroup groupType, int targetLayer);
int32_t ToOpponentLayerMask(CharacterGroup groupType);
int32_t ToOpponentAttackLayerMask(CharacterGroup groupType);

} // namespace CharacterOpponentUtility

namespace CharacterGroupExtensions {

/// The body layer: 8 for the player's side, 9 for enemies, 29 for battle objects, 0 otherwise.
int ToLayer(CharacterGroup group);
/// The body, hit-only and attack layers of the player's side or of enemies; the default layer alone otherwise.
int32_t ToLayerMask(CharacterGroup group);
int ToHitOnlyLayer(CharacterGroup group);
int ToAttackLayer(CharacterGroup group);
int32_t ToAttackLayerMask(CharacterGroup group);

} // namespace CharacterGroupExtensions

} // namespace Velk
