/*
 * Checks that three steady-state data binding operations allocate nothing: writing properties,
 * invoking an event by name, and switching a binder's context. Row is the view model for all
 * three.
 */
#include "framework/binding/binders/ContextBinder.h"
#include "framework/binding/elements/ActivateBinders.h"
#include "framework/binding/model/ViewModel.h"
#include "support/Figure.h"

namespace Nivora::DataBinding {
namespace {

// At 54 characters this exceeds the in-place buffer of the common std::string implementations, so
// a needless copy of it would show up as an allocation.
constexpr const char* LONG_NAME = "A name that is too long to be stored inside its string";

struct Row : ViewModel {
    VELK_EVENT(Tap, int amount) { taps += amount; }

    Property<int> m_Count{this, "Count"};
    Property<std::string> m_Name{this, "Name", LONG_NAME};
    Property<Ptr<Row>> m_Child{this, "Child"};
    int taps = 0;
};

VELK_BENCHMARK(EqualWrite) {
    const auto row = Make<Row>();
    const auto child = Make<Row>();
    Bench::ReportNoAllocation("write an equal number, text and object", [&] {
        row->m_Count.Set(3);
        row->m_Name.Set(LONG_NAME);
        row->m_Child.Set(child);
    });
}

VELK_BENCHMARK(EventInvocation) {
    const auto row = Make<Row>();
    Bench::ReportNoAllocation("invoke an event",
                              [&] { EventProviderExtensions::SafeInvoke(row->GetEventProvider("Tap"), 1); });
}

VELK_BENCHMARK(Rebinding) {
    const Handle<ContextBinder> contextBinder = SceneObject::Create()->AddComponent<ContextBinder>();
    SceneObject::Create("Badge", contextBinder->GetTransform())->AddComponent<ActivateIntBinder>()->SetPath("Count");
    // Two rows are needed so that every SetContext brings a different view model than the one
    // before; a single row would only be set again.
    const std::array rows = {Make<Row>(), Make<Row>()};
    Bench::ReportNoAllocation("give a row another view model", [&] {
        for (const Ptr<Row>& row : rows)
            contextBinder->SetContext(row);
    });
}

} // namespace
} // namespace Nivora::DataBinding
