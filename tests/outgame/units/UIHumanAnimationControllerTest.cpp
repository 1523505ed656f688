#include "outgame/units/attributes/UIHumanAnimationController.h"

#include "data/characters/CharacterRecords.h"
#include "support/services/Records.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(UIHumanAnimationController, TheIdleClipFollowsTheGenderAndTheBodyShape) {
    const struct {
        const char* profile;
        const char* clip;
    } cases[] = {
        {R"({"Gender": 2, "BodyShape": 1})", "pf_00_01_ui_idle_lp"},
        {R"({"Gender": 1, "BodyShape": 2})", "pm_00_02_ui_idle_lp"},
        {R"({"Gender": 0, "BodyShape": 0})", "pf_00_00_ui_idle_lp"},
    };
    for (const auto& c : cases) {
        const AssetPath::AssetPathData path =
            UIHumanAnimationController::CreateAssetPath(*Record<CharacterProfileModel>(c.profile));
        const std::string whole = path.AssetBundleName + " " + path.AssetName;
        EXPECT_NE(whole.find(c.clip), std::string::npos) << whole;
        EXPECT_NE(whole.find("ui/character/animation"), std::string::npos) << whole;
    }
}

} // namespace
} // namespace Velk
