/*
 * Binds a trigger to a view model's value and checks that it writes a dash over the label when the
 * value is zero and otherwise leaves the text alone.
 */
#include "combat/enchant/InvalidStatusSettingTrigger.h"

#include "app/binding/VelkViewModel.h"
#include "engine/ui/graphics/Text.h"
#include "framework/binding/binders/ContextBinder.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

struct StatusValues : VelkViewModel {
    Property<int> m_Attack{this, "Attack"};
};

TEST(InvalidStatusSettingTrigger, AValueOfZeroShowsADashAndOthersLeaveTheText) {
    const Handle<ContextBinder> binder = SceneObject::Create()->AddComponent<ContextBinder>();
    const Handle<SceneObject> label = SceneObject::Create("Attack", binder->GetTransform());
    const Handle<Text> text = label->AddComponent<Text>();
    text->SetText("120");
    const Handle<InvalidStatusSettingTrigger> trigger = label->AddComponent<InvalidStatusSettingTrigger>();
    trigger->SetPath("Attack");

    const auto values = Make<StatusValues>();
    values->m_Attack.Set(120);
    binder->SetContext(values);
    EXPECT_EQ(text->GetText(), "120");
    values->m_Attack.Set(0);
    EXPECT_EQ(text->GetText(), "-");
    // Set by hand before the value changes, because the trigger does not write numbers; had it
    // restored an earlier text, the label would read 120.
    text->SetText("85");
    values->m_Attack.Set(85);
    EXPECT_EQ(text->GetText(), "85");
}

} // namespace
} // namespace Velk
