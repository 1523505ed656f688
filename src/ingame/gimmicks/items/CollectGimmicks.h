/*
 * Splits a collectable into a setting, which carries its parameters, and an object, which reacts
 * to the player in the scene. The setting passes itself to the object when its model arrives;
 * until then HasSetting is false and the object cannot be taken. CollectGimmickObject holds the
 * shared part: it filters the trigger events and calls the derived OnPlayerEnter, where the button
 * is shown. The derived classes decide through ExecuteAction how a take runs and ends.
 */
#pragma once

#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/gimmicks/InteractiveObject.h"
#include "presentation/effects/EffectHandler.h"

namespace Engine {
class ParticleSystem;
}

namespace Velk {

class EggGimmickObject;
class GimmickButtonPopInfo;
class GimmickExtraTriggerArea;
class MapIconInfo;
class PickupGimmickObject;

/// An item lying on the ground.
class PickupGimmickSetting : public GimmickSettingOf<PickUpGimmickParamModel, GimmickType::PickUp>,
                             public IRendererObject {
public:
    void SetGimmickModel(const Ptr<GimmickModel>& model) override;
    void SetVisible(bool visible) override { GetSceneObject()->SetActive(visible); }

private:
    VELK_REFLECT(PickupGimmickSetting);

    // A registered field that may be empty; the model then goes to the base class and no object is
    // told.
    Handle<PickupGimmickObject> m_GimmickObject;
};

/// A mount-monster egg that the player takes; it never comes back.
class EggGimmickSetting : public GimmickSettingOf<EggGimmickParamModel, GimmickType::Egg> {
public:
    void SetGimmickModel(const Ptr<GimmickModel>& model) override;

private:
    VELK_REFLECT(EggGimmickSetting);

    Handle<EggGimmickObject> m_EggGimmickObject;
};

/// The random kinds only read their parameters: nothing is placed for them.
class RandomPickupGimmickSetting : public GimmickSettingOf<RandomPickUpGimmickParamModel, GimmickType::RandomPickUp> {
    VELK_REFLECT(RandomPickupGimmickSetting);
};
class RandomTreasureBoxGimmickSetting
    : public GimmickSettingOf<RandomTreasureBoxGimmickParamModel, GimmickType::RandomTreasureBox> {
    VELK_REFLECT(RandomTreasureBoxGimmickSetting);
};
class RandomEggGimmickSetting : public GimmickSettingOf<RandomEggGimmickParamModel, GimmickType::RandomEgg> {
    VELK_REFLECT(RandomEggGimmickSetting);
};

/// What pick-ups and eggs share: a trigger area around them that shows their button to the player.
class CollectGimmickObject : public ActionableGimmickObject {
public:
    bool IsOpen() const { return m_IsOpen; }
    const Ptr<GimmickButtonPopInfo>& ButtonPopInfo() const { return m_ButtonPopInfo; }

protected:
    void CreateTriggerArea();
    void ReleaseTriggerArea();
    /// The current player character, in play, on layer 8, local and with its interaction module.
    static bool IsPlayer(const Handle<Collider>& collider, bool requirePlay);
    // Called only after `IsPlayer` has passed with play running. Implementations make a new
    // `m_ButtonPopInfo` and dispatch it under `GimmickId()`.
    virtual void OnPlayerEnter() = 0;
    void OnPlayerExit();
    void Dispatch(const Value& event, const Value& argument) const;
    uint64_t GimmickId() const;
    bool IsTakeable(const Handle<Character>& character) const;
    // Lets `IsTakeable` ask for a setting whose type only the derived class knows.
    virtual bool HasSetting() const = 0;

    // Read only when the trigger area is created, as the range given to its `Setup`.
    float m_ShowPickupIconRange = 1;
    Ptr<SceneObject> m_TriggerAreaPrefab;
    // Empty without a prefab and after `ReleaseTriggerArea`, so it is tested before use.
    Handle<GimmickExtraTriggerArea> m_TriggerArea;
    Ptr<GimmickButtonPopInfo> m_ButtonPopInfo;
    // True from `Take` on. A pick-up that returns sets it back to false; for an egg it is final.
    bool m_IsOpen = false;

private:
    VELK_REFLECT(CollectGimmickObject);
    void OnEnter(const Handle<Collider>& collider);
    void OnExit(const Handle<Collider>& collider);
};

// Taken in two steps, `Take` at the tap and `FinishTake` when the button's animation ends, and
// able to return with rewards from the server. `m_IsOpen` stays true through both steps and the
// hidden time.
class PickupGimmickObject : public CollectGimmickObject {
public:
    // Added to the item's position when its effect plays: an item at y = 2 has its effect at y =
    // 2.5.
    static constexpr Vector3 EFFECT_OFFSET{0, 0.5f, 0};

    void SetGimmickSetting(const Handle<PickupGimmickSetting>& setting);
    bool CanInteractByParam(const Handle<Character>& character) override { return IsTakeable(character); }
    void ExecuteAction(const Handle<Character>& player) override;
    std::string GetActionName() const override { return {}; }
    Velk::GimmickIconType GetGimmickIconType() const override {
        return m_IsQuestTarget ? GimmickIconType::CollectQuestPickup : GimmickIconType::CollectPickup;
    }
    bool IsQuestTarget() const { return m_IsQuestTarget; }

private:
    VELK_REFLECT(PickupGimmickObject);
    void WhenDestroyed() override;
    bool HasSetting() const override { return static_cast<bool>(m_GimmickSetting); }
    void Initialize();
    void OnPlayerEnter() override;
    void Take();
    void FinishTake();
    void DestroyOrRepop();
    void Repop();
    void ReleaseEffect();
    void ClearQuestTargetIcon();

    Handle<PickupGimmickSetting> m_GimmickSetting;
    // The rewards now on offer: the setting's at first, the server's after a return.
    std::vector<Ptr<GeneralItemModel>> m_Rewards;
    std::string m_PickupEffectName;
    std::string m_PickupQuestTargetEffectName;
    // Worked out by `Initialize` from `m_Rewards` and not refreshed until the next one. It chooses
    // the effect, the button type and the icon type.
    bool m_IsQuestTarget = false;
    EffectLease m_EffectHandler;
    // 0 means that there is no timer to delete.
    uint32_t m_RepopTimerId = 0;
    Ptr<MapIconInfo> m_QuestTargetIcon;
};

// Taken in one step: `Take` announces the rewards, releases the area and stops the effect. The
// object is neither hidden nor destroyed there, and `m_IsOpen` keeps it from being taken again.
class EggGimmickObject : public CollectGimmickObject {
public:
    void SetGimmickSetting(const Handle<EggGimmickSetting>& setting);
    bool CanInteractByParam(const Handle<Character>& character) override { return IsTakeable(character); }
    void ExecuteAction(const Handle<Character>& player) override;
    std::string GetActionName() const override { return {}; }
    Velk::GimmickIconType GetGimmickIconType() const override { return GimmickIconType::CollectPickup; }

private:
    VELK_REFLECT(EggGimmickObject);
    // Needed for an egg that was not taken; after `Take` the area is already released and the call
    // does nothing.
    void WhenDestroyed() override { ReleaseTriggerArea(); }
    bool HasSetting() const override { return static_cast<bool>(m_Setting); }
    void OnPlayerEnter() override;
    void Take();

    Handle<ParticleSystem> m_StaticEffect;
    Handle<EggGimmickSetting> m_Setting;
};

} // namespace Velk
