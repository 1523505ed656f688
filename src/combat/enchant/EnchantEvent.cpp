/*
 * Grants an additional effect of the running skill at the end of a sequence event. Loading gathers
 * the effect records, Initalize prepares the optional visual, Begin plays it, and End applies the
 * effect to the targets in range before stopping the visual. An abort stops the visual without
 * granting anything. The same index is used twice, on the loader's ids to fetch a record and on
 * the current skill's ids to find it again.
 */
#include "combat/enchant/EnchantEvent.h"

#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "combat/enchant/AdditionalEffectParam.h"
#include "combat/enchant/GrantEnchant.h"
#include "combat/passive/Summon.h"
#include "data/battle/AttackRecords.h"
#include "data/registry/Database.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sequences/SequenceEventAssetLoader.h"

namespace Velk {

VELK_REGISTER(EnchantEvent) {}

namespace {

// An index outside the list gives no id rather than an error: with two ids, both -1 and 2 yield
// nothing.
template <class Ids>
std::optional<int32_t> IdAt(const Ids& ids, int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= ids.size())
        return std::nullopt;
    return ids[static_cast<std::size_t>(index)];
}

} // namespace

void EnchantEvent::LoadAsset(SequenceEventAssetLoader& loader, const Action<>& /*onLoaded*/) {
    const std::optional<int32_t> id = IdAt(loader.AdditionalEffectIds, m_AdditionalEffectIndex);
    if (id) {
        const Ptr<AdditionalEffectModel> model = Database::I().GetAdditionalEffectModel(*id);
        // Loading again with the same id must not store the record twice, while a different id at
        // this index adds another record to choose from.
        const bool known = std::ranges::any_of(m_AdditionalEffectModels, [&](const Ptr<AdditionalEffectModel>& each) {
            return each->AdditionalEffectId == *id;
        });
        if (model && !known)
            m_AdditionalEffectModels.push_back(model);
    }
    if (!m_EffectName.empty())
        loader.AddEffect(m_EffectName);
}

// Without an effect name m_Effect stays empty and Begin does nothing, yet End still grants the
// effect.
void EnchantEvent::Initalize() {
    if (m_EffectName.empty())
        return;
    if (m_EffectHash == 0)
        m_EffectHash = EffectManager::NameToHash(m_EffectName);
    m_Effect.emplace();
    m_Effect->Initialize(m_NodeName, m_FindInSubFirst, m_Position, m_Rotate, m_Scale);
    m_Effect->SetTrack(true, true, false);
}

// Null when no action item is current or when it is not a skill; Begin and Apply then do nothing.
Ptr<ISkillModel> EnchantEvent::CurrentSkill() const {
    Ptr<Object> item;
    TryResolve(SequenceObjectName::CurrentActionItem(), item);
    return item ? item.As<ISkillModel>() : nullptr;
}

// Searches the records gathered by LoadAsset and does not query the database, so an id that was
// not loaded finds nothing.
Ptr<AdditionalEffectModel> EnchantEvent::FindAdditionalEffect(const ISkillModel& skill) const {
    const std::optional<int32_t> id = IdAt(skill.GetAdditionalEffectIds(), m_AdditionalEffectIndex);
    if (!id)
        return nullptr;
    const auto found = std::ranges::find_if(m_AdditionalEffectModels, [&](const Ptr<AdditionalEffectModel>& each) {
        return each->AdditionalEffectId == *id;
    });
    return found == m_AdditionalEffectModels.end() ? nullptr : *found;
}

void EnchantEvent::Begin() {
    if (!m_Effect)
        return;
    const Handle<Character> character = GetCharacter();
    Ptr<IEffectPlayer> effects;
    TryResolve(SequenceObjectName::EffectPlayer(), effects);
    const Ptr<ISkillModel> skill = CurrentSkill();
    if (!character || !effects || !skill)
        return;
    const Ptr<AdditionalEffectModel> effect = FindAdditionalEffect(*skill);
    if (!effect)
        return;
    // Known only now, because the range belongs to the running skill's effect. It starts from
    // m_Scale each time, so replays do not compound: a scale of 1 and a range of 5 give 5.
    const Vector3 scale = m_IsEnchantRange ? m_Scale * static_cast<float>(effect->Range) : m_Scale;
    m_Effect->Initialize(m_NodeName, m_FindInSubFirst, m_Position, m_Rotate, scale);
    m_Effect->Play(m_EffectHash, Ptr<SequenceEvent>(this), character, *effects);
}

void EnchantEvent::End() {
    // Apply may return early, but the visual is stopped regardless.
    Apply();
    StopEffect();
}

void EnchantEvent::Apply() {
    const Ptr<ISkillModel> skill = CurrentSkill();
    if (!skill)
        return;
    const Ptr<AdditionalEffectModel> effect = FindAdditionalEffect(*skill);
    if (!effect)
        return;
    if (effect->Type == AdditionalEffectType::Summon) {
        Ptr<Summon> summon;
        // A summon effect needs this module on the character, so it is attached before the grant,
        // and only if none is there yet.
        if (!TryGetModule(summon) && Modules())
            Modules()->AttachSummon(Make<Summon>());
    }
    const Handle<Character> caster = GetCharacter();
    if (!caster)
        return;
    const Ptr<AdditionalEffectParam> param = AdditionalEffectParam::Create(effect, skill);
    // The targets are gathered around the caster at the end of the event, not at its start, so
    // movement during the event counts.
    GrantEnchant::EffectRangeTarget(*caster, *param, m_EnchantTargets);
    for (const Handle<Character>& target : m_EnchantTargets)
        if (target && target->GetGrantEnchant())
            target->GetGrantEnchant()->Apply(effect, skill, caster);
    // The list is a member reused between runs; emptying it keeps this run's targets out of the
    // next one.
    m_EnchantTargets.clear();
}

void EnchantEvent::StopEffect() {
    Ptr<IEffectPlayer> effects;
    TryResolve(SequenceObjectName::EffectPlayer(), effects);
    // Passes the same event that Play received. When no visual was set up or no effect player
    // resolves, there is nothing to stop.
    if (m_Effect && effects)
        m_Effect->Stop(Ptr<SequenceEvent>(this), effects);
}

} // namespace Velk
