/*
 * Checks that a property trigger hears values from its current context, acts on those that pass
 * its condition, and lets go of a context once it is replaced. The trigger records what it hears,
 * and each model counts the commands that reach it.
 */
#include "app/binding/PropertyTrigger.h"

#include "app/binding/VelkViewModel.h"
#include "framework/binding/binders/ContextBinder.h"
#include "support/engine/ExpectedErrors.h"

namespace Velk {
namespace {

struct Counter : VelkViewModel {
    // Counts a call only if the argument is this very object, so the count also shows that the
    // command carried the right context.
    VELK_EVENT(Finish, const Ptr<Counter>& which) { finishes += which == this; }

    Property<int> m_Left{this, "Left"};
    int finishes = 0;
};

struct ZeroTrigger : PropertyTrigger<int> {
    ZeroTrigger() { SetPath("Left"); }

    // Records a value whether or not it passes the condition, which is why 2 appears in the
    // result.
    void OnChangeProperty(const int& value) override { seen.push_back(value); }
    bool CanExecuteTrigger(const int& value) override { return value == 0; }
    void OnExecuteTrigger(const int&) override { GetComponent<PropertyTriggerCommandContext>()->ExecuteCommand(); }

    std::vector<int> seen;
};

TEST(PropertyTrigger, ActsOnValuesThatPassInItsPresentContextOnly) {
    const Handle<ContextBinder> binder = SceneObject::Create()->AddComponent<ContextBinder>();
    const Handle<SceneObject> child = SceneObject::Create("Child", binder->GetTransform());
    child->AddComponent<PropertyTriggerCommandContext>()->SetPath("Finish");
    const Handle<ZeroTrigger> trigger = child->AddComponent<ZeroTrigger>();

    const auto first = Make<Counter>();
    const auto second = Make<Counter>();
    // Set before binding, so the change of context delivers a value that fails the condition.
    second->m_Left.Set(2);
    binder->SetContext(first);
    binder->SetContext(second);
    // The first model is no longer the context, so this 9 must not show up among the values seen.
    first->m_Left.Set(9);
    second->m_Left.Set(0);
    EXPECT_EQ(trigger->seen, (std::vector{0, 2, 0}));
    EXPECT_EQ(first->finishes, 1);
    EXPECT_EQ(second->finishes, 1);

    Testing::ExpectError("ClassName:ZeroTrigger");
    EXPECT_THROW(second->m_Left.SetValue("text"), InvalidCastException);
}

} // namespace
} // namespace Velk
