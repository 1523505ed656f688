#pragma once

#include "presentation/uimodel/UIModelRenderer.h"

namespace Velk {

/// The one model a renderer shows when it loads through the controlled entry points. It remembers what is on
/// show, with its kind, so that asking again for it loads nothing; a new request cancels the load in flight and
/// destroys the model it replaces. Every load ends: a failed one leaves nothing on show and forgets what it was.
class UIModelRendererController final : public Object, public IDisposable {
public:
    using CharacterLoading = UIModelRenderer::CharacterLoading;
    using OnCharacter = UIModelRenderer::OnCharacter;
    using OnSceneObject = UIModelRenderer::OnSceneObject;
    using SceneObjectLoading = UIModelRenderer::SceneObjectLoading;
    using TrainingObjectLoading = UIModelRenderer::TrainingObjectLoading;
    using Skills = UIModelRenderer::Skills;

    /// What the remembered ids belong to; the ids of one kind never match a request of another.
    VELK_MEMBER_ENUM(ModelKind, None = 0, Character = 1, Unit = 2, MountMonster = 3, UserMountMonster = 4,
                     OptionMonster = 5, Weapon = 6, Egg = 7, FarmBuilding = 8);

    explicit UIModelRendererController(Handle<UIModelRenderer> renderer);

    const Handle<SceneObject>& Model() const { return m_Model; }
    void SetModel(Handle<SceneObject> model) { m_Model = std::move(model); }
    ModelKind CurrentKind() const { return m_CurrentKind; }

    Ptr<CharacterLoading> CharacterLoad(const Ptr<CharacterModel>& character, const Ptr<WeaponModel>& weapon,
                                        bool isSetAnimation, OnCharacter onComplete,
                                        Action<Ptr<CharacterBuilder>> additionalBuilderSetup);
    Ptr<CharacterLoading> UnitLoad(const Ptr<UserPartyUnitModel>& unit, OnCharacter onComplete);
    Ptr<CharacterLoading> UnitLoad(const Ptr<PlayableCharacterModel>& character,
                                   const Ptr<MountMonsterModel>& mountMonster, const Skills& skills,
                                   OnCharacter onComplete);
    Ptr<CharacterLoading> MountMonsterLoad(const Ptr<MountMonsterModel>& mountMonster, OnCharacter onComplete);
    Ptr<CharacterLoading> MountMonsterLoad(const MountMonsterBuildParam& param, OnCharacter onComplete);
    Ptr<CharacterLoading> UserMountMonsterLoad(const Ptr<UserMountMonsterModel>& userMountMonster,
                                               OnCharacter onComplete);
    Ptr<CharacterLoading> OptionmonsterLoad(const Ptr<OptionMonsterModel>& optionMonster, OnCharacter onComplete);
    Ptr<SceneObjectLoading> WeaponLoad(const Ptr<WeaponModel>& weapon, OnSceneObject onComplete);
    Ptr<SceneObjectLoading> EggLoad(const Ptr<MonsterEggModel>& egg, OnSceneObject onComplete);
    Ptr<TrainingObjectLoading> FarmBuildingLoad(const Ptr<FarmBuildingModel>& building, OnSceneObject onComplete);
    const Ptr<MonsterEggModel>& CurrentEgg() const { return m_CurrentEgg; }

    bool CheckDisplayCharacter(const CharacterModel& character) const;
    bool CheckDisplayWeapon(const WeaponModel& weapon) const;
    bool CheckDisplayMonster(int64_t monsterModelId) const;
    bool CheckDisplayMountMonster(const MountMonsterModel& mountMonster) const;
    bool CheckDisplayOptionMonster(const OptionMonsterModel& optionMonster) const;
    /// A user monster that carries a user id loads again on every request.
    bool CheckDisplayUserMountMonster(const UserMountMonsterModel& userMountMonster) const;
    bool CheckDisplayUnit(const UserPartyUnitModel& unit) const;
    bool CheckDisplayUnit(const PlayableCharacterModel& character, const MountMonsterModel& mountMonster) const;

    void CancelLoading();
    void Dispose() override;

private:
    /// Steps 1-5 of a controlled load: none when the model is on show (its completion has run then).
    bool BeginLoad(bool isOnShow, const OnCharacter& onComplete);
    void ForgetIdentity();
    void DestroyModel();
    /// Keeps the loaded character, or nothing after a failure, and passes it on.
    OnCharacter Keep(OnCharacter onComplete);
    /// Steps 2-5 for a weapon, egg or building, which remember only a model id.
    void ReplaceWithSceneObject(ModelKind kind, int32_t modelId);
    /// The same for a weapon, egg or building root; the weapon's and egg's handle is done with then.
    OnSceneObject KeepSceneObject(OnSceneObject onComplete);

    Handle<UIModelRenderer> m_ModelRenderer;
    Handle<SceneObject> m_Model;
    ModelKind m_CurrentKind = ModelKind::None;
    std::optional<int32_t> m_CurrentModelId;
    std::optional<int64_t> m_CurrentMonsterModelId;
    std::string m_CurrentUserCharacterlId;
    std::string m_CurrentUserMonsterId;
    Ptr<CharacterLoading> m_Future;
    Ptr<SceneObjectLoading> m_FutureSceneObject;
    Ptr<TrainingObjectLoading> m_FutureTrainingObject;
    Ptr<MonsterEggModel> m_CurrentEgg;
    bool m_Disposed = false;
};

} // namespace Velk
