#pragma once

#include "framework/core/Singleton.h"

namespace Velk {

class AttackActionEffectData;

/// Holds the tuning data of play that combat reads: the attack action effect data (blow, knock-back and hit-stop
/// values by id). It lives on the in-game engine scene.
class InGameDataManager : public Singleton<InGameDataManager> {
public:
    static constexpr const char* ATTACK_ACTION_EFFECT_DATA_PATH = "NewCharacter/AttackActionEffectData";

    /// None while the resource is missing or not loaded.
    const Ptr<Velk::AttackActionEffectData>& AttackActionEffectData() const { return m_AttackActionEffectData; }

private:
    VELK_REFLECT(InGameDataManager);
    void Init() override;

    Ptr<Velk::AttackActionEffectData> m_AttackActionEffectData;
};

} // namespace Velk
