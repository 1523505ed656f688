#pragma once

namespace Velk {

/// An observable value that view models bind to with ModelBind.
template <class T>
class IModelProvider {
public:
    virtual ~IModelProvider() = default;

    virtual const T& GetValue() const = 0;
    virtual void Subscribe(const Action<T>& onChanged) = 0;
    virtual void Unsubscribe(const Action<T>& onChanged) = 0;
};

/// A value that a screen shares with its rows. Unlike a property, it notifies on every update, changed or not.
template <class T>
class SimpleModel : public Object, public IModelProvider<T> {
public:
    SimpleModel() = default;
    explicit SimpleModel(T value) : m_Model(std::move(value)) {}

    const T& GetValue() const override { return m_Model; }

    void Update(T value) {
        m_Model = value;
        m_OnChanged(value);
    }
    void Update() { m_OnChanged(T(m_Model)); }

    /// Also calls it at once, with the present value.
    void Subscribe(const Action<T>& onChanged) override {
        m_OnChanged.Add(onChanged);
        onChanged(T(m_Model));
    }
    void Unsubscribe(const Action<T>& onChanged) override { m_OnChanged.Remove(onChanged); }

private:
    T m_Model{};
    Action<T> m_OnChanged;
};

} // namespace Velk
