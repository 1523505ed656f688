/*
 * Switches an enemy between its forms by overwriting its combat values and materials in place.
 * Form 0 is the unit as defined in its own model, and form n is record n - 1 of the unit's form
 * list. EnemyFormChangeEvent passes a number to ApplyForm, which chooses ApplyBase or ApplyRecord
 * for the values and then ApplyMaterials for the look. OnAttach must have run first, as it finds
 * the unit and the model setting that these steps read.
 */
#include "actors/enemies/forms/EnemyFormChange.h"

#include "actors/assembly/CharacterAssets.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/WeakPointModule.h"
#include "combat/enchant/BuffStatus.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/render/Material.h"
#include "framework/logging/LogContext.h"

namespace Velk {

VELK_REGISTER(ReplaceMaterialPreset) {
    VELK_FIELDS(m_BaseMaterialName, m_Materials);
}

VELK_REGISTER(EnemyFormChangeEvent) {}

// The result tells whether the index lies inside the list, not whether the entry is filled.
// Outside it the output is cleared, so no earlier material is left in it.
bool ReplaceMaterialPreset::TryGetMaterials(int index, Ptr<Engine::Material>& material) const {
    if (index >= 0 && index < static_cast<int>(m_Materials.size())) {
        material = m_Materials[index];
        return true;
    }
    material = nullptr;
    return false;
}

void EnemyFormChange::OnAttach(Character& character) {
    m_Character = &character;
    const Ptr<EnemyParameter> parameter = EnemyParameter::Of(character);
    m_EnemyUnit = parameter ? parameter->EnemyUnitModel : nullptr;
    // Inactive objects are searched too, so a model that is switched off at this moment still
    // gives its setting.
    m_ModelSetting = character.GetSceneObject()->GetComponentInChildren<MonsterModelSetting>(Inactive::Include);
}

// The base form is not in the list, hence the extra one: two records make three forms, numbered 0
// to 2. A unit without several forms reports 0, not 1.
int EnemyFormChange::FormCount() const {
    return m_EnemyUnit && m_EnemyUnit->HasMultiForm() ? static_cast<int>(m_EnemyUnit->Forms.size()) + 1 : 0;
}

void EnemyFormChange::ApplyForm(int index) {
    CurrentFormNumber = index;
    // With no unit this is 0, so the record branch below cannot be entered and its use of the unit
    // needs no further check.
    const int records = m_EnemyUnit ? static_cast<int>(m_EnemyUnit->Forms.size()) : 0;
    if (index == 0) {
        ApplyBase();
        ApplyMaterials(0);
    } else if (index >= 1 && index <= records && m_EnemyUnit->Forms[index - 1]) {
        ApplyRecord(*m_EnemyUnit->Forms[index - 1]);
        ApplyMaterials(index);
    } else {
        // A negative number is as far outside the forms as one beyond them.
        EnemyManager::Log().Warning("指定した形態は存在しません index={0}", index - 1);
    }
    OnChangeForm();
}

// The base values come from two models. The unit holds defences, element values, break settings
// and weak point damage; the enemy model holds the element type and the resistances. If the enemy
// model is missing, those two keep their present values and the rest is still written.
void EnemyFormChange::ApplyBase() {
    const Ptr<CharacterStatus> status = m_Character ? m_Character->Status() : nullptr;
    const Ptr<EnemyModel> enemy = m_EnemyUnit ? m_EnemyUnit->Enemy() : nullptr;
    if (!status || !status->MainRegion || !m_EnemyUnit) {
        return;
    }
    // A reference, so the setters below change the character's live status and not a copy.
    CharacterStatusRegionMember& member = status->MainRegion->StatusMember;
    const EnemyUnitModel& unit = *m_EnemyUnit;
    member.SetDef(unit.PhysicalDefense, unit.MagicalDefense);
    if (enemy) {
        member.SetElementType(enemy->ElementalType);
    }
    member.SetElementValues(unit.FireElement, unit.WaterElement, unit.ThunderElement, unit.WindElement,
                            unit.LightElement, unit.DarkElement);
    if (enemy) {
        member.SetAbnormalResistance(
            enemy->PoisonResistance, enemy->HighPoisonResistance, enemy->DeadlyPoisonResistance,
            enemy->AdhesionResistance, enemy->ParalysisResistance, enemy->FreezeResistance, enemy->SleepResistance,
            enemy->OblivionResistance, enemy->FearResistance, enemy->AngerResistance, enemy->IncinerationResistance);
    }
    CharacterOptionalModule& optional = m_Character->Optional();
    // The break and weak point modules are optional, and an enemy without one simply skips that
    // part.
    if (const Ptr<BreakModule>& breakModule = optional.Break.Module()) {
        breakModule->SetParameter(unit.BreakHp, unit.BreakHpRegen, unit.BreakTime);
    }
    if (const Ptr<WeakPointModule>& weakPoint = optional.WeakPoint.Module()) {
        weakPoint->SetWeakPointBreakDamage(static_cast<float>(unit.WeakPointBreakDamage));
    }
}

// A form record carries all its values itself, including element type and resistances, so the
// enemy model is not needed here.
void EnemyFormChange::ApplyRecord(const EnemyFormModel& form) {
    const Ptr<CharacterStatus> status = m_Character ? m_Character->Status() : nullptr;
    if (!status || !status->MainRegion) {
        return;
    }
    CharacterStatusRegionMember& member = status->MainRegion->StatusMember;
    member.SetDef(form.PhysicalDefense, form.MagicalDefense);
    member.SetElementType(form.ElementalType);
    member.SetElementValues(form.FireElement, form.WaterElement, form.ThunderElement, form.WindElement,
                            form.LightElement, form.DarkElement);
    member.SetAbnormalResistance(form.PoisonResistance, form.HighPoisonResistance, form.DeadlyPoisonResistance,
                                 form.AdhesionResistance, form.ParalysisResistance, form.FreezeResistance,
                                 form.SleepResistance, form.OblivionResistance, form.FearResistance,
                                 form.AngerResistance, form.IncinerationResistance);
    CharacterOptionalModule& optional = m_Character->Optional();
    if (const Ptr<BreakModule>& breakModule = optional.Break.Module()) {
        breakModule->SetParameter(form.BreakHp, form.BreakHpRegen, form.BreakTime);
    }
    if (const Ptr<WeakPointModule>& weakPoint = optional.WeakPoint.Module()) {
        weakPoint->SetWeakPointBreakDamage(static_cast<float>(form.WeakPointBreakDamage));
    }
    const Ptr<EnchantStatus> enchant = m_Character->GetEnchantStatus();
    if (enchant && enchant->AbnormalStatus()) {
        // The abnormal status is given the resistances separately. This has to follow
        // SetAbnormalResistance above, or it would receive those of the previous form.
        enchant->AbnormalStatus()->ChangeResistanceRate(member.AbnormalResistance);
    }
}

void EnemyFormChange::ApplyMaterials(int index) {
    const Ptr<CharacterRenderer> renderer = m_Character ? m_Character->GetCharacterRenderer() : nullptr;
    if (!m_ModelSetting || !renderer) {
        return;
    }
    for (const ReplaceMaterialPreset& preset : m_ModelSetting->GetReplaceMaterialPresets()) {
        Ptr<Engine::Material> material;
        // A preset without a material for this form falls back to its first one: with a single
        // material, form 2 also gets material 0. A preset with no materials at all leaves the
        // renderer as it is.
        if (preset.TryGetMaterials(index, material) || preset.TryGetMaterials(0, material)) {
            renderer->ReplaceMaterial(preset.BaseMaterialName(), material);
        }
    }
}

void EnemyFormChangeEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    // A character without the form module ignores the event. The number is passed on unchanged, so
    // an event with 0 brings back the base form.
    if (const Ptr<EnemyFormChange> forms = character ? character->GetModule<EnemyFormChange>() : nullptr) {
        forms->ApplyForm(m_FormIndex);
    }
}

} // namespace Velk
