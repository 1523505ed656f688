/*
 * Declares the setting and the scene object of a treasure box. The object holds the current
 * rewards, the effect and sound chosen from them, and the flags and timer id that carry it from
 * one opening to the next.
 */
#pragma once

#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/gimmicks/InteractiveObject.h"

namespace Engine {
class Collider;
class MeshRenderer;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;
class TreasureBoxGimmickObject;

/// A box of items that the player opens with a tap; on a free-walk field it comes back after its re-pop time.
class TreasureBoxGimmickSetting : public GimmickSettingOf<TreasureBoxGimmickParamModel, GimmickType::TreasureBox> {
public:
    void SetGimmickModel(const Ptr<GimmickModel>& model) override;

private:
    VELK_REFLECT(TreasureBoxGimmickSetting);

    Handle<TreasureBoxGimmickObject> m_TreasureBoxGimmickObject;
};

class TreasureBoxGimmickObject : public ActionableGimmickObject {
public:
    // Serves both as the fade's length in seconds and as its starting opacity, so another value
    // would also change the opacity at which the fade starts.
    static constexpr float VANISH_TREASURE_BOX_TIME = 1;
    // Each opening plays both sounds, besides the one in m_ObtainSeId.
    static constexpr std::array<int32_t, 2> SE_OPEN{3010003, 3010010};
    static constexpr int32_t SE_OPEN_MONEY = 3010001;

    void SetGimmickSetting(const Handle<TreasureBoxGimmickSetting>& setting);
    bool CanInteractByParam(const Handle<Character>& character) override;
    void ExecuteAction(const Handle<Character>& player) override;
    std::string GetActionName() const override { return {}; }
    Velk::GimmickIconType GetGimmickIconType() const override { return GimmickIconType::TreasureBox; }
    void RestoreInteract() override;
    /// Called by the open animation when the rewards may be handed over.
    void OnNotifyAllowGetPerformanceInAnimation() { m_IsPassedOpenAnimation = true; }

    bool IsOpen() const { return m_IsOpen; }
    int32_t ObtainSeId() const { return m_ObtainSeId; }

private:
    VELK_REFLECT(TreasureBoxGimmickObject);
    void WhenDestroyed() override;
    void Initialize();
    Routine Open();
    void DestroyOrRepop();
    void Repop();
    void SetTransparency(float transparency);

    Handle<TreasureBoxGimmickSetting> m_GimmickSetting;
    // Filled from the setting's parameters at first and from the response after a re-pop. Null
    // entries are skipped when the items are announced.
    std::vector<Ptr<GeneralItemModel>> m_Rewards;
    Handle<SimpleAnimationController> m_Animation;
    Handle<Transform> m_EffectRoot;
    // This and the next two are templates; Initialize instantiates one of them into m_OpenEffect.
    Ptr<SceneObject> m_OpenNormalEffect;
    Ptr<SceneObject> m_OpenRareEffect;
    Ptr<SceneObject> m_OpenCoinEffect;
    Handle<Collider> m_Collider;
    std::vector<Handle<MeshRenderer>> m_Renderers;
    Handle<SceneObject> m_OpenEffect;
    // Values of 0 or below play nothing.
    int32_t m_ObtainSeId = -1;
    bool m_IsOpen = false;
    // Ends the wait in Open early; Repop clears it for the next opening.
    bool m_IsPassedOpenAnimation = false;
    // 0 until a re-pop timer is started, and again after a successful refill.
    uint32_t m_RepopTimerId = 0;
};

} // namespace Velk
