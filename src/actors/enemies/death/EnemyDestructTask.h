#pragma once

#include "actors/ai/AINode.h"
#include "engine/math/Color.h"

namespace Velk {
class AssetHolderBase;
class BulletData;
class ISkillModel;
} // namespace Velk

namespace Velk::AI {

struct EnemyDestructTaskParam;

/// Starts the owner's self-destruct countdown once it may attack: the module is kept on the blackboard under
/// "EnemyDestructModule" and attached the first time. The bullet and its effects load as the tree is built.
class EnemyDestructTask final : public ContinuousTask<EnemyDestructTaskParam> {
public:
    /// Lets go of the bullet and its effects.
    ~EnemyDestructTask() override;

    static constexpr const char* MODULE_KEY = "EnemyDestructModule";
    static constexpr const char* EMISSION_COLOR = "_EmissionColor";

private:
    void OnPrepare(const EnemyDestructTaskParam& param) override;
    void InitializeTask() override;
    void DoTask() override;
    Routine LoadAssets();

    OwnerAccessor m_Owner;
    ParameterBinding<float> m_DestructTime = "DestructTime";
    ParameterBinding<int32_t> m_BulletId = "BulletId";
    ParameterBinding<int32_t> m_AttackId = "AttackId";
    ParameterBinding<bool> m_IsChangeColor = "IsChangeColor";
    ParameterBinding<Color> m_StartColor = "StartColor";
    ParameterBinding<Color> m_EndColor = "EndColor";
    Ptr<BulletData> m_BulletData;
    std::vector<Ptr<AssetHolderBase>> m_AssetHolders;
    Ptr<ISkillModel> m_BulletSkill;
};

struct EnemyDestructTaskParam final : ParamOf<EnemyDestructTask, TaskParam> {
    OverridableBase Owner = OwnerKey();
    float DestructTime = 0;
    int32_t BulletId = 0;
    int32_t AttackId = 0;
    bool IsChangeColor = false;
    Color StartColor = Color::Clear();
    Color EndColor = Color::Clear();
};

} // namespace Velk::AI
