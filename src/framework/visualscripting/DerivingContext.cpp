/*
 * Holds the one process-wide state of a derivation: a set of objects, a stack of key prefixes with
 * their joined text, and the resolver in force. Pushes and pops work on the innermost level, while
 * the setters put a whole prefix or resolver in place at once. Begin and End both swap in an empty
 * state.
 */
#include "framework/visualscripting/DerivingContext.h"

#include "engine/core/ProcessReset.h"

namespace Nivora::VisualScripting::DerivingContext {
namespace {

struct State {
    std::set<const Object*> Entries; // compared only
    std::vector<std::string> Prefixes;
    std::string Prefix;
    Ptr<BlackboardResolver> Resolver;
};

State state;
const ProcessReset reset(&End);

void JoinPrefixes() {
    // Nothing is put between the parts: pushing "a/" and then "b/" gives "a/b/".
    state.Prefix = std::accumulate(state.Prefixes.begin(), state.Prefixes.end(), std::string());
}

} // namespace

void Begin() {
    state = {};
}

void End() {
    state = {};
}

void Add(const Object* param) {
    state.Entries.insert(param);
}

void Remove(const Object* param) {
    state.Entries.erase(param);
}

bool Contains(const Object* param) {
    return state.Entries.contains(param);
}

void PushBlackboardPrefix(const std::string& prefix) {
    state.Prefixes.push_back(prefix);
    JoinPrefixes();
}

void PopBlackboardPrefix() {
    if (state.Prefixes.empty()) {
        throw InvalidOperationException("No blackboard prefix is pushed");
    }
    state.Prefixes.pop_back();
    JoinPrefixes();
}

const std::string& CurrentPrefix() {
    return state.Prefix;
}

void SetCurrentPrefix(std::string prefix) {
    // The stack stays as it is, so the next push or pop joins it again and overwrites what is set
    // here.
    state.Prefix = std::move(prefix);
}

void PushBlackboardResolver(const std::string& key) {
    // The former resolver goes into the new one, and PopBlackboardResolver returns to it through
    // Next.
    state.Resolver = Make<BlackboardResolver>(key, state.Resolver);
}

void PopBlackboardResolver() {
    state.Resolver = state.Resolver->Next;
}

const Ptr<BlackboardResolver>& CurrentResolver() {
    return state.Resolver;
}

void SetCurrentResolver(Ptr<BlackboardResolver> resolver) {
    state.Resolver = std::move(resolver);
}

} // namespace Nivora::VisualScripting::DerivingContext
