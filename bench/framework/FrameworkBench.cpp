/*
 * Counts the allocations of two small framework paths: completing a future that has one observer,
 * and dispatching events through a state machine. Owner is the receiver in both, its Hear method
 * being the observer of the future and the action of a transition.
 */
#include "framework/futures/Future.h"
#include "framework/statemachine/StateManager.h"
#include "support/Figure.h"

namespace Nivora {

namespace {

struct Owner : Object {
    void Hear(int value) { total += value; }
    int total = 0;
};

VELK_BENCHMARK(FutureFirstObserver) {
    const auto owner = Make<Owner>();
    const auto observe = [&owner] {
        // Made outside the counted block, so that the future's own allocation stays out of the
        // figure.
        const auto future = Make<Future<int>>();
        return Bench::CountAllocations([&] {
            future->ObserveSuccess(owner, &Owner::Hear);
            future->Success(1);
        });
    };
    observe(); // The first weak reference to the owner allocates.
    Bench::Report("observe and complete a future", static_cast<double>(observe()), 0, "allocations");
}

enum class Event {
    Toggle
};
struct Leaf : StateMachine::State<Owner>, StateMachine::IRequireParameter<int> {};

VELK_BENCHMARK(StateDispatch) {
    const auto owner = Make<Owner>();
    const auto machine = Make<StateMachine::StateManager<Owner>>(owner);
    const auto first = machine->Add<Leaf>();
    const auto second = machine->Add<Leaf>();
    second->Add<Leaf>();
    machine->Transition(first, second, Event::Toggle).Action<int>({owner, &Owner::Hear});
    machine->Transition(second, first, Event::Toggle);
    machine->Start();
    Bench::ReportNoAllocation("dispatch an unqueued state event", [&] {
        // Toggle leads from either state to the other, so two dispatches bring the machine back to
        // where it began and the block can be repeated.
        machine->Dispatch(Event::Toggle, 1);
        machine->Dispatch(Event::Toggle, 2);
    });
}

} // namespace

} // namespace Nivora
