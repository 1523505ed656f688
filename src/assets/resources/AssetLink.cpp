/*
 * Registers FbxLink along with the one field it carries, fbx.
 */
#include "assets/resources/AssetLink.h"

namespace Velk {

VELK_REGISTER(FbxLink) {
    VELK_FIELDS(fbx);
}

} // namespace Velk
