#pragma once

#include "actors/assembly/ICharacterAsset.h"
#include "actors/assembly/ICharacterSetup.h"
#include "assets/resources/ResourceLoader.h"
#include "data/GameEnums.h"
#include "data/characters/CharacterEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/sequences/SequenceData.h"

namespace Velk {

struct CharacterModel;
struct PlayerSkillModel;
struct PlayerSkillSlotModel;
struct PlayerSkillStatusModel;
class SequenceEventAssetLoader;

/// Attacks of a player's mount type, each with its own sequence set and clip lists, a rider's lists too when the
/// mount type is not `None`. The events of each set prepare their assets with their own attack's ids and element.
class PlayerAttackSequenceAssetBase : public Object, public ICharacterAssetBase {
public:
    /// One attack: the element its events take and the status that names it.
    using AttackSlot = std::pair<ElementalType, Ptr<PlayerSkillStatusModel>>;
    using Loaders = std::vector<std::unique_ptr<ResourceHolderLoader<AnimationSetList>>>;

    ~PlayerAttackSequenceAssetBase() override;

    bool Completed() const override { return m_Completed; }
    Routine Execute() override;
    /// Releases every loader, unloading what the loaded assets hold.
    void Dispose() override;

    /// One loader per attack slot, in slot order; a loader whose load failed or never started holds nothing.
    const std::vector<std::unique_ptr<ResourceHolderLoader<SequenceSet>>>& SequenceSets() const {
        return m_SequenceSets;
    }
    const Loaders& MainMotionLists() const { return m_MainMotionLists; }
    /// The rider's lists; none on foot, where the unit has no rider.
    const Loaders* SubMotionLists() const { return m_SubMotionLists ? &*m_SubMotionLists : nullptr; }

    /// The asset names of a slot's three loads.
    AssetPath::AssetPathData SequenceSetName(int32_t attackId) const;
    AssetPath::AssetPathData MainMotionListName(int32_t attackId) const;
    AssetPath::AssetPathData SubMotionListName(int32_t attackId) const;

protected:
    PlayerAttackSequenceAssetBase(MountType mountType, CharacterBodyShape bodyShape);

    /// The attacks in the order of their slots.
    virtual std::vector<AttackSlot> Slots() const = 0;
    /// Whether the slot has a sequence set to load; its clip lists load in any case.
    virtual bool LoadsSequenceSet(const PlayerSkillStatusModel&) const { return true; }

    MountType m_MountType;
    CharacterBodyShape m_BodyShape;
    Ptr<SequenceEventAssetLoader> m_SequenceEventAssetLoader;

private:
    void OnSequenceSetLoaded(const AttackSlot& slot, const Ptr<SequenceSet>& set);
    static bool IsDone(const ResourceHolderLoader<AnimationSetList>& loader);

    std::string m_MainMotionSuffix;
    std::string m_SubMotionSuffix;
    std::vector<std::unique_ptr<ResourceHolderLoader<SequenceSet>>> m_SequenceSets;
    Loaders m_MainMotionLists;
    std::optional<Loaders> m_SubMotionLists;
    bool m_Completed = false;
};

/// The attacks of a party unit: the tap combo and the steps of its mount type, its skill slots, its extreme skill
/// and its mount's long-tap skill.
class PlayerSkillSequenceAsset final : public PlayerAttackSequenceAssetBase {
public:
    PlayerSkillSequenceAsset(MountType mountType, ElementalType unitMainElement,
                             std::vector<Ptr<PlayerSkillSlotModel>> skillSlots, Ptr<PlayerSkillModel> longTapSkill,
                             Ptr<PlayerSkillModel> exSkill, CharacterBodyShape bodyShape,
                             Ptr<CharacterModel> characterModel, MonsterVoiceCategory voiceCategory);

    /// The tap combo, the skill slots, the extreme skill, the long-tap skill and the steps, in that order.
    std::vector<AttackSlot> EnumerateAllSkills() const;

protected:
    std::vector<AttackSlot> Slots() const override { return EnumerateAllSkills(); }

private:
    ElementalType m_UnitMainElementType;
    std::vector<Ptr<PlayerSkillSlotModel>> m_SkillSlots;
    Ptr<PlayerSkillModel> m_LongTapSkill;
    Ptr<PlayerSkillModel> m_ExSkill;
};

/// The attacks that a caller lists, each with its status's own element; a status without an id has clip lists only.
/// The farm's training monster plays its attacks from them.
class PlayerAdditionalAttackSequenceAsset final : public PlayerAttackSequenceAssetBase {
public:
    PlayerAdditionalAttackSequenceAsset(MountType mountType, std::vector<Ptr<PlayerSkillStatusModel>> skillStatuses,
                                        CharacterBodyShape bodyShape);

protected:
    std::vector<AttackSlot> Slots() const override;
    bool LoadsSequenceSet(const PlayerSkillStatusModel& status) const override;

private:
    std::vector<Ptr<PlayerSkillStatusModel>> m_SkillStatuses;
};

/// Registers each attack's loaded set with its clip lists in the character's sequence player; the first of several
/// slots that load one attack is the one registered.
class PlayerSkillSequenceSetup final : public Object, public ICharacterSetup {
public:
    Ptr<PlayerSkillSequenceSetup> SetPlayerSkillSequence(Ptr<PlayerSkillSequenceAsset> asset) {
        m_SkillSequenceAsset = std::move(asset);
        return Ptr<PlayerSkillSequenceSetup>(this);
    }
    void Process(const Handle<Character>& character) override;

private:
    Ptr<PlayerSkillSequenceAsset> m_SkillSequenceAsset;
};

/// The same for the attacks of a `PlayerAdditionalAttackSequenceAsset`; slots without a set are passed over.
class PlayerAdditionalSkillSequenceSetup final : public Object, public ICharacterSetup {
public:
    Ptr<PlayerAdditionalSkillSequenceSetup> SetPlayerAdditionalSkillSequence(
        Ptr<PlayerAdditionalAttackSequenceAsset> asset) {
        m_Asset = std::move(asset);
        return Ptr<PlayerAdditionalSkillSequenceSetup>(this);
    }
    void Process(const Handle<Character>& character) override;

private:
    Ptr<PlayerAdditionalAttackSequenceAsset> m_Asset;
};

} // namespace Velk
