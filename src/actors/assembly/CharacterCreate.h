#pragma once

#include "engine/core/Recycled.h"
#include "engine/scene/Component.h"

namespace Velk {

class Character;
class CharacterSequenceAsset;
class MonsterModelSetting;
class TargetPositionOffsetSetting;
class IHumanPrefabAsset;
class ModelPrefabAsset;
class PlayerSubMotionAsset;

/// The creation step of a build: turns the loaded assets into an inactive character.
class CharacterCreate : public Object, public Recycled {
public:
    virtual Handle<Character> Create() = 0;

    /// Whether a set-up of the build brings the death module before anything reads it: the character is then created
    /// without the placeholder, which the set-up would only detach again.
    void SetDeadModuleFromSetups(bool fromSetups) { m_DeadModuleFromSetups = fromSetups; }

protected:
    /// The placeholder death module, unless a set-up brings the real one.
    void AttachPlaceholderDead(Character& character) const;

private:
    bool m_DeadModuleFromSetups = false;
};

/// Every animated actor: the character root with the main model under it and a rider on its mount node, their
/// animation players and the sequence player over the loaded lists.
class MinimumCharacterCreate final : public CharacterCreate {
public:
    static constexpr const char* CHARACTER_ROOT = "NewCharacter/CharacterRoot";
    static constexpr const char* ATTACHMENT_NODE = "j_attachment";

    /// The rider may be none.
    MinimumCharacterCreate& SetInputPrefab(Ptr<ModelPrefabAsset> main, Ptr<ModelPrefabAsset> sub);
    /// The rider's motions may be none; without them no rider is built.
    MinimumCharacterCreate& SetInputSequence(Ptr<CharacterSequenceAsset> sequence, Ptr<PlayerSubMotionAsset> subMotion);
    Handle<Character> Create() override;

private:
    /// The settings that the main model carries on its own object, each null when it carries none; for the length of
    /// the creation, which destroys no component.
    struct ModelSettings {
        MonsterModelSetting* model = nullptr;
        TargetPositionOffsetSetting* target = nullptr;
    };
    static ModelSettings FindModelSettings(const SceneObject& main);
    void ApplyModelSetting(Character& character, const Handle<SceneObject>& main, const MonsterModelSetting& setting);
    /// The modules that the model setting asks for: the switch between node arrangements, the target stand-in.
    static void AttachModelSettingModules(Character& character, const MonsterModelSetting& setting,
                                          TargetPositionOffsetSetting* target);

    Ptr<ModelPrefabAsset> m_MainPrefabAsset;
    Ptr<ModelPrefabAsset> m_SubPrefabAsset;
    Ptr<CharacterSequenceAsset> m_SequenceAsset;
    Ptr<PlayerSubMotionAsset> m_SubMotionAsset;
};

/// A battle object: the character root with the object's model under it, an animation player on the model and a
/// sequence player with no sequences.
class CharacterObjectCreate final : public CharacterCreate {
public:
    CharacterObjectCreate& SetInputPrefab(Ptr<ModelPrefabAsset> main);
    Handle<Character> Create() override;

private:
    Ptr<ModelPrefabAsset> m_MainPrefabAsset;
};

} // namespace Velk
