#include "assets/bundles/methods/LocalLoadMethod.h"

#include "assets/bundles/BundleHolderManager.h"
#include "assets/bundles/LoaderExceptions.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"

namespace Velk {

void LocalLoadMethod::Fetch() {
    if (!Files::IsSafeRelativePath(Info().Path))
        return LoadFaild();
    Fetched(Directories::Content() / "streaming/1/w" / Info().Path);
}

} // namespace Velk
