#pragma once

namespace Velk {

class IHasPriority {
public:
    virtual ~IHasPriority() = default;
    virtual int Priority() const = 0;
};

/// Orders by ascending priority. As a function object it is a "less" over pointers and handles, for sorting.
struct PriorityComparer {
    static int Compare(const IHasPriority& x, const IHasPriority& y) { return x.Priority() - y.Priority(); }
    bool operator()(const auto& x, const auto& y) const { return Compare(*x, *y) < 0; }
};

} // namespace Velk
