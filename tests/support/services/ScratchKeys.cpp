#include "support/services/ScratchKeys.h"

#include "engine/core/storage/Settings.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Encoding.h"

void Testing::UseScratchKeys() {
    using namespace Engine;
    const auto draw = [] { return SecureRandomBytes(AesCbc::BLOCK_SIZE); };
    Settings::SetSection("keys", Json::Members{{"preferences", ToHex(draw())},
                                               {"preferencesVector", ToBase64(draw())},
                                               {"masterDataCache", ToHex(draw())},
                                               {"streams", ToHex(draw())}});
}

namespace {

/// Gives every test of the game storage keys of its own, so that SaveData works without a settings file.
class ScratchKeys final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Testing::UseScratchKeys(); }
};

const bool installed = (testing::UnitTest::GetInstance()->listeners().Append(new ScratchKeys), true);

} // namespace
