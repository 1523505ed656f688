#pragma once

#include "actors/assembly/CharacterAssets.h"
#include "actors/assembly/ICharacterSetup.h"
#include "assets/resources/ResourceLoader.h"
#include "data/GameEnums.h"
#include "data/characters/CharacterEnums.h"
#include "presentation/animation/AnimationSet.h"
#include "presentation/sequences/SequenceData.h"
#include "presentation/sequences/SequenceEventAssetLoader.h"

namespace Velk {

class CharacterBuilder;
class SimpleAnimationClipAsset;
struct CharacterModel;
struct EnemyActionModel;
struct OptionMonsterSkillModel;

/// A character's sequence set list and the motion list its sequences index, loaded side by side; the assets that
/// the sequences' events name are made ready before the character is created.
class CharacterSequenceAsset : public Object, public ICharacterAssetBase {
public:
    Ptr<Velk::SequenceSetList> SequenceSetList() const { return m_SequenceLoader.GetLoadAsset(); }
    Ptr<AnimationSetList> MotionList() const { return m_MotionLoader.GetLoadAsset(); }
    /// Once the loading routine ended normally.
    bool Completed() const override { return m_Completed; }
    Routine Execute() override;
    void Dispose() override;
    /// A sequence list that failed to load fails the build; a failed motion list reads as nothing.
    std::string FailedRequiredAsset() const override;

    virtual AssetPath::SharedPathData CreateSequenceAssetName() const = 0;
    virtual AssetPath::SharedPathData CreateMotionAssetName() const = 0;

    /// What the events' assets vary by: the human's voice and looks, the element, and all elements at once.
    void SetCharacterModel(Ptr<CharacterModel> characterModel) { m_CharacterModel = std::move(characterModel); }
    void SetElementalType(ElementalType elementalType) { m_ElementalType = elementalType; }
    void SetUseAllElements(bool useAll) { m_IsUseAllElements = useAll; }

protected:
    /// Has the events of the sets declare the assets they name; the routine it returns loads them.
    virtual Routine LoadSequenceEventAsset(const Velk::SequenceSetList& sets);
    /// The loader that the events declare their assets in, told what the assets vary by.
    SequenceEventAssetLoader& PrepareEventAssetLoader();
    /// Loads what the events declared; events that need nothing load nothing.
    Routine LoadDeclaredEventAssets();

    Ptr<CharacterModel> m_CharacterModel;
    ElementalType m_ElementalType{};
    bool m_IsUseAllElements = false;

private:
    /// The rest of Execute once the sequence list is loading: the list, its events' assets, then the motion list.
    Routine AwaitSequence(Ptr<IFuture<>> sequence, Ptr<IFuture<>> motion);
    Routine AwaitRest(Routine events, Ptr<IFuture<>> motion);
    /// Has the loaded sequence list's events declare their assets; none to run without a list.
    Routine LoadEventAssetsOfSequence();
    /// None when the motion list is held at once.
    Ptr<IFuture<>> LoadMotionList();

    /// Keeps what the events' assets hold for as long as this asset lives; made once events need one.
    Ptr<SequenceEventAssetLoader> m_EventAssetLoader;
    ResourceHolderLoader<Velk::SequenceSetList> m_SequenceLoader;
    ResourceHolderLoader<AnimationSetList> m_MotionLoader;
    /// The sequence list's name, worked out once by the load.
    AssetPath::SharedPathData m_SequenceName;
    bool m_Completed = false;
};

/// The kind shared by a player's common and town sequences.
class PlayerSequenceAsset : public CharacterSequenceAsset {};

class PlayerCommonSequenceAsset final : public PlayerSequenceAsset {
public:
    PlayerCommonSequenceAsset(MountType mountType, int32_t sequenceId, CharacterBodyShape bodyShape,
                              Ptr<CharacterModel> characterModel)
        : m_MountType(mountType), m_SequenceId(sequenceId), m_BodyShape(bodyShape) {
        SetCharacterModel(std::move(characterModel));
    }

    AssetPath::SharedPathData CreateSequenceAssetName() const override;
    AssetPath::SharedPathData CreateMotionAssetName() const override;

private:
    MountType m_MountType;
    int32_t m_SequenceId;
    CharacterBodyShape m_BodyShape;
};

class PlayerTownHumanSequenceAsset final : public PlayerSequenceAsset {
public:
    PlayerTownHumanSequenceAsset(int32_t sequenceId, CharacterBodyShape bodyShape, Gender gender,
                                 Ptr<CharacterModel> characterModel)
        : m_SequenceId(sequenceId), m_BodyShape(bodyShape), m_Gender(gender) {
        SetCharacterModel(std::move(characterModel));
    }

    AssetPath::SharedPathData CreateSequenceAssetName() const override;
    AssetPath::SharedPathData CreateMotionAssetName() const override;

private:
    int32_t m_SequenceId;
    CharacterBodyShape m_BodyShape;
    Gender m_Gender;
};

class MonsterCommonSequenceAsset final : public CharacterSequenceAsset {
public:
    MonsterCommonSequenceAsset(int32_t sequenceId, int32_t motionId, ElementalType elementalType, bool useAllElement)
        : m_SequenceId(sequenceId), m_MotionId(motionId) {
        SetElementalType(elementalType);
        SetUseAllElements(useAllElement);
    }

    AssetPath::SharedPathData CreateSequenceAssetName() const override;
    AssetPath::SharedPathData CreateMotionAssetName() const override;

private:
    int32_t m_SequenceId;
    int32_t m_MotionId;
};

/// The attack list of an enemy. Each set's events see the attack actions, bullets and added effects of the enemy
/// action whose attack id its action name ends with.
class EnemyAdditionalSequenceAsset final : public CharacterSequenceAsset {
public:
    static constexpr std::string_view ACTION_NAME_PREFIX = "attack_";

    EnemyAdditionalSequenceAsset(int32_t sequenceId, int32_t motionId, std::vector<Ptr<EnemyActionModel>> actions,
                                 ElementalType elementalType, bool useAllElements)
        : m_SequenceId(sequenceId), m_MotionId(motionId), m_Actions(std::move(actions)) {
        SetElementalType(elementalType);
        SetUseAllElements(useAllElements);
    }

    AssetPath::SharedPathData CreateSequenceAssetName() const override;
    AssetPath::SharedPathData CreateMotionAssetName() const override;
    /// An additional list is not required: without it the character has only its common actions.
    std::string FailedRequiredAsset() const override { return {}; }
    /// The action whose attack id a set's action name gives after the prefix; none, reported, for a name without a
    /// decimal attack id there.
    Ptr<EnemyActionModel> ActionOf(const std::string& actionName) const;

protected:
    Routine LoadSequenceEventAsset(const Velk::SequenceSetList& sets) override;

private:
    int32_t m_SequenceId;
    int32_t m_MotionId;
    std::vector<Ptr<EnemyActionModel>> m_Actions;
};

/// The skill list of a companion monster. Each set's events see the bullets, attack actions and added effects of the
/// companion skill whose attack id its action name ends with.
class OptionMonsterAdditionalSequenceAsset final : public CharacterSequenceAsset {
public:
    static constexpr std::string_view ACTION_NAME_PREFIX = "op_skill_";

    OptionMonsterAdditionalSequenceAsset(int32_t sequenceId, int32_t motionId,
                                         std::vector<Ptr<OptionMonsterSkillModel>> skills, ElementalType elementalType)
        : m_SequenceId(sequenceId), m_MotionId(motionId), m_Skills(std::move(skills)) {
        SetElementalType(elementalType);
    }

    AssetPath::SharedPathData CreateSequenceAssetName() const override;
    AssetPath::SharedPathData CreateMotionAssetName() const override;
    /// Without its skill list a companion only comes out and vanishes.
    std::string FailedRequiredAsset() const override { return {}; }
    /// The skill that a set's action name names; none, reported, for a name without a decimal attack id after its
    /// prefix.
    Ptr<OptionMonsterSkillModel> SkillOf(const std::string& actionName) const;

protected:
    Routine LoadSequenceEventAsset(const Velk::SequenceSetList& sets) override;

private:
    int32_t m_SequenceId;
    int32_t m_MotionId;
    std::vector<Ptr<OptionMonsterSkillModel>> m_Skills;
};

/// The rider's motions of a mounted player.
class PlayerSubMotionAsset final : public CheckedSingleAsset<AnimationSetList> {
public:
    PlayerSubMotionAsset(MountType mountType, CharacterBodyShape bodyShape)
        : m_MountType(mountType), m_BodyShape(bodyShape) {}

protected:
    AssetPath::SharedPathData CreateAssetName() const override;

private:
    MountType m_MountType;
    CharacterBodyShape m_BodyShape;
};

/// Registers an additional sequence list in the character's sequence player; names already there stay.
class CharacterAdditionalSequenceSetup final : public Object, public ICharacterSetup {
public:
    Ptr<CharacterAdditionalSequenceSetup> SetAdditionalSequence(Ptr<CharacterSequenceAsset> asset) {
        m_AdditionalSequenceAsset = std::move(asset);
        return Ptr<CharacterAdditionalSequenceSetup>(this);
    }
    void Process(const Handle<Character>& character) override;

private:
    Ptr<CharacterSequenceAsset> m_AdditionalSequenceAsset;
};

/// Registers one loose clip as an action of its own, with no events; a name already registered stays as it is.
class CharacterSequenceOverrideSetup final : public Object, public ICharacterSetup {
public:
    explicit CharacterSequenceOverrideSetup(std::string motionName) : m_MotionName(std::move(motionName)) {}
    Ptr<CharacterSequenceOverrideSetup> SetAnimationClip(Ptr<SimpleAnimationClipAsset> clip) {
        m_AnimationClip = std::move(clip);
        return Ptr<CharacterSequenceOverrideSetup>(this);
    }
    /// A clip that did not load registers nothing.
    void Process(const Handle<Character>& character) override;

private:
    std::string m_MotionName;
    Ptr<SimpleAnimationClipAsset> m_AnimationClip;
};

namespace CharacterSequenceOverrideSetupExtensions {

/// Loads one clip, for an override set-up added after it.
void SimpleAnimationClipAsset(CharacterBuilder& builder, std::string bundleName, std::string assetName);
/// Plays the first loose clip of the build as the action `motionName`.
void CharacterSequenceOverrideSetup(CharacterBuilder& builder, std::string motionName);

} // namespace CharacterSequenceOverrideSetupExtensions

} // namespace Velk
