#pragma once

#include <tuple>

namespace Nivora {

/// A standard tuple whose items can also be read by number. Write `STuple(a, b)` or `STuple<>::Create(a, b)`, and
/// unpack it with a structured binding.
template <class... Items>
struct STuple : std::tuple<Items...> {
    using std::tuple<Items...>::tuple;

    template <class... Values>
    static STuple<Values...> Create(Values... values) {
        return STuple<Values...>(std::move(values)...);
    }

    /// Tuples have no equality of their own, so that their items need none.
    bool operator==(const STuple&) const = delete;

    const auto& Item1() const { return std::get<0>(*this); }
    const auto& Item2() const { return std::get<1>(*this); }
    const auto& Item3() const { return std::get<2>(*this); }
    const auto& Item4() const { return std::get<3>(*this); }
    const auto& Item5() const { return std::get<4>(*this); }
};

template <class... Items>
STuple(Items...) -> STuple<Items...>;

/// Nothing writes to a tuple once it is made, so a shared one and a copied one cannot be told apart.
template <class... Items>
using CTuple = STuple<Items...>;

} // namespace Nivora

namespace std {

template <class... Items>
struct tuple_size<Nivora::STuple<Items...>> : tuple_size<tuple<Items...>> {};

template <size_t Index, class... Items>
struct tuple_element<Index, Nivora::STuple<Items...>> : tuple_element<Index, tuple<Items...>> {};

} // namespace std
