#pragma once

#include "engine/core/Ptr.h"

#include <vector>

// Searches an array or a table of records by one field: FindBy(prices, &EquipmentPriceModel::LimitBreak, step).
// Those that give one record give null when none matches. A null element throws.

namespace Velk {

template <class Records, class T, class Field, class Wanted>
Ptr<T> FindBy(const Records& records, Field T::* field, const Wanted& wanted) {
    for (const Ptr<T>& record : records) {
        if ((*record).*field == wanted) {
            return record;
        }
    }
    return nullptr;
}

template <class Records, class T, class Field, class Wanted>
Ptr<T> FindLastBy(const Records& records, Field T::* field, const Wanted& wanted) {
    const auto last = std::find_if(records.rbegin(), records.rend(),
                                   [&](const Ptr<T>& record) { return (*record).*field == wanted; });
    return last == records.rend() ? nullptr : *last;
}

template <class Records, class T, class Field, class Wanted>
std::vector<Ptr<T>> FindAllBy(const Records& records, Field T::* field, const Wanted& wanted) {
    std::vector<Ptr<T>> found;
    for (const Ptr<T>& record : records) {
        if ((*record).*field == wanted) {
            found.push_back(record);
        }
    }
    return found;
}

/// Throws when several match.
template <class Records, class T, class Field, class Wanted>
Ptr<T> FindSingleBy(const Records& records, Field T::* field, const Wanted& wanted) {
    const std::vector<Ptr<T>> found = FindAllBy(records, field, wanted);
    if (found.size() > 1) {
        throw InvalidOperationException("More than one record matches");
    }
    return found.empty() ? nullptr : found.front();
}

} // namespace Velk
