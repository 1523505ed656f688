/*
 * Applies the forms of an enemy one after another and reads its defences from the status after
 * each. The base values count as form 0 and the listed forms follow from 1, so two listed forms
 * make three in all.
 */
#include "actors/enemies/forms/EnemyFormChange.h"
#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/ExpectedErrors.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

TEST(EnemyFormChangeTest, EachFormReplacesTheDefencesAndAFormBeyondTheListChangesNothing) {
    const auto unit = Record<EnemyUnitModel>(R"({"EnemyId": 7, "Hp": 100, "PhysicalDefense": 10,
        "MagicalDefense": 20, "FireElement": 3,
        "Forms": [{"PhysicalDefense": 40, "MagicalDefense": 50, "FireElement": 9},
                  {"PhysicalDefense": 70, "MagicalDefense": 80}]})");
    const Handle<Character> enemy = SceneObject::Create("Enemy")->AddComponent<Character>();
    enemy->InitFields();
    enemy->SetParameter(CharacterStatus::CreateFrom(*unit, *enemy), EnemyParameter::CreateFrom(unit), nullptr);
    const auto forms = Make<EnemyFormChange>();
    enemy->AttachModule(forms);
    EXPECT_EQ(forms->FormCount(), 3);
    int changes = 0;
    forms->OnChangeForm.Add([&] { ++changes; });
    const CharacterStatusRegionMember& member = enemy->Status()->MainRegion->StatusMember;

    struct Case {
        int form;
        int def, mdef, fire;
    };
    // Form 2 names no fire element and so expects 0, not the 9 of form 1. Form 0 comes last
    // because the next loop relies on the base defence of 10 being back.
    for (const Case& c : {Case{1, 40, 50, 9}, Case{2, 70, 80, 0}, Case{0, 10, 20, 3}}) {
        forms->ApplyForm(c.form);
        EXPECT_EQ(forms->CurrentFormNumber, c.form);
        EXPECT_EQ(member.Def.Value(), c.def) << c.form;
        EXPECT_EQ(member.MagicDef.Value(), c.mdef) << c.form;
        EXPECT_EQ(member.GetElementValue(ElementalType::Fire), c.fire) << c.form;
    }
    for (const int outside : {3, -1}) {
        ExpectWarning("指定した形態は存在しません");
        forms->ApplyForm(outside);
        EXPECT_EQ(forms->CurrentFormNumber, outside);
        EXPECT_EQ(member.Def.Value(), 10) << "the base form stays";
    }
    // Three valid forms and two outside the list make 5: a number outside the list still becomes
    // the current one and raises the event.
    EXPECT_EQ(changes, 5);
}

} // namespace
} // namespace Velk
