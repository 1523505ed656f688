#pragma once

#include "actors/assembly/ICharacterSetup.h"
#include "actors/players/PlayerParameter.h"
#include "data/characters/CharacterEnums.h"
#include "data/monsters/MonsterEnums.h"

namespace Velk {

class CharacterObjectParameter;
class HumanFaceAtlasAsset;
class CharacterParameter;
class EnemyParameter;
class PlayerParameter;
class OptionMonsterParameter;
class WeaponPrefabAsset;

/// The character's local scale, the same on each axis.
class ScaleSetup final : public Object, public ICharacterSetup {
public:
    explicit ScaleSetup(float scale) : m_Scale(scale) {}
    void Process(const Handle<Character>& character) override;

private:
    float m_Scale;
};

/// The battle or the town variant of idle and run.
class BattleStateSetup final : public Object, public ICharacterSetup {
public:
    explicit BattleStateSetup(bool isBattle) : m_IsBattle(isBattle) {}
    void Process(const Handle<Character>& character) override;

private:
    bool m_IsBattle;
};

/// The status the parameter makes, the parameter itself, and the parameter's name on the scene object.
class CharacterParameterSetup final : public Object, public ICharacterSetup {
public:
    explicit CharacterParameterSetup(Ptr<CharacterParameter> parameter) : m_Parameter(std::move(parameter)) {}
    void Process(const Handle<Character>& character) override;

private:
    Ptr<CharacterParameter> m_Parameter;
};

/// The layer of the character's group on the whole character, then each collider part's own layer for its role, and
/// its push-back capsule.
class CharacterPhysicsSetup final : public Object, public ICharacterSetup {
public:
    void Process(const Handle<Character>& character) override;
};

/// Makes the spring colliders of the mount that its rider's model names untouchable: they stay in place with no size.
class HumanModelSettingSetup final : public Object, public ICharacterSetup {
public:
    void Process(const Handle<Character>& character) override;
};

/// Puts the weapon model in the hand of the character, or of its rider.
class WeaponSetup final : public Object, public ICharacterSetup {
public:
    /// On the rider when `sub`, else on the main model.
    explicit WeaponSetup(bool sub) : m_AttachToSub(sub) {}
    Ptr<WeaponSetup> SetWeaponPrefab(Ptr<WeaponPrefabAsset> asset) {
        m_WeaponPrefabAsset = std::move(asset);
        return Ptr<WeaponSetup>(this);
    }
    /// A weapon that did not load gives the character no weapon.
    void Process(const Handle<Character>& character) override;

private:
    Ptr<WeaponPrefabAsset> m_WeaponPrefabAsset;
    bool m_AttachToSub;
};

/// Binds the character's models to its renderer, and sets its face, aura and companion flash.
class CharacterRendererSetup final : public Object, public ICharacterSetup {
public:
    /// A human has a face that blinks.
    explicit CharacterRendererSetup(bool hasHuman) : m_HasHuman(hasHuman) {}
    CharacterRendererSetup(MonsterCategory monsterCategory, bool hasHuman)
        : m_MonsterCategory(monsterCategory), m_HasHuman(hasHuman) {}
    /// A companion monster: no face, and the flash in its party colour.
    CharacterRendererSetup(MonsterCategory monsterCategory, UnitColorType unitColorType)
        : m_MonsterCategory(monsterCategory), m_IsOptionMonster(true), m_HasHuman(false),
          m_UnitColorType(unitColorType) {}
    /// The atlas that the renderer gets as high resolution once loaded; none leaves the renderer without one.
    Ptr<CharacterRendererSetup> SetHighResFaceAtlas(Ptr<HumanFaceAtlasAsset> faceAtlas);
    void Process(const Handle<Character>& character) override;

private:
    MonsterCategory m_MonsterCategory = MonsterCategory::Normal;
    bool m_IsOptionMonster = false;
    bool m_HasHuman;
    UnitColorType m_UnitColorType = UnitColorType::Single;
    Ptr<HumanFaceAtlasAsset> m_CharacterFaceAtlasAsset;
};

/// Lets the pupils of an out-game human follow its clips, when its model has eyes that can move.
class OutgameHumanEyeSetup final : public Object, public ICharacterSetup {
public:
    explicit OutgameHumanEyeSetup(CharacterBodyShape bodyShape) : m_BodyShape(bodyShape) {}
    void Process(const Handle<Character>& character) override;

private:
    CharacterBodyShape m_BodyShape;
};

/// Lets the face of an out-game human follow its clips.
class OutgameAutoFacialSetup final : public Object, public ICharacterSetup {
public:
    void Process(const Handle<Character>& character) override;
};

/// A townsperson in town turns its head toward those near it, and they toward it; elsewhere nothing.
class NpcControllerSetup final : public Object, public ICharacterSetup {
public:
    void Setup() {}
    void Process(const Handle<Character>& character) override;
};

/// The modules of a player unit, riding or on foot.
class PlayerModuleSetup final : public Object, public ICharacterSetup {
public:
    explicit PlayerModuleSetup(Ptr<PlayerParameter> parameter) : m_Parameter(std::move(parameter)) {}
    void Process(const Handle<Character>& character) override;

private:
    void ProcessMounted(Character& character);
    void ProcessOnFoot(Character& character);

    Ptr<PlayerParameter> m_Parameter;
};

/// The modules of an enemy.
class EnemyModuleSetup final : public Object, public ICharacterSetup {
public:
    explicit EnemyModuleSetup(Ptr<EnemyParameter> parameter) : m_Parameter(std::move(parameter)) {}
    void Process(const Handle<Character>& character) override;
    /// The enemy's death module is its first; the set-ups of an enemy's build before this one read none.
    bool AttachesDeadModuleFirst() const override { return true; }

private:
    Ptr<EnemyParameter> m_Parameter;
};

/// The modules of a companion monster: it cannot die, reacts to hits as a unit does and vanishes by its skill module.
class OptionMonsterModuleSetup final : public Object, public ICharacterSetup {
public:
    explicit OptionMonsterModuleSetup(Ptr<OptionMonsterParameter> parameter) : m_Parameter(std::move(parameter)) {}
    void Process(const Handle<Character>& character) override;

private:
    Ptr<OptionMonsterParameter> m_Parameter;
};

/// A battle object: the push-back capsule as a character's, then the controller and the capsule switched off (it
/// neither moves by physics nor pushes), and the whole object on the objects' layer.
class CharacterObjectPhysicsSetup final : public Object, public ICharacterSetup {
public:
    void Process(const Handle<Character>& character) override;
};

/// The death, hate, hit reactions and invincibility of a battle object with status.
class CharacterObjectModuleSetup final : public Object, public ICharacterSetup {
public:
    explicit CharacterObjectModuleSetup(Ptr<CharacterObjectParameter> parameter) : m_Parameter(std::move(parameter)) {}
    void Process(const Handle<Character>& character) override;

private:
    Ptr<CharacterObjectParameter> m_Parameter;
};

/// The player controller of a unit, in battle or in town.
class PlayerControllerSetup final : public Object, public ICharacterSetup {
public:
    PlayerControllerSetup(Ptr<PlayerParameter> parameter, bool walk)
        : m_Parameter(std::move(parameter)), m_Walk(walk) {}
    void Process(const Handle<Character>& character) override;

private:
    Ptr<PlayerParameter> m_Parameter;
    bool m_Walk;
};

} // namespace Velk
