#include "engine/scene/Instantiate.h"

#include "engine/scene/Scene.h"
#include "engine/scene/private/SetUpInactive.h"

namespace Engine {
namespace {

/// Copies objects in two passes: first every object, then their fields, so that references can point anywhere.
class Copier {
public:
    Copier() {
        m_Objects.reserve(EXPECTED_OBJECTS);
        m_Pairs.reserve(EXPECTED_OBJECTS);
    }

    Ptr<SceneObject> CopyTree(const SceneObject& original, std::string name) {
        const Ptr<SceneObject> copy = SceneObject::CreateTemplate(std::move(name));
        // Its fields are its own business: only references to it are mapped. The index is made after the trees.
        m_Objects.emplace_back(&original, copy.Get());
        copy->SetTag(original.Tag());
        copy->SetLayer(original.Layer());
        copy->SetActive(original.IsActiveSelf());
        ShareDependencies(original, *copy);
        for (const Ptr<Component>& component : original.Components()) {
            if (component->GetTypeInfo() == TypeOf<Transform>()) {
                Remember(*component, copy->GetTransform().Pin());
            } else {
                copy->Attach(CopyComponent(*component));
            }
        }
        for (const Ptr<SceneObject>& child : original.Children()) {
            CopyTree(*child, child->Name())->SetParent(copy, KeepPose::Local);
        }
        return copy;
    }

    Ptr<Object> CopyObject(const Object& original) {
        const TypeInfo& type = original.GetTypeInfo();
        if (!type.IsRegistered()) {
            throw InvalidOperationException(type.FullName() + " cannot be copied: it is not registered");
        }
        Ptr<Object> copy = type.Create();
        Remember(original, copy);
        return copy;
    }

    void CopyFields() {
        // Owned objects join the list as they are met, and must all be known before weak references are mapped.
        for (std::size_t index = 0; index < m_Pairs.size(); ++index) {
            const Object* const original = m_Pairs[index].first;
            Object* const copy = m_Pairs[index].second.Get();
            for (const FieldInfo& field : original->GetTypeInfo().Fields()) {
                field.Type().Assign(field.Address(*copy), field.Address(*original));
                CollectPointers(field.Type(), field.Address(*copy));
            }
        }
        for (const auto& [type, pointer] : m_Pointers) {
            if (Object* const copy = CopyOf(type->GetObject(pointer))) {
                type->SetObject(pointer, copy);
            }
        }
        for (const auto& [original, copy] : m_Pairs) {
            copy->FieldsWritten();
        }
    }

    static void ShareDependencies(const Asset& original, Asset& copy) {
        for (const Ptr<Object>& dependency : original.Dependencies()) {
            copy.KeepAlive(dependency);
        }
    }

private:
    /// A character's root or a prop: most trees copied are this small, and need no second buffer.
    static constexpr std::size_t EXPECTED_OBJECTS = 16;

    /// A copy is of its original's own class, so a component's is one without asking the runtime.
    Ptr<Component> CopyComponent(const Component& original) {
        const Ptr<Object> copy = CopyObject(original);
        return Ptr<Component>(copy.GetObject(), static_cast<Component*>(copy.Get()));
    }

    void Remember(const Object& original, Ptr<Object> copy) {
        if (m_IsIndexed) {
            m_Index.emplace(&original, copy.Get());
        }
        m_Pairs.emplace_back(&original, std::move(copy));
    }

    /// None when the object is not in the copied tree. The index is made at the first reference met: a tree
    /// without any, like most small ones, never needs it.
    Object* CopyOf(const Object* original) {
        if (!m_IsIndexed) {
            m_Index.reserve(m_Objects.size() + m_Pairs.size());
            for (const auto& [each, copy] : m_Objects) {
                m_Index.emplace(each, copy);
            }
            for (const auto& [each, copy] : m_Pairs) {
                m_Index.emplace(each, copy.Get());
            }
            m_IsIndexed = true;
        }
        const auto found = m_Index.find(original);
        return found == m_Index.end() ? nullptr : found->second;
    }

    static bool IsCopiedWithOwner(const Object& object) {
        const TypeInfo& type = object.GetTypeInfo();
        return type.IsRegistered() && type.CanCreate() && !type.IsA(TypeOf<Asset>()) && !type.IsA(TypeOf<Component>());
    }

    void CollectPointers(const TypeInfo& type, void* instance) {
        switch (type.Kind()) {
        case TypeKind::Pointer:
            if (const Object* target = type.GetObject(instance)) {
                m_Pointers.emplace_back(&type, instance);
                if (type.IsOwning() && !CopyOf(target) && IsCopiedWithOwner(*target)) {
                    CopyObject(*target);
                }
            }
            return;
        case TypeKind::List:
        case TypeKind::Optional:
            for (std::size_t index = 0; index < type.Count(instance); ++index) {
                CollectPointers(type.Element(), type.At(instance, index));
            }
            return;
        case TypeKind::Map:
            return type.ForEach(instance,
                                [&](const void*, void* element) { CollectPointers(type.Element(), element); });
        case TypeKind::Struct:
            for (const FieldInfo& field : type.Fields()) {
                CollectPointers(field.Type(), field.Address(instance));
            }
            return;
        case TypeKind::Any:
            if (Value& value = *static_cast<Value*>(instance); value.HasValue()) {
                CollectPointers(*value.StoredType(), value.Storage());
            }
            return;
        default:
            return;
        }
    }

    /// Each scene object of the tree with its copy, which the copied tree holds.
    std::vector<std::pair<const SceneObject*, SceneObject*>> m_Objects;
    /// Each other original with its copy, which the pair keeps until the copy has an owner of its own.
    std::vector<std::pair<const Object*, Ptr<Object>>> m_Pairs;
    std::unordered_map<const Object*, Object*> m_Index;
    bool m_IsIndexed = false;
    std::vector<std::pair<const TypeInfo*, void*>> m_Pointers;
};

Handle<SceneObject> Place(const Ptr<SceneObject>& copy, const Handle<Transform>& parent, KeepPose keep) {
    if (parent) {
        copy->SetParent(parent->GetSceneObject(), keep);
    } else {
        copy->MoveToScene(Scene::Active());
    }
    return copy;
}

} // namespace

Ptr<SceneObject> CopyAsTemplate(const SceneObject& original) {
    Copier copier;
    const Ptr<SceneObject> copy = copier.CopyTree(original, original.Name() + "(Clone)");
    copier.CopyFields();
    // A loader leaves a file's dependencies with its root, of which the original may be only a branch.
    for (Handle<SceneObject> above = original.Parent(); above; above = above->Parent()) {
        Copier::ShareDependencies(*above, *copy);
    }
    return copy;
}

namespace {

/// A copy that keeps the original's place in the world when it is placed alone or by its world pose.
Ptr<SceneObject> CopyInPlace(const SceneObject& original, const Handle<Transform>& parent, KeepPose keep) {
    const Ptr<SceneObject> copy = CopyAsTemplate(original);
    if (original.Parent() && (keep == KeepPose::World || !parent)) {
        const Transform& source = *original.GetTransform();
        copy->GetTransform()->SetPositionAndRotation(source.Position(), source.Rotation());
        if (keep == KeepPose::World) {
            copy->GetTransform()->SetLocalScale(source.LossyScale());
        }
    }
    return copy;
}

} // namespace

Handle<SceneObject> Instantiate(const Handle<SceneObject>& original, const Handle<Transform>& parent, KeepPose keep) {
    return Place(CopyInPlace(*original, parent, keep), parent, keep);
}

Handle<SceneObject> InstantiateInactive(const Handle<SceneObject>& original, const Handle<Transform>& parent,
                                        KeepPose keep) {
    const Ptr<SceneObject> copy = CopyInPlace(*original, parent, keep);
    copy->SetActive(false);
    copy->m_IsSetUpInactive = true;
    ++Detail::setUpInactiveObjects;
    return Place(copy, parent, keep);
}

Handle<SceneObject> Instantiate(const Handle<SceneObject>& original, const Vector3& position,
                                const Quaternion& rotation, const Handle<Transform>& parent) {
    const Ptr<SceneObject> copy = CopyAsTemplate(*original);
    copy->GetTransform()->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy->GetTransform()->SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
    return Place(copy, parent, KeepPose::Local);
}

Handle<Component> Detail::CounterpartOf(const Component& original, const SceneObject& copy) {
    // The one of the same class and rank, since a creation step may have added or destroyed others.
    const auto ofSameClass = [&](const SceneObject& object) {
        std::vector<Ptr<Component>> found(object.Components().begin(), object.Components().end());
        std::erase_if(found, [&](const Ptr<Component>& each) { return each->GetTypeInfo() != original.GetTypeInfo(); });
        return found;
    };
    const std::vector<Ptr<Component>> originals = ofSameClass(*original.GetSceneObject());
    const std::vector<Ptr<Component>> copies = ofSameClass(copy);
    const auto rank =
        static_cast<std::size_t>(std::ranges::find(originals, &original, &Ptr<Component>::Get) - originals.begin());
    return rank < copies.size() ? copies[rank] : nullptr;
}

Ptr<Object> Detail::CloneObject(const Object& original) {
    Copier copier;
    const Ptr<Object> copy = copier.CopyObject(original);
    if (const auto* asset = dynamic_cast<const Asset*>(&original)) {
        copy.Cast<Asset>()->SetName(asset->Name() + "(Clone)");
        Copier::ShareDependencies(*asset, *copy.Cast<Asset>());
    }
    copier.CopyFields();
    return copy;
}

} // namespace Engine
