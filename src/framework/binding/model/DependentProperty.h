#pragma once

#include "engine/core/time/DateTime.h"
#include "engine/scene/Component.h"
#include "framework/binding/model/Property.h"

namespace Nivora::DataBinding {

class IDependentProperty {
public:
    virtual ~IDependentProperty() = default;
    /// Recomputes and notifies, changed or not.
    virtual void Fire() = 0;
};

/// Fires dependent properties by the wall clock, for as long as they exist.
class PeriodicPropertyManager final : public Component {
public:
    static void Register(const Weak<IDependentProperty>& prop, TimeSpan span);

private:
    struct Entry {
        Weak<IDependentProperty> Prop;
        DateTime Next;
        TimeSpan Span;
    };

    void UpdateStep() override;

    std::vector<Entry> m_Entries;
};

/// A value computed from other properties, or on a timer.
///
///     m_Total.Map([](int price, int count) { return price * count; }, m_Price, m_Count);
template <class T>
class DependentProperty final : public IProperty<T> {
public:
    using IProperty<T>::IProperty;

    /// Every change of a source fires this property. Once a source's view model is gone, reading throws.
    template <class F, class... Sources>
    DependentProperty& Map(F function, IProperty<Sources>&... sources) {
        (sources.OnValueChangedEvent().Add(m_Link, [link = m_Link.Get()](const Value&) { link->Fire(); }), ...);
        m_Function = [function = std::move(function), ... source = Source<Sources>{sources.Owner(), &sources}] {
            return function(source.Get()...);
        };
        return *this;
    }

    /// A zero span fires it in every frame.
    DependentProperty& AsPeriodic(TimeSpan span = TimeSpan::Zero()) {
        PeriodicPropertyManager::Register(m_Link, span);
        return *this;
    }

    T Get() override {
        Recompute();
        return this->Stored();
    }
    /// Lasts until the next recomputation.
    void Set(const T& value) { this->SetValue(value); }

    void Fire() {
        Recompute();
        this->Notify();
    }

private:
    /// What sources and the timer refer to weakly: it goes when the property does.
    struct Link final : Object, IDependentProperty {
        explicit Link(DependentProperty& property) : property(property) {}
        void Fire() override { property.Fire(); }

        DependentProperty& property;
    };

    template <class A>
    struct Source {
        A Get() const {
            if (owner.IsExpired())
                throw NullReferenceException("The source of a dependent property is gone");
            return property->Get();
        }

        Weak<Object> owner;
        IProperty<A>* property;
    };

    void Recompute() {
        if (m_Function)
            this->SetValueWithoutEvent(m_Function());
    }

    Func<T()> m_Function;
    const Ptr<Link> m_Link = Make<Link>(*this);
};

} // namespace Nivora::DataBinding
