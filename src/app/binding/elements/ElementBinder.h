#pragma once

#include "app/binding/BindingNames.h"
#include "framework/binding/binders/Binder.h"

namespace Velk {

/// A binder of T that drives the TElement on its own object.
template <class T, class TElement, class Base = Binder<T>>
class ElementBinder : public Base {
protected:
    /// None when the object has no such component.
    const Handle<TElement>& Element() {
        if (!m_Element) {
            m_Element = this->template GetComponent<TElement>();
        }
        return m_Element;
    }

private:
    Handle<TElement> m_Element;
};

template <class T, class TElement>
using TwoWayElementBinder = ElementBinder<T, TElement, BidirectionalBinder<T>>;

} // namespace Velk
