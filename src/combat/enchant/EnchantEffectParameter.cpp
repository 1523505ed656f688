/*
 * Carries one status effect from its record to its removal. SetParameter fills the run-time
 * values, Attach binds them to a buff status and starts the effect and its decoration, and Update
 * ages it until End raises OnEnd. Whoever listens there is expected to remove it; Detach then
 * shuts down in the reverse spirit, with the owner and parameters still reachable from the hooks.
 * The decoration steps share a body effect hash and a sound handle, which record what has to be
 * taken back.
 */
#include "combat/enchant/EnchantEffectParameter.h"

#include "combat/enchant/GrantEnchant.h"

#include "actors/character/BodyEffectModule.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "assets/resources/ResourceManager.h"
#include "assets/visual/VisualAssetData.h"
#include "assets/visual/VisualAssetDirector.h"
#include "combat/enchant/BuffStatus.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/skills/ISkillModel.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/library/objects/SoundPlayback.h"

namespace Velk {

// A null record leaves the parameter as it was. The elapsed time and the stop flag are not touched
// here, so filling a parameter again does not restart its clock.
void EnchantEffectParameter::SetParameter(const Ptr<AdditionalEffectModel>& record, const Handle<Character>& owner,
                                          const Handle<Character>& grantor, const Ptr<ISkillModel>& skill) {
    if (!record)
        return;
    const AdditionalEffectModel& model = *record;
    ID = model.AdditionalEffectId;
    DecorateId = model.DecorationId;
    EffectType = model.Type;
    int32_t value = model.Value;
    int32_t duration = model.Duration;
    if (skill)
        if (const auto overrideInfo = skill->GetAdditionalEffectOverrideInfo(model.AdditionalEffectId)) {
            // An override replaces both numbers together: a record with value 100 for 10 s and an
            // override of 150 for 5 s gives 150 for 5 s.
            value = overrideInfo->value;
            duration = overrideInfo->duration;
        }
    DurationTime = static_cast<float>(duration);
    RawValue = value;
    // Slots beyond the record's list are set to 0, so no old value survives a refill: a list of 7
    // and 9 gives 7, 9, 0, 0. Entries past the fourth are ignored.
    const std::array<int32_t*, 4> others{&OtherValue1, &OtherValue2, &OtherValue3, &OtherValue4};
    for (std::size_t i = 0; i < others.size(); ++i)
        *others[i] = i < model.OtherValues.size() ? model.OtherValues[i] : 0;
    Skill = skill;
    GrantorType = grantor ? std::optional(grantor->CharacterType()) : std::nullopt;
    // Zeroed first so that a refill cannot keep an earlier bonus. With matching elements, a raw
    // value of 100 and a bonus of 20 make Value() return 120.
    AdaptiveBonus = 0;
    if (owner && grantor && owner->Status() && grantor->Status() &&
        owner->Status()->Element() == grantor->Status()->Element())
        AdaptiveBonus = model.AdaptiveBonus;
}

bool EnchantInfo::IsBuff() const {
    return AdditionalEffectTypeExtension::IsBuff(EffectType);
}

// Effects without a grantor never count as duplicates, even of each other.
bool EnchantEffectParameter::IsDuplicateOf(const EnchantEffectParameter& other) const {
    return GrantorType && other.GrantorType && *GrantorType == *other.GrantorType && ID == other.ID;
}

void EnchantEffectModule::SetActive(bool active) {
    if (m_IsActive == active)
        return;
    // The flag changes before the hooks run, so a hook that reads IsActive() sees the new state.
    m_IsActive = active;
    if (active) {
        if (m_ActivateSeHandler)
            m_ActivateSeHandler->UnPause();
        OnActive();
    } else {
        if (m_ActivateSeHandler)
            m_ActivateSeHandler->Pause();
        OnDeactive();
    }
}

// Null before Attach and after Detach, so work that needs the character has to happen between
// them.
Handle<Character> EnchantEffectModule::Owner() const {
    return Buffs ? Buffs->Owner() : nullptr;
}

Ptr<VisualAssetData> EnchantEffectModule::Decoration() const {
    if (!Param || !Param->HasDecorate() || !ResourceManager::IsValid() || !ResourceManager::I()->VisualDirector())
        return nullptr;
    return ResourceManager::I()->VisualDirector()->Get(Param->DecorateId);
}

void EnchantEffectModule::StartDecoration() {
    const Ptr<VisualAssetData> decoration = Decoration();
    const Handle<Character> owner = Owner();
    if (!decoration || !owner)
        return;
    if (decoration->HasActivatedEffect())
        if (const Ptr<BodyEffectModule> body = owner->GetModule<BodyEffectModule>()) {
            const VisualAssetData::EffectInfo& effect = decoration->m_ActivatedEffectInfo;
            // Remembered only when the body module received the effect, so that ReleaseDecoration
            // subtracts just what was added here.
            m_BodyEffectHash = effect.EffectHash;
            body->AddEffect(effect.EffectHash, effect.NodeName, effect.isSub);
        }
    if (decoration->HasActivatedSe()) {
        const VisualAssetData::SeInfo& se = decoration->m_ActivatedSeInfo;
        // The handle is kept because SetActive pauses and resumes this sound and ReleaseDecoration
        // stops it.
        m_ActivateSeHandler =
            SoundManager::PlaySE(se.SeId, 1, 1, se.IsLoop, owner->GetTransform(), SoundDef::TYPE::SE, se.IsLoop);
    }
}

void EnchantEffectModule::FinishDecoration() {
    const Ptr<VisualAssetData> decoration = Decoration();
    const Handle<Character> owner = Owner();
    if (!decoration || !owner)
        return;
    if (decoration->HasFinishEffect() && EffectManager::IsValid()) {
        const VisualAssetData::EffectInfo& effect = decoration->m_FinishEffectInfo;
        const Handle<Transform> node =
            owner->Transforms() ? owner->Transforms()->Find(effect.NodeName, effect.isSub) : nullptr;
        if (const EffectLease finish = EffectManager::I()->GetEffect(effect.EffectHash)) {
            // If the named node is not found, the finish effect still plays, just without a
            // parent.
            if (node)
                finish->GetTransform()->SetParent(node, KeepPose::Local);
            finish->Play();
        }
    }
    if (decoration->HasFinishSe())
        SoundManager::PlaySE(decoration->m_FinishSeInfo.SeId, 1, 1, false, owner->GetTransform());
}

// A hash of 0 means that no body effect was added. Both fields are cleared, so a repeated call has
// nothing left to undo.
void EnchantEffectModule::ReleaseDecoration() {
    if (m_BodyEffectHash != 0)
        if (const Handle<Character> owner = Owner())
            if (const Ptr<BodyEffectModule> body = owner->GetModule<BodyEffectModule>())
                body->SubEffect(m_BodyEffectHash);
    m_BodyEffectHash = 0;
    if (m_ActivateSeHandler)
        m_ActivateSeHandler->Stop();
    m_ActivateSeHandler = nullptr;
}

void EnchantEffectModule::Attach(const Ptr<BuffStatus>& status, const Ptr<EnchantEffectParameter>& param) {
    // Set directly rather than through SetActive, so attaching does not call OnActive; start-up
    // work belongs in OnInitialize, which runs with Buffs and Param already set.
    m_IsActive = DefaultActiveState();
    Buffs = status;
    Param = param;
    OnInitialize();
    StartDecoration();
}

void EnchantEffectModule::Detach() {
    // Goes first so that OnDeactive still has its owner and parameters. An effect that was already
    // inactive gets no second OnDeactive.
    SetActive(false);
    FinishDecoration();
    OnDeinitialize();
    ReleaseDecoration();
    if (Param)
        Param->Reset();
    // Cleared last, because Owner() and Decoration() in the steps above depend on these two.
    Buffs = nullptr;
    Param = nullptr;
}

void EnchantEffectModule::Update(float deltaTime) {
    // An inactive effect does not age, so its remaining time is kept until it is switched on
    // again.
    if (!m_IsActive || !Param)
        return;
    Param->AddElapsedTime(deltaTime);
    // With a duration of 4 and 3.98 elapsed, a step of 0.03 gives 4.01 and ends the effect. The
    // method returns without OnUpdate, since an OnEnd listener may have detached the effect and
    // cleared Param.
    if (Param->DurationTime - Param->TotalElapsedTime <= 0) {
        End();
        return;
    }
    // Still reached while the clock is stopped: a frozen effect keeps acting without coming closer
    // to its end.
    OnUpdate(deltaTime);
}

} // namespace Velk
