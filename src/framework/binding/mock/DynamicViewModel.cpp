/*
 * Turns the binders of a layout into the members of a view model. Register walks down the scene
 * objects from the root's own and publishes a property or collection under the path of a suitable
 * binder. The walk stops below an object that starts a nested context or a collection, since
 * binders down there work on that one. The members are owned by two vectors and refer back to this
 * view model.
 */
#include "framework/binding/mock/DynamicViewModel.h"

#include "framework/binding/binders/Binder.h"
#include "framework/binding/binders/ContextBinder.h"
#include "framework/binding/collections/CollectionBinder.h"
#include "framework/binding/mock/MockContext.h"

namespace Nivora::DataBinding {

namespace {

// Keeps a reference to the type, so the TypeInfo has to outlive the property.
class DynamicProperty final : public PropertyBase {
public:
    DynamicProperty(ViewModel* owner, std::string_view name, const TypeInfo& type, Value value)
        : PropertyBase(owner, name, std::move(value)), m_Type(type) {}

    const TypeInfo& GetValueType() const override { return m_Type; }

private:
    const TypeInfo& m_Type;
};

class DynamicCollection final : public CollectionBase {
public:
    DynamicCollection(ViewModel* owner, std::string_view name, const TypeInfo& elementType)
        : CollectionBase(owner, name), m_ElementType(elementType) {}

    const TypeInfo& ElementType() const override { return m_ElementType; }

private:
    const TypeInfo& m_ElementType;
};

} // namespace

VELK_REGISTER(DynamicViewModel) {}

VELK_REGISTER(RuntimeDesignMode) {}

void DynamicViewModel::Register(const ContextBinder& root) {
    Register(root, *root.GetSceneObject());
}

void DynamicViewModel::Register(const ContextBinder& root, const SceneObject& current) {
    bool startsNestedContext = false;
    for (const Handle<IBinder>& binder : current.GetComponents<IBinder>()) {
        // Without this skip the root would count as a nested context on the first object, and the
        // walk would end before its children.
        if (binder == &root)
            continue;
        // Just noted here, because the other binders on this object still belong to the outer
        // context, in whatever order the components come.
        startsNestedContext |= binder.Is<ContextBinder>() || binder.Is<CollectionBinderBase>();
        if (binder.Is<CollectionBinderBase>())
            AddCollection(*binder);
        else if (binder.Is<BinderBase>() || (binder.Is<ContextBinder>() && !binder->Path().empty()))
            AddProperty(*binder);
    }
    if (startsNestedContext)
        return;
    for (const Ptr<SceneObject>& child : current.Children())
        Register(root, *child);
}

void DynamicViewModel::AddProperty(const IBinder& binder) {
    const TypeInfo& type = binder.ElementType();
    // A context class that can be created gets sample content; other types, abstract contexts
    // included, start with their default value.
    const bool canMock = type.CanCreate() && type.IsA(TypeOf<IContext>());
    const Value value = canMock ? Value(MockContext::Create(type)) : Value::DefaultOf(type);
    m_MadeProperties.push_back(std::make_unique<DynamicProperty>(this, binder.Path(), type, value));
}

void DynamicViewModel::AddCollection(const IBinder& binder) {
    m_MadeCollections.push_back(std::make_unique<DynamicCollection>(this, binder.Path(), binder.ElementType()));
}

const TypeInfo& DynamicViewModel::GetPropertyType(std::string_view name) {
    return GetProperty(name)->GetValueType();
}

const TypeInfo& DynamicViewModel::GetCollectionType(std::string_view name) {
    return GetCollection(name)->ElementType();
}

} // namespace Nivora::DataBinding
