#pragma once

namespace Velk {

class UIGenericStatus;

// What sort and filter strategies ask of list elements that are not records; the records' own values are in
// data/RecordViews.h.

/// An element that sorts before every other, in either direction, such as the empty choice of a pick list.
class IPrioritySortTarget {
public:
    virtual ~IPrioritySortTarget() = default;
    virtual bool AlwaysFirst() const = 0;
};

/// An element that no filter removes.
class IPriorityFilterTarget {
public:
    virtual ~IPriorityFilterTarget() = default;
    virtual bool AlwaysVisible() const = 0;
};

/// A unit whose status, combat power included, has been worked out for the list.
class IHasGenericStatus {
public:
    virtual ~IHasGenericStatus() = default;
    virtual Ptr<UIGenericStatus> Status() const = 0;
};

class IHasScountSortStrategyValue {
public:
    virtual ~IHasScountSortStrategyValue() = default;
    virtual int32_t Scount() const = 0;
};

class IHasAvailableItemCreateSortStrategyValue {
public:
    virtual ~IHasAvailableItemCreateSortStrategyValue() = default;
    virtual int32_t AvailableItemCreateCount() const = 0;
};

class IHasPossessionCount {
public:
    virtual ~IHasPossessionCount() = default;
    virtual int32_t PossessionCount() const = 0;
};

class IHasPlayableFlag {
public:
    virtual ~IHasPlayableFlag() = default;
    virtual bool Playable() const = 0;
};

class IHasAvailableItemCreateFlag {
public:
    virtual ~IHasAvailableItemCreateFlag() = default;
    virtual bool AvailableItemCreate() const = 0;
};

/// A wrapper that knows whether the record behind it is a favourite.
class IHasFavoriteModel {
public:
    virtual ~IHasFavoriteModel() = default;
    virtual bool IsFavorite() const = 0;
    virtual std::string Id() const = 0;
};

} // namespace Velk
