/*
 * Applies an attachment-bullet effect to a character and checks where its bullet starts and which
 * way it points. The fixture serves one decoration from a bundle in memory, loads it through the
 * visual director, and gives the grantor a launcher that writes shots down instead of making
 * bullets. The test places a carrier, sets a target point elsewhere, applies the effect through
 * the carrier's EnchantStatus and reads the launcher's list. Both halves of the test share that
 * list, so the count runs on from the first to the second.
 */
#include "combat/enchant/AttachmentBullet.h"

#include "actors/character/Character.h"
#include "actors/players/PlayerParameter.h"
#include "assets/bundles/methods/HotReloading.h"
#include "assets/visual/VisualAssetDirector.h"
#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletLauncher.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"
#include "support/services/ServedBundles.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;
using namespace AssetBundles;

/// Notes where each bullet is shot from and how it is turned, and shoots none.
struct RecordingLauncher final : IBulletLauncher {
    // No bullet object is made, so the handle returned is null; the bullet's status is ignored,
    // since the test compares just definition, position and rotation.
    Handle<BulletObject> Shot(const Ptr<BulletStatus>&, const Ptr<BulletData>& definition, const Vector3& position,
                              const Quaternion& rotation) override {
        shots.push_back({definition, position, rotation});
        return nullptr;
    }

    struct Fired {
        Ptr<BulletData> definition;
        Vector3 position;
        Quaternion rotation;
    };
    std::vector<Fired> shots;
};

// The number has to agree with the bundle name vd_00000007 and with the ID in its JSON, or the
// effect's DecorateId leads to no decoration.
constexpr int32_t DECORATION_ID = 7;

/// A decoration whose special-attack bullet leaves from the carrier's node "Muzzle", a skill with the bullet's attack
/// actions, and a grantor whose launcher notes its shots.
struct AttachmentBulletShot : testing::Test {
    AttachmentBulletShot() {
        // The served bundles are put in place before the load starts, because the load fetches its
        // asset through them.
        BundleRequestProxyHolder::Set(bundles);
        struct Builder final : VisualAssetBuilder {
            void LoadVisualAsset() override { VisualAssetBuilder::LoadVisualAsset(DECORATION_ID); }
        };
        bundles->Serve("visual/vd_00000007", "vd_00000007.json", R"({"type": "VisualAssetData", "ID": 7,
            "m_SpecialAttackBulletInfo": {"Id": 3, "Index": 0, "NodeName": "Muzzle"}})");
        // The load completes asynchronously, so frames are run until it reports completion;
        // reading its value earlier could come too soon.
        const auto loading = manager->VisualDirector()->Load(Make<Builder>());
        EXPECT_TRUE(RunUntil([&] { return loading->Completed(); }));
        holders = loading->GetValue();
        decoration = manager->VisualDirector()->Get(DECORATION_ID);
        // The JSON names the bullet by id and index; the definition itself is put in by hand, so
        // the test can later check that the launcher received this very object.
        decoration->m_SpecialAttackBulletInfo.BulletData = bullet;

        // The records chain by number: the skill's rank 1 status lists bullet 8, and the bullet
        // record of that id lists attack action 80.
        skill = Store<PlayerSkillModel>(R"({"PlayerSkillId": 5, "Name": "Volley", "Statuses": [
            {"PlayerSkillId": 5, "Rank": 1, "AttackId": 101, "BulletIds": [8]}]})");
        Store<BulletModel>(R"({"BulletId": 8, "AttackActionIds": [80]})");
        grantor = Fighter("Grantor");
        grantor->SetBulletLauncher(launcher);
    }

    static Handle<Character> Fighter(const char* name) {
        const Handle<Character> character = SceneObject::Create(name)->AddComponent<Character>();
        character->InitFields();
        character->SetParameter(Make<CharacterStatus>(100, 10, 100, 10, ElementalType::None, 100, 10, 0, 0, 0, 0, 0, 0,
                                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                                Make<PlayerParameter>(), nullptr);
        return character;
    }

    /// The effect, shot at once, on `carrier`.
    Ptr<EnchantEffectParameter> Effect() const {
        const auto param = Make<EnchantEffectParameter>();
        param->EffectType = AdditionalEffectType::AttachmentBullet;
        param->DurationTime = 1;
        param->DecorateId = DECORATION_ID;
        param->Skill = skill;
        return param;
    }

    Handle<ResourceManager> manager = StartAssets();
    Ptr<ServedBundles> bundles = Make<ServedBundles>();
    std::vector<Ptr<VisualAssetHolder>> holders;
    Ptr<VisualAssetData> decoration;
    Ptr<BulletData> bullet = Make<BulletData>();
    Ptr<ISkillModel> skill;
    Ptr<RecordingLauncher> launcher = Make<RecordingLauncher>();
    Handle<Character> grantor;
};

// The bullet leaves from the node under the carrier itself, turned the way the carrier itself faces, while a point
// stands in for the carrier as a target; without a node of that name it leaves from the carrier's bullet target.
TEST_F(AttachmentBulletShot, LeavesFromTheCarriersOwnNodeAlongItsOwnFacingNotFromItsStandIn) {
    ASSERT_TRUE(decoration);
    const Handle<Character> carrier = Fighter("Carrier");
    carrier->RootTransform()->SetPositionAndRotation({2, 0, 3}, Quaternion::Euler(0, 90, 0));
    const Handle<Transform> muzzle = SceneObject::Create("Muzzle")->GetTransform();
    muzzle->SetParent(carrier->RootTransform(), KeepPose::Local);
    muzzle->SetLocalPosition({0, 1.5f, 0});
    // The point is far from the carrier, so a bullet that left from the target instead of the node
    // would miss the expected position by a wide margin.
    StandIn(*carrier, {-7, 1, 9});
    ASSERT_TRUE(carrier->GetEnchantStatus()->Apply(Effect(), grantor));
    ASSERT_EQ(launcher->shots.size(), 1u);
    EXPECT_EQ(launcher->shots[0].definition, bullet);
    // The carrier stands at (2, 0, 3) and the node sits 1.5 above it; a turn about the vertical
    // axis leaves that offset alone, giving (2, 1.5, 3).
    EXPECT_TRUE(IsNear(launcher->shots[0].position, Vector3(2, 1.5f, 3)));
    EXPECT_TRUE(IsNear(launcher->shots[0].rotation * Vector3::Forward(), Vector3::Right()));

    const Handle<Character> bare = Fighter("Bare");
    bare->RootTransform()->SetPositionAndRotation({-4, 0, 0}, Quaternion::Euler(0, 180, 0));
    StandInWithoutNode(*bare);
    ASSERT_TRUE(bare->GetEnchantStatus()->Apply(Effect(), grantor));
    ASSERT_EQ(launcher->shots.size(), 2u);
    EXPECT_EQ(launcher->shots[1].position, bare->GetBulletTargetPosition());
    EXPECT_TRUE(IsNear(launcher->shots[1].rotation * Vector3::Forward(), Vector3::Back()));
}

} // namespace
} // namespace Velk
