#pragma once

#include "engine/scene/Component.h"
#include "framework/futures/Future.h"
#include "presentation/effects/EffectManager.h"

namespace Velk {

/// The look of a status holder: one set of objects per damage stage, the anchor of its status window and the objects
/// of its safe state. It sits on the model of the built character.
class StatusHolderGimmickObject : public Component {
public:
    static constexpr int32_t INIT_STATE = 1;

    /// What one damage stage shows, and the effect played on entering it (may be empty).
    struct StateObject {
        int32_t no = 0;
        Handle<SceneObject> obj;
        std::string effectName;
    };
    struct SafeStateActiveSetting {
        bool isActivate = false;
        Handle<SceneObject> obj;
    };

    void InitializeState() { ChangeState(INIT_STATE); }
    /// Shows the objects of stage `no` and plays its effect; the current stage again changes nothing, and a stage
    /// that no entry carries leaves every stage object hidden.
    void ChangeState(int32_t no);
    void SetSafeState();
    /// Completes with the holders of every stage's effect.
    Ptr<Future<EffectManager::Holders>> LoadEffects();
    const Handle<Transform>& StatusUIBase() const { return m_StatusUIBase; }
    int32_t CurrentStateNo() const { return m_CurrentStateNo; }

private:
    VELK_REFLECT(StatusHolderGimmickObject);

    std::vector<StateObject> m_StateObjects;
    Handle<Transform> m_StatusUIBase;
    std::vector<SafeStateActiveSetting> m_SafeStateSettings;
    int32_t m_CurrentStateNo = INIT_STATE;
};

} // namespace Velk
