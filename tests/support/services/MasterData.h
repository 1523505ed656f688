#pragma once

#include "data/boot/BootEnums.h"

#include <initializer_list>

namespace Testing {

/// Downloads those kinds of master data from the server through the network manager, as the boot does, and puts
/// them into the registry. Throws when one does not come.
void LoadMasterData(std::initializer_list<Velk::FixedDataType> types);

} // namespace Testing
