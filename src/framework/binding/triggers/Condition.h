/*
 * Declares components that hold a path, a comparison type and a value to compare with, with one
 * final class per kind of value. The typed Compare of Condition passes its arguments to
 * CompareInOrder, which picks the operator from the stored type.
 */
#pragma once

#include "framework/binding/binders/ContextHelper.h"

namespace Nivora::DataBinding {

class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool Compare(const Value& left, const Value& right) const = 0;
};

/// Holds a comparison that a layout chose. Nothing evaluates it by itself.
class ConditionBase : public Component, public ICondition {
public:
    // The numbers index the table in CompareInOrder, so reordering or inserting one needs the same
    // change there.
    VELK_MEMBER_ENUM(DefaultConditionType, Equal = 0, Greater = 1, Less = 2, GreaterEqual = 3, LessEqual = 4);

    const std::string& Path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    bool Compare(const Value&, const Value&) const override { return false; }

protected:
    bool CompareInOrder(const Value& left, const Value& right) const;

private:
    VELK_REFLECT(ConditionBase);

    std::string _path;
    DefaultConditionType _conditionType = DefaultConditionType::Equal;
};

template <class T>
class Condition : public ConditionBase {
public:
    bool Compare(const Value&, const Value&) const override { throw NotImplementedException("not implemented"); }
    // Both arguments are turned into Values on the way, since CompareInOrder is shared by all T.
    bool Compare(const T& left, const T& right) const { return CompareInOrder(left, right); }

    T _comparison{};

private:
    // The context is looked up here, so `_context` stays empty until the component starts.
    void WhenStarted() override { _context = ContextHelper::GetBelongingContext(*this); }

    Handle<ContextBinder> _context;
};

class BoolCondition final : public Condition<bool> {};
// The numeric conditions compare their numbers as texts.
class IntCondition final : public Condition<std::string> {};
class FloatCondition final : public Condition<std::string> {};
class StringCondition final : public Condition<std::string> {};

} // namespace Nivora::DataBinding
