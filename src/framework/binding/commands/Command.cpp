#include "framework/binding/commands/Command.h"

#include "framework/binding/binders/ContextHelper.h"
#include "framework/binding/model/BindingCensus.h"

namespace Nivora::DataBinding {

VELK_REGISTER(Command) {
    VELK_FIELDS(_path, _isPropagateToParent);
    VELK_METHODS(ResetPath);
}

VELK_REGISTER(EngineEventCommandBase) {
    VELK_FIELDS(_target);
}

void Command::Execute(EventArguments args) {
    if (!_context)
        Reset();
    const std::string fullPath = _path; // the event may give the command another
    std::string_view path = fullPath;
    Handle<ContextBinder> contextBinder = _context;
    ContextBinder::ResolveParent(path, contextBinder);
    contextBinder->InvokeEvent(path, _isPropagateToParent, args);
}

void Command::Reset() {
    _context = ContextHelper::GetBelongingContextWithSelf(*this);
    if (VELK_LOGGING && _context && _context != m_RegisteredWith) {
        m_RegisteredWith = _context;
        _context->Register(Handle<Component>(this).Cast<IDataBindingComponent>());
    }
}

void Command::ResetPath(std::string path) {
    if (!_context)
        _context = ContextHelper::GetBelongingContext(*this);
    _path = std::move(path);
    if (m_RegisteredWith && m_RegisteredWith == _context)
        CheckPath();
}

void Command::Bind(ContextBinder& /*contextBinder*/) {
    CheckPath();
}

void Command::CheckPath() {
    if (!VELK_LOGGING || _path.empty() || !_context || !_context->BoundContext())
        return;
    std::string_view path = _path;
    Handle<ContextBinder> level = _context;
    for (; level && !path.empty() && path.front() == '^'; path.remove_prefix(1))
        level = level->Parent();
    if (!level || !level->BoundContext())
        return;
    Ptr<IContext> lacking = level->BoundContext();
    std::string_view lackingName = path;
    ContextBinder::Unreached firstUnreached;
    for (bool isFirst = true; level; level = level->Parent(), isFirst = false) {
        Ptr<IContext> context = level->BoundContext();
        if (!context)
            return; // an outer context that is not there yet may have it
        std::string_view name = path;
        ContextBinder::Unreached unreached;
        if (ContextBinder::ResolveHierarchy(name, context, unreached)) {
            if (IContextExtensions::HasEvent(*context, name)) {
                BindingCensus::Bound(*context, name);
                return;
            }
            if (isFirst)
                std::tie(lacking, lackingName) = std::pair(context, name);
            if (!_isPropagateToParent)
                break;
        } else if (unreached.IsEmpty) {
            return; // an optional child that is not there
        } else if (isFirst) {
            firstUnreached = unreached;
        }
    }
    if (firstUnreached.Context)
        ContextBinder::WarnOfUnbound(*this, _path, "child view model", *firstUnreached.Context, firstUnreached.Name);
    else
        ContextBinder::WarnOfUnbound(*this, _path, "event", *lacking, lackingName);
}

Ptr<IContext> Command::BoundContext() {
    if (!_context)
        Reset();
    return _context ? _context->BoundContext() : nullptr;
}

void EngineEventCommandBase::OnEvent() {
    if (const Value argument = GetArgument(); argument.HasValue())
        ExecuteWith(argument);
    else
        Execute();
}

} // namespace Nivora::DataBinding
