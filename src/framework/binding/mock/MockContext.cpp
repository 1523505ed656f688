/*
 * Creates view models and gives them sample content, recursively. SetupContext does the work:
 * setup methods run first, then collections that are still empty are filled, then view models held
 * by properties go through the same steps. New collection elements come from CreateInstance, which
 * sets up contexts itself.
 */
#include "framework/binding/mock/MockContext.h"

#include "framework/binding/binders/ContextBinder.h"
#include "framework/binding/mock/DynamicViewModel.h"

namespace Nivora::DataBinding {

namespace {

/// Those of the base classes first; an overridden one runs once.
void RunSetup(Object& object, const TypeInfo& type, std::set<std::string>& done) {
    for (const TypeInfo* base : type.Bases())
        RunSetup(object, *base, done);
    // A name enters the set just when a marked method is found, so an unmarked base method doesn't
    // hold back a marked override.
    for (const MethodInfo& method : type.Methods()) {
        if (FindAttribute<MockHint::SetupMethodAttribute>(method) && done.insert(method.Name()).second)
            method.Invoke(&object);
    }
}

// Content from a setup method is kept; otherwise a length of 10 adds 10 elements, and 0 adds none.
void ProcessCollection(CollectionBase& collection) {
    if (!collection.IsEmpty())
        return;
    for (int i = 0; i < collection.MockLength(); ++i)
        collection.Add(MockContext::CreateInstance(collection.ElementType()));
}

void ProcessProperty(const PropertyBase& property) {
    if (const Ptr<ViewModel> child = property.GetValue().AsOr<Ptr<ViewModel>>(nullptr))
        MockContext::SetupContext(*child);
}

} // namespace

Ptr<ViewModel> MockContext::CreateContext(const TypeInfo& type) {
    const Ptr<ViewModel> context = type.Create().Cast<ViewModel>();
    SetupContext(*context);
    return context;
}

Ptr<ViewModel> MockContext::Create(TypeRef type, const Handle<ContextBinder>& target) {
    if (type)
        return CreateContext(*type);
    // A given type wins over the target. Without either, the view model has no members.
    const Ptr<DynamicViewModel> context = Make<DynamicViewModel>();
    if (target)
        context->Register(*target);
    return context;
}

Ptr<Object> MockContext::CreateInstance(const TypeInfo& type) {
    if (type.IsA(TypeOf<IContext>()))
        return CreateContext(type);
    return type.Create();
}

void MockContext::SetupContext(ViewModel& context) {
    std::set<std::string> done;
    RunSetup(context, context.GetTypeInfo(), done);
    for (const std::string& path : context.GetCollections())
        ProcessCollection(*context.GetCollection(path));
    for (const std::string& path : context.GetProperties())
        ProcessProperty(*context.GetProperty(path));
}

} // namespace Nivora::DataBinding
