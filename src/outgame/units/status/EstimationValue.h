#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

/// A number as it is now and as a planned change would leave it, such as a status before and after a level-up.
class EstimationValue final : public Object {
public:
    int32_t PrevValue() const { return m_PrevValue; }
    int32_t NextValue() const { return m_NextValue; }
    bool IsChanged() const { return m_PrevValue != m_NextValue; }
    /// Each raises its event only when the value really changes.
    void SetPrevValue(int32_t value);
    void SetNextValue(int32_t value);

    Action<const Ptr<EstimationValue>&> OnChangePrevValue;
    Action<const Ptr<EstimationValue>&> OnChangeNextValue;

private:
    int32_t m_PrevValue = 0;
    int32_t m_NextValue = 0;
};

/// One label of a pair: it follows the pair from its set-up until it is disposed.
class EstimationValueViewModel final : public VelkViewModel {
public:
    /// Without a pair the label is empty; a later pair does not clear that.
    void Setup(const Ptr<EstimationValue>& value);

    int32_t PrevValue() const { return m_PrevValue.Get(); }
    int32_t NextValue() const { return m_NextValue.Get(); }
    bool IsChanged() const { return m_IsChanged.Get(); }
    bool IsEmpty() const { return m_IsEmpty.Get(); }

private:
    void OnChangeNext(const Ptr<EstimationValue>& value);
    void OnChangePrev(const Ptr<EstimationValue>& value);

    Property<int32_t> m_PrevValue{this, "PrevValue"};
    Property<int32_t> m_NextValue{this, "NextValue"};
    Property<bool> m_IsChanged{this, "IsChanged"};
    Property<bool> m_IsEmpty{this, "IsEmpty"};
};

} // namespace Velk
