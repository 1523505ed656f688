/*
 * Actions that wait, emit an event or write to the blackboard. Each parameter class joins a
 * settings struct, which carries the slots, with ParamOf, which makes the action. The wait spans
 * updates, while the other actions do their work in one update and terminate in it.
 */
#pragma once

#include "framework/visualscripting/universal/UniversalElement.h"

namespace Nivora::VisualScripting::UniversalActions {

class WaitAction final : public UniversalAction<TimerSettings> {
    void OnInitialize() override { m_Timer.Start(*this); }
    // The end must be strictly past, so even with duration and error at 0 the action goes on until
    // the clock has moved.
    void OnUpdate() override { SetTerminated(m_Timer.IsOver(*this)); }

    Timer m_Timer;
};

class EventAction final : public UniversalAction<EventSettings> {
    void OnUpdate() override;

    ParameterBinding<std::string> m_Event = "Event";
};

template <class T>
class BlackboardWriteAction final : public UniversalAction<WriteSettings<T>> {
    void OnUpdate() override {
        m_Writer.Write(*this, this->GetParam());
        this->Terminate();
    }

    BlackboardWriter<T> m_Writer;
};

// The slots come from WriteSettings<T>, which Operations.cpp registers for a fixed list of types,
// so a further T has to be added there too.
template <class T>
struct BlackboardWriteActionParam : ParamOf<BlackboardWriteAction<T>, UniversalActionParam>, WriteSettings<T> {};

struct WaitActionParam final : ParamOf<WaitAction, UniversalActionParam>, TimerSettings {};
struct EventActionParam final : ParamOf<EventAction, UniversalActionParam>, EventSettings {};
struct WriteBoolActionParam final : BlackboardWriteActionParam<bool> {};
struct WriteIntActionParam final : BlackboardWriteActionParam<int> {};
struct WriteFloatActionParam final : BlackboardWriteActionParam<float> {};
struct WriteStringActionParam final : BlackboardWriteActionParam<std::string> {};
struct WriteEngineObjectActionParam final : BlackboardWriteActionParam<Ptr<Object>> {};

} // namespace Nivora::VisualScripting::UniversalActions
