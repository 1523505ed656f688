#include "engine/content/Bundle.h"
#include "engine/content/BundleArchive.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {

void OpenAndLoad(Bytes bytes) {
    const Ptr<Bundle> bundle = Bundle::OpenMemory(std::move(bytes));
    for (const std::string& path : bundle ? bundle->AssetPaths() : std::vector<std::string>()) {
        try {
            bundle->Load(path);
        } catch (const ContentException&) {
            // The one way in which a load may fail.
        }
    }
}

/// Random bytes are almost never an archive, so they also serve as (place, value) pairs that damage a sound one.
Bytes Damaged(ByteView edits) {
    static const Bytes sound = [] {
        const ByteView layout = AsBytes(R"({"/A": {"position": [1, 2, 3]}})");
        return BundleArchive::Pack("a", {{"a.json", {layout.begin(), layout.end()}}, {"b.txt", Bytes(64, 'b')}});
    }();
    Bytes bytes = sound;
    for (; edits.size() >= 2; edits = edits.subspan(2))
        bytes[edits[0] * bytes.size() / 256] = edits[1];
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EngineLog::SetOutputEnabled(false);
    OpenAndLoad({data, data + size});
    OpenAndLoad(Damaged({data, size}));
    return 0;
}
