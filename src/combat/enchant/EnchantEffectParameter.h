#pragma once

#include "actors/character/CharacterParameter.h"
#include "data/battle/BattleEnums.h"

namespace Nivora::Sound {
class SoundPlayback;
}

namespace Velk {

class BuffStatus;
class Character;
class VisualAssetData;
class ISkillModel;
struct AdditionalEffectModel;

/// What the handlers of a character hear of each new effect.
struct EnchantInfo {
    Handle<Character> grantor;
    AdditionalEffectType EffectType{};

    /// The effect helps the one that gets it.
    bool IsBuff() const;
};

/// The run-time state of one status effect: what it is, its value and how long it has run.
class EnchantEffectParameter : public Object {
public:
    /// From the record, the value and duration overridden by the skill's; the element bonus when owner and
    /// grantor share an element.
    void SetParameter(const Ptr<AdditionalEffectModel>& model, const Handle<Character>& owner,
                      const Handle<Character>& grantor, const Ptr<ISkillModel>& skill);

    int Value() const { return RawValue + AdaptiveBonus; }
    bool HasDecorate() const { return DecorateId > 0; }
    /// Ignored while stopped.
    void AddElapsedTime(float seconds) {
        if (!m_IsStopTotalElapsedTimeProceed)
            TotalElapsedTime += seconds;
    }
    void SetStopTotalElapsedTimeProceed(bool stop) { m_IsStopTotalElapsedTimeProceed = stop; }
    void SetDuration(float seconds) { DurationTime = seconds; }
    void Reset() { TotalElapsedTime = 0; }
    /// Both have a grantor, of the same character type, and the same id: an enemy's and a player's effect of one id
    /// both run.
    bool IsDuplicateOf(const EnchantEffectParameter& other) const;

    int32_t ID = 0;
    int32_t DecorateId = 0;
    Ptr<ISkillModel> Skill;
    std::optional<CharacterParameter::CharacterType> GrantorType;
    AdditionalEffectType EffectType{};
    float TotalElapsedTime = 0;
    float DurationTime = 0;
    int32_t RawValue = 0;
    int32_t AdaptiveBonus = 0;
    int32_t OtherValue1 = 0;
    int32_t OtherValue2 = 0;
    int32_t OtherValue3 = 0;
    int32_t OtherValue4 = 0;

private:
    bool m_IsStopTotalElapsedTimeProceed = false;
};

/// One running status effect. It ends when its time is up; what it does lies in the hooks of its kind.
class EnchantEffectModule : public Object {
public:
    AdditionalEffectType EffectType() const { return Param->EffectType; }
    int32_t AdditionalEffectID() const { return Param ? Param->ID : 0; }
    float RemainingTime() const { return Param ? Param->DurationTime - Param->TotalElapsedTime : 0; }
    bool IsActive() const { return m_IsActive; }
    /// Calls `OnActive` or `OnDeactive` on a change, after resuming or pausing the decoration's sound.
    void SetActive(bool active);
    /// The character that carries the effect.
    Handle<Character> Owner() const;

    /// Starts the effect, then its decoration: the activated effect on the body and the activated sound.
    void Attach(const Ptr<BuffStatus>& status, const Ptr<EnchantEffectParameter>& param);
    /// Ends it: the decoration's finish effect and sound, the effect's own end, then the body effect and the sound go.
    void Detach();
    /// Once a frame while on: the time runs, and the effect ends when it is up.
    void Update(float deltaTime);
    /// Asks the status to remove it.
    void End() { OnEnd.Invoke(Ptr<EnchantEffectModule>(this)); }

    Ptr<BuffStatus> Buffs;
    Ptr<EnchantEffectParameter> Param;
    Action<Ptr<EnchantEffectModule>> OnEnd;

protected:
    virtual bool DefaultActiveState() const { return true; }
    virtual void OnInitialize() {}
    virtual void OnDeinitialize() {}
    virtual void OnActive() {}
    virtual void OnDeactive() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    /// The decoration of the effect; none, without an error, when it has none.
    Ptr<VisualAssetData> Decoration() const;

private:
    void StartDecoration();
    void FinishDecoration();
    void ReleaseDecoration();

    bool m_IsActive = false;
    Ptr<Nivora::Sound::SoundPlayback> m_ActivateSeHandler;
    int m_BodyEffectHash = 0;
};

} // namespace Velk
