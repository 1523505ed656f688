#include "framework/binding/commands/Command.h"

#include "framework/binding/binders/ContextHelper.h"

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
}

void Command::ResetPath(std::string path) {
    if (!_context)
        _context = ContextHelper::GetBelongingContext(*this);
    _path = std::move(path);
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
