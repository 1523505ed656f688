#pragma once

#include "engine/content/FormerName.h"
#include "framework/bt/asset/BehaviourParam.h"

namespace Nivora::BT {

using BehaviourAttribute = ElementAttribute;
/// A name under which older tree files know a parameter class.
using OldParamNameAttribute = FormerName;

/// Every kind of node that a tree can contain.
namespace BehavioursCache {

/// A node class, or a universal operation as its host node offers it.
struct Entry {
    std::string GetName() const { return Attr.Name; }
    std::string GetBaseName() const { return UniversalType ? "HOGE" : Attr.BaseName(); }
    std::string GetDescription() const { return Attr.Desc; }
    bool IsHidden() const { return Attr.Hidden; }
    /// The hosted operation's parameter class. Throws for a node class.
    const TypeInfo& GetUniversalType() const;

    /// The parameter class.
    TypeRef Type;
    TypeRef BehaviourType;
    TypeRef UniversalType;
    BehaviourAttribute Attr;
};

ElementsCache& Nodes();
Entry GetEntry(const BehaviourParam& param);
std::string GetDefaultName(const BehaviourParam* param);

std::vector<Entry> UniversalActions();
std::vector<Entry> UniversalConditions();

// What is offered for creation: node classes, then universal operations.
std::vector<Entry> GetAll();
std::vector<Entry> GetConditionals();
std::vector<Entry> GetDecorators();

} // namespace BehavioursCache

namespace OldParamNamesCache {

/// Null if no parameter class had that name.
const TypeInfo* GetFromName(std::string_view name);

} // namespace OldParamNamesCache

/// Inside VELK_REGISTER of a node's parameter class.
template <class T>
void RegisterBehaviour(TypeBuilder<T>& type, BehaviourAttribute attribute) {
    BehavioursCache::Nodes().Add({type.Type(), TypeRegistry::Of(typeid(typename T::Element)), std::move(attribute)});
}

/// "Nivora.BT.Root+Param" for RootParam.
OldParamNameAttribute NestedParamName(const TypeInfo& parameterType);

/// RegisterBehaviour for a parameter class that older files name as nested in its node class.
template <class T>
void RegisterOnceNested(TypeBuilder<T>& type, BehaviourAttribute attribute) {
    RegisterBehaviour(type, std::move(attribute));
    type.Attribute(NestedParamName(type.Type()));
}

} // namespace Nivora::BT
