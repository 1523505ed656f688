#pragma once

#include "framework/binding/collections/CollectionBinder.h"
#include "framework/binding/elements/BinderSettings.h"

namespace Nivora::DataBinding {

// Binders that show and hide. A binder wakes with its object, so one that drives its own object needs that object to be
// active in the layout.

class ActivateBinder final : public FlagBinder {
private:
    void OnFlagChanged(bool isOn) override { GetSceneObject()->SetActive(isOn); }
};

class ActivateIntBinder final : public ComparingBinder {
private:
    void OnFlagChanged(bool holds) override { GetSceneObject()->SetActive(holds); }
};

/// Active while there is a value.
class ActivateObjectBinder final : public BinderBase {
public:
    bool Inverse() const { return _inverse; }
    void SetInverse(bool inverse) { _inverse = inverse; }

private:
    VELK_REFLECT(ActivateObjectBinder);

    void OnValueChanged(const Value& value) override { GetSceneObject()->SetActive(value.HasValue() != _inverse); }

    bool _inverse = false;
};

/// Compares the name of any enumeration's member with `enumValue`, as texts.
class ActivateEnumBinder final : public BinderBase {
private:
    VELK_REFLECT(ActivateEnumBinder);

    void OnValueChanged(const Value& value) override;

    std::string enumValue;
    std::string typeString; // only for authoring tools
    ComparativeType m_comparativeType = ComparativeType::Equal;
    bool m_inverse = false;
};

/// Active for the empty text, which a missing text is not.
class ActivateStringEmptyBinder final : public Binder<std::optional<std::string>> {
public:
    bool Inverse() const { return _inverse; }
    void SetInverse(bool inverse) { _inverse = inverse; }

private:
    VELK_REFLECT(ActivateStringEmptyBinder);

    void OnValueChanged(const std::optional<std::string>& value) override;

    bool _inverse = false;
};

class ActivateOtherSceneObjectBinder final : public FlagBinder {
private:
    VELK_REFLECT(ActivateOtherSceneObjectBinder);

    void OnFlagChanged(bool isOn) override;

    Handle<SceneObject> _target;
};

/// Active while the collection has elements.
class ActivateCollectionCountBinder final : public CollectionBinderBase {
public:
    bool Inverse() const { return _inverse; }
    void SetInverse(bool inverse) { _inverse = inverse; }

private:
    VELK_REFLECT(ActivateCollectionCountBinder);

    void OnBind() override { Refresh(); }
    void OnClear() override { Refresh(); }
    void OnAddItem(const CollectionItem&) override { Refresh(); }
    void OnAddItems(std::span<const CollectionItem>) override { Refresh(); }
    void OnInsert(int, const CollectionItem&) override { Refresh(); }
    void OnSetItem(int, const CollectionItem&) override {}
    void OnRemoveItemAt(int, const CollectionItem&) override { Refresh(); }
    void OnRemoveItem(const CollectionItem&) override { Refresh(); }
    void OnClearItem() override { Refresh(); }
    void Refresh();

    bool _inverse = false;
};

/// Shows only the child at the value's index.
class SelectChildActivateBinder final : public Binder<int> {
private:
    void OnValueChanged(const int& value) override;
};

/// Shows a copy of the template at the value's index, and hides its own object when there is none.
class PrefabSelectBinder final : public Binder<int> {
private:
    VELK_REFLECT(PrefabSelectBinder);

    void OnValueChanged(const int& value) override;

    int _offsetIndex = 0;
    std::vector<Handle<SceneObject>> _prefabs;
    Handle<SceneObject> _activeObject;
};

/// Enables several components.
class ActivateComponentBinder final : public FlagBinder {
private:
    VELK_REFLECT(ActivateComponentBinder);

    void OnFlagChanged(bool isOn) override;

    std::vector<Handle<Component>> _behaviours;
};

/// Enables one component.
class ComponentEnableBinder final : public FlagBinder, public IComponentBindingMenuHandler {
public:
    const Handle<Component>& Target() const { return _target; }
    void SetTarget(const Handle<Component>& target) { _target = target; }
    void HandleComponent(const Handle<Component>& component) override;

private:
    VELK_REFLECT(ComponentEnableBinder);

    void OnFlagChanged(bool isOn) override;

    Handle<Component> _target;
};

} // namespace Nivora::DataBinding
