#include "framework/bt/asset/BehavioursCache.h"

#include "framework/bt/nodes/UniversalOperations.h"

namespace Nivora::BT {
namespace BehavioursCache {
namespace {

Entry NodeEntry(const ElementsCache::Entry& node) {
    return {node.Type, node.ElementType, {}, node.Attr};
}

std::vector<Entry> Hosted(const ElementsCache& operations, const TypeInfo& hostParam, const std::string& menu) {
    std::vector<Entry> entries;
    for (const ElementsCache::Entry& operation : operations.Entries()) {
        entries.push_back({hostParam,
                           Nodes().Get(hostParam).ElementType,
                           operation.Type,
                           {menu + operation.Attr.Name, operation.Attr.Desc}});
    }
    return entries;
}

/// The entries whose parameter class is a `kind`.
std::vector<Entry> Offered(const TypeInfo& kind) {
    std::vector<Entry> entries;
    std::ranges::transform(Nodes().Entries(), std::back_inserter(entries), NodeEntry);
    std::ranges::move(UniversalActions(), std::back_inserter(entries));
    std::ranges::move(UniversalConditions(), std::back_inserter(entries));
    std::erase_if(entries, [&](const Entry& entry) { return entry.IsHidden() || !entry.Type->IsA(kind); });
    return entries;
}

} // namespace

const TypeInfo& Entry::GetUniversalType() const {
    if (!UniversalType) {
        throw InvalidOperationException("unsupported");
    }
    return *UniversalType;
}

ElementsCache& Nodes() {
    static ElementsCache cache;
    return cache;
}

Entry GetEntry(const BehaviourParam& param) {
    return NodeEntry(Nodes().Get(param.GetTypeInfo()));
}

std::string GetDefaultName(const BehaviourParam* param) {
    return param ? GetEntry(*param).GetBaseName() : "null";
}

std::vector<Entry> UniversalActions() {
    return Hosted(UniversalActionsCache(), TypeOf<UniversalOperations::UniversalActionParam>(), "Universal Action/");
}

std::vector<Entry> UniversalConditions() {
    return Hosted(UniversalConditionsCache(), TypeOf<UniversalOperations::UniversalConditionParam>(),
                  "Universal Condition/");
}

std::vector<Entry> GetAll() {
    return Offered(TypeOf<BehaviourParam>());
}

std::vector<Entry> GetConditionals() {
    return Offered(TypeOf<ConditionalParam>());
}

std::vector<Entry> GetDecorators() {
    return Offered(TypeOf<DecoratorParam>());
}

} // namespace BehavioursCache

const TypeInfo* OldParamNamesCache::GetFromName(std::string_view name) {
    return FormerName::Find(name, TypeOf<BehaviourParam>());
}

OldParamNameAttribute NestedParamName(const TypeInfo& parameterType) {
    std::string name = parameterType.FullName();
    return {name.insert(name.rfind("Param"), "+")};
}

} // namespace Nivora::BT
