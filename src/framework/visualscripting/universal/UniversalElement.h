#pragma once

#include "framework/visualscripting/Operations.h"

// Universal actions and conditions are small operations that see only the current context and their own parameter.
// A host initialises one when it starts and terminates it when it ends, any number of times.

namespace Nivora::VisualScripting {

class UniversalElementParam : public ParameterHolder {};

class UniversalElementBase : public ParameterUser {
public:
    void Initialize();
    virtual void OnTerminate() {}

    /// Always the current context's: an element takes no step into a child blackboard.
    Ptr<Blackboard> GetBlackboard() const final { return Context::Current()->Blackboard; }
    const ParameterHolder& GetParameterHolder() const final { return *m_Param; }
    virtual void SetParam(const Ptr<UniversalElementParam>& param) { m_Param = param; }

    static Logging::LogContext& Log();

protected:
    virtual void OnBeforeInitialize() {}
    virtual void OnInitialize() {}
    const KeyPrefix& Prefix() const final { return m_Prefix; }

private:
    Ptr<UniversalElementParam> m_Param;
    KeyPrefix m_Prefix;
};

/// Gives `Kind` its parameter as a T.
template <class T, class Kind>
class UniversalElement : public Kind {
public:
    void SetParam(const Ptr<UniversalElementParam>& param) final {
        m_TypedParam = param.Cast<T>();
        Kind::SetParam(param);
    }
    const T& GetParam() const { return *m_TypedParam; }

private:
    Ptr<T> m_TypedParam;
};

class UniversalActionBase : public UniversalElementBase {
public:
    bool Terminated() const { return m_Terminated; }
    void SetTerminated(bool terminated) { m_Terminated = terminated; }
    /// Once per update, until it has terminated.
    virtual void OnUpdate() = 0;

protected:
    void OnBeforeInitialize() override { m_Terminated = false; }
    void Terminate() { m_Terminated = true; }

private:
    bool m_Terminated = false;
};

class UniversalConditionBase : public UniversalElementBase {
public:
    /// GetCondition, turned around if the parameter says so.
    bool Evaluate();

protected:
    virtual bool GetCondition() = 0;

private:
    ParameterBinding<bool> m_Reverse = "Reverse";
};

template <class T>
using UniversalAction = UniversalElement<T, UniversalActionBase>;
template <class T>
using UniversalCondition = UniversalElement<T, UniversalConditionBase>;

ElementsCache& UniversalActionsCache();
ElementsCache& UniversalConditionsCache();

template <class TElement>
class UniversalParam : public UniversalElementParam {
public:
    using Derived = Ptr<TElement>;

    Derived DeriveAndSetParam() {
        const Derived element = Derive();
        element->SetParam(this);
        return element;
    }

protected:
    virtual Derived Derive() = 0;
};

class UniversalActionParam : public UniversalParam<UniversalActionBase> {
public:
    static ElementsCache& Cache() { return UniversalActionsCache(); }
};

class UniversalConditionParam : public UniversalParam<UniversalConditionBase> {
public:
    static ElementsCache& Cache() { return UniversalConditionsCache(); }

    bool m_Reverse = false;
};

/// Inside VELK_REGISTER of an operation's parameter class.
template <class T>
void RegisterUniversal(TypeBuilder<T>& type, ElementAttribute attribute) {
    T::Cache().Add({type.Type(), TypeRegistry::Of(typeid(typename T::Element)), std::move(attribute)});
}

} // namespace Nivora::VisualScripting
