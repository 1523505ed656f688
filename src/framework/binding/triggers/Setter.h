#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "framework/binding/binders/IBinder.h"

namespace Nivora::DataBinding {

/// The opposite of a binder: writes something of the layout into a property of the context above it. The path is a
/// plain property name.
class SetterBase : public Component, public IBinder {
public:
    const std::string& Path() const override { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    const TypeInfo& ElementType() const final { return GetElementType(); }
    void Bind(ContextBinder& contextBinder) final;

    /// Writes the value, if there is a context and it has the property.
    void OnValueChanged(const Value& value);
    /// Forgets the context, then runs Bind.
    void Reset();

protected:
    /// Where a setter writes its value: run when it gets a context, and again when it starts.
    virtual void Bind() {}
    virtual void Clear() { _context = nullptr; }
    virtual void OnDestroySetter() {}
    virtual const TypeInfo& GetElementType() const { return TypeOf<Value>(); }
    void WhenStarted() override { Bind(); }

private:
    VELK_REFLECT(SetterBase);

    void WhenCreated() final;
    void WhenDestroyed() final;

    std::string _path;
    Ptr<IContext> _context;
};

/// A setter of T. A component goes in as a Handle, so that the view model does not keep it.
template <class T>
class Setter : public SetterBase {
public:
    void OnValueChanged(const T& value) { SetterBase::OnValueChanged(value); }

protected:
    const TypeInfo& GetElementType() const override { return ValueTypeOf<T>(); }
};

/// Hands the view model its rectangle, when it starts and whenever it gets a view model.
class RectTransformSetter final : public Setter<Handle<RectTransform>> {
private:
    void Bind() override;
};

/// Writes the text of its input field on every edit.
class InputFieldTextSetter final : public Setter<std::string> {
private:
    void WhenStarted() override;
    void OnDestroySetter() override { m_Edits.Dispose(); }

    Subscription m_Edits;
};

} // namespace Nivora::DataBinding
