/*
 * Holds a before-and-after pair of numbers and the view model that mirrors it. A setter stores the
 * number and then raises that side's event; the view model, bound in Setup, copies the side that
 * moved and reads the changed flag afresh from the pair.
 */
#include "outgame/units/status/EstimationValue.h"

namespace Velk {

VELK_REGISTER(EstimationValueViewModel) {}

void EstimationValue::SetPrevValue(int32_t value) {
    // The new number is stored before the event, so handlers already read it: 5 set to 7 raises
    // it, 7 set to 7 does not.
    if (std::exchange(m_PrevValue, value) != value)
        OnChangePrevValue(Ptr<EstimationValue>(this));
}

void EstimationValue::SetNextValue(int32_t value) {
    if (std::exchange(m_NextValue, value) != value)
        OnChangeNextValue(Ptr<EstimationValue>(this));
}

void EstimationValueViewModel::Setup(const Ptr<EstimationValue>& value) {
    if (!value) {
        m_IsEmpty.Set(true);
        return;
    }
    using Handler = Action<const Ptr<EstimationValue>&>;
    ModelBind(
        value, Handler{this, [this](const Ptr<EstimationValue>& pair) { OnChangeNext(pair); }},
        [](const Ptr<EstimationValue>& pair, const Handler& handler) { pair->OnChangeNextValue.Add(handler); },
        [](const Ptr<EstimationValue>& pair, const Handler& handler) { pair->OnChangeNextValue.Remove(handler); });
    ModelBind(
        value, Handler{this, [this](const Ptr<EstimationValue>& pair) { OnChangePrev(pair); }},
        [](const Ptr<EstimationValue>& pair, const Handler& handler) { pair->OnChangePrevValue.Add(handler); },
        [](const Ptr<EstimationValue>& pair, const Handler& handler) { pair->OnChangePrevValue.Remove(handler); });
    // The events report later changes only, so the numbers already in the pair are copied here.
    OnChangeNext(value);
    OnChangePrev(value);
}

void EstimationValueViewModel::OnChangeNext(const Ptr<EstimationValue>& value) {
    m_NextValue.Set(value->NextValue());
    m_IsChanged.Set(value->IsChanged());
}

void EstimationValueViewModel::OnChangePrev(const Ptr<EstimationValue>& value) {
    m_PrevValue.Set(value->PrevValue());
    m_IsChanged.Set(value->IsChanged());
}

} // namespace Velk
