#pragma once

#include "data/record/Model.h"

namespace Velk {

/// One row of the table by which a `TypedParamModel` finds the class of its parameter.
template <class Type>
struct ParamBinding {
    Type type;
    const RecordSchema& (*ParamClass)();
};

/// Null for a type that has no row.
template <class Type, std::size_t N>
const RecordSchema* FindParamClass(const ParamBinding<Type> (&bindings)[N], Type type) {
    const auto binding = std::ranges::find(bindings, type, &ParamBinding<Type>::type);
    return binding == std::end(bindings) ? nullptr : &binding->ParamClass();
}

} // namespace Velk
