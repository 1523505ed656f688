/*
 * Tests a binding against the fields that a mask sets, comparing its default path, not an
 * override, and whole group names.
 */
#include "engine/input/actions/InputBinding.h"

#include "engine/core/strings/Strings.h"

namespace Engine {

bool BindingMask::Matches(const InputBinding& binding) const {
    return (!id || id == binding.id) && (path.empty() || path == binding.path) &&
           (group.empty() || std::ranges::count(Strings::Split(binding.groups, ';'), group) > 0);
}

} // namespace Engine
