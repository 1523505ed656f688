/*
 * Copies a component's own registered fields by reflection, and registers two callback components
 * without listing fields.
 */
#include "app/utility/hierarchy/ComponentUtility.h"

namespace Velk {

VELK_REGISTER(OnDestroyCallbackComponent) {}
VELK_REGISTER(NotifyOnTransformChildrenChanged) {}

bool ComponentUtility::CopyOwnFields(const Component& source, Component& destination) {
    const TypeInfo& type = source.GetTypeInfo();
    if (type != destination.GetTypeInfo())
        return false;
    std::size_t inherited = 0;
    for (const TypeInfo* base : type.Bases())
        inherited += base->Fields().size();
    // Relies on inherited fields coming first: with bases holding 3 and 2 fields, copying starts
    // at index 5.
    for (const FieldInfo& field : type.Fields().subspan(inherited))
        field.Type().Assign(field.Address(destination), field.Address(source));
    destination.FieldsWritten();
    return true;
}

} // namespace Velk
