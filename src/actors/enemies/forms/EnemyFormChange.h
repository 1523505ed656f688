#pragma once

#include "actors/character/CharacterModule.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

class MonsterModelSetting;
struct EnemyFormModel;
struct EnemyUnitModel;

/// The forms of an enemy: each swaps its defences, elements, resistances, break values and materials.
class EnemyFormChange final : public CharacterModule {
public:
    /// 0 is the base form; a number beyond the forms changes nothing but is still reported.
    void ApplyForm(int index);
    /// The form records and the base; 0 without forms.
    int FormCount() const;
    int CurrentFormNumber = 0;

    Action<> OnChangeForm;

protected:
    void OnAttach(Character& character) override;

private:
    void ApplyBase();
    void ApplyRecord(const EnemyFormModel& form);
    void ApplyMaterials(int index);

    Handle<Character> m_Character;
    Ptr<EnemyUnitModel> m_EnemyUnit;
    Handle<MonsterModelSetting> m_ModelSetting;
};

/// Changes the sequence's enemy into a form.
class EnemyFormChangeEvent final : public AutoGenerate::EnemyFormChangeEventAutoGenerate {
public:
    void Begin() override;

private:
    VELK_REFLECT(EnemyFormChangeEvent);
};

} // namespace Velk
