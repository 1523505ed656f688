/*
 * Checks what a bullet definition reports about itself and about the bullets it creates in turn:
 * effect names, their hashes, gimmick kinds and collider sizes. Gathering the names walks from a
 * definition to its follow-ups and also fills the hashes, so the hashes are of use after it. The
 * tests build small chains and cycles of definitions, since these show the order of the results
 * and whether the walk ends.
 */
#include "combat/bullets/BulletData.h"

#include "engine/physics/ShapeColliders.h"
#include "presentation/effects/EffectManager.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using Family = BulletData::EffectFamily;

Ptr<BulletData> Named(const std::string& body) {
    auto bullet = Make<BulletData>();
    bullet->m_BulletEffectName = body;
    return bullet;
}

TEST(BulletDataTest, EffectNamesTakeTheElementsVariantAndFillTheHashes) {
    auto bullet = Make<LinearBulletData>();
    bullet->m_BulletEffectName = "ef_body";
    // Two lists matched by position: Fire goes with ef_body_fire. Water is not listed and falls
    // back to ef_body.
    bullet->m_ElementBulletEffects = {{ElementalType::Fire}, {"ef_body_fire"}};
    bullet->m_CharacterHitEffectName = "ef_hit";
    bullet->m_TargetPointEffectName = "ef_marker";
    // GetEffectNames has not run yet, so even a name that is set has no hash.
    EXPECT_EQ(bullet->ElementEffectHash(Family::Bullet, ElementalType::Fire), 0) << "nothing before the collection";

    EXPECT_EQ(bullet->GetEffectNames(ElementalType::Fire),
              (std::vector<std::string>{"ef_body_fire", "ef_hit", "ef_marker"}));
    EXPECT_EQ(bullet->GetEffectNames(ElementalType::Water),
              (std::vector<std::string>{"ef_body", "ef_hit", "ef_marker"}));
    const int body = EffectManager::NameToHash("ef_body");
    EXPECT_EQ(bullet->ElementEffectHash(Family::Bullet, ElementalType::Fire),
              EffectManager::NameToHash("ef_body_fire"));
    EXPECT_EQ(bullet->ElementEffectHash(Family::Bullet, ElementalType::Water), body) << "no variant: the common one";
    EXPECT_EQ(bullet->ElementEffectHash(Family::CharacterHit, ElementalType::Fire), EffectManager::NameToHash("ef_hit"))
        << "a family without variants answers its common hash";
    EXPECT_EQ(bullet->ElementEffectHash(Family::GroundHit, ElementalType::Fire), 0) << "no name, no effect";
    EXPECT_EQ(bullet->TargetPointEffectHash, EffectManager::NameToHash("ef_marker"));
}

TEST(BulletDataTest, TheWalkOverFollowUpsCountsEachDefinitionOnceAndStopsAtCycles) {
    struct Case {
        const char* name;
        // Builds the definitions when their case runs, because they may point at one another and
        // are taken apart right afterwards.
        std::function<Ptr<BulletData>()> build;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"itself as its follow-up",
         [] {
             auto a = Named("a");
             // Both links lead back to the start, so the walk has to stop on either path and still
             // list the name once.
             a->m_DestroyCreateBullet = a;
             a->m_FixedTimeCreateBullet = a;
             return a;
         },
         {"a"}},
        {"two naming each other",
         [] {
             auto a = Named("a");
             auto b = Named("b");
             a->m_DestroyCreateBullet = b;
             b->m_DestroyCreateBullet = a;
             return a;
         },
         {"a", "b"}},
        {"the end bullet before the repeated one",
         [] {
             // The follow-up on destruction is visited before the one on a fixed time, whatever
             // their names.
             auto a = Named("a");
             a->m_DestroyCreateBullet = Named("end");
             a->m_FixedTimeCreateBullet = Named("repeated");
             return a;
         },
         {"a", "end", "repeated"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ptr<BulletData> first = c.build();
        EXPECT_EQ(first->GetEffectNames(ElementalType::None), c.names);
        // The definitions refer to one another; the test lets go of them by hand.
        first->m_DestroyCreateBullet = nullptr;
        // The cycles above all pass through the first definition, so clearing its two links opens
        // them.
        first->m_FixedTimeCreateBullet = nullptr;
    }
}

TEST(BulletDataTest, GimmickKindsAreGatheredOnceInTheOrderMet) {
    auto a = Named("a");
    auto b = Named("b");
    auto c = Named("c");
    a->m_CreateDynamicGimmickType = DynamicGimmickType::RockWall;
    b->m_CreateDynamicGimmickType = DynamicGimmickType::ForceMove;
    c->m_CreateDynamicGimmickType = DynamicGimmickType::RockWall;
    // The chain runs a, b, c over both kinds of link; c repeats the RockWall of a, so two kinds
    // remain.
    a->m_DestroyCreateBullet = b;
    b->m_FixedTimeCreateBullet = c;
    EXPECT_EQ(a->GetDynamicGimmickTypes(),
              (std::vector<DynamicGimmickType>{DynamicGimmickType::RockWall, DynamicGimmickType::ForceMove}));
    EXPECT_TRUE(Named("plain")->GetDynamicGimmickTypes().empty());
}

TEST(BulletDataTest, VolumesTakeTheirSizeAndACapsuleWithoutAnAxisPointsAlongZ) {
    const Handle<SceneObject> object = SceneObject::Create("Volumes");
    const Handle<CapsuleCollider> capsule = object->AddComponent<CapsuleCollider>();
    BulletCapsuleColliderData capsuleData;
    capsuleData.m_Radius = 0.5f;
    capsuleData.m_Height = 3;
    // No axis has been set yet, which gives Z; the second Apply on the same collider then turns it
    // to X.
    capsuleData.Apply(capsule);
    EXPECT_EQ(capsule->Direction(), CapsuleAxis::Z);
    EXPECT_FLOAT_EQ(capsule->Radius(), 0.5f);
    capsuleData.m_Axis = BulletColliderAxis::X;
    capsuleData.Apply(capsule);
    EXPECT_EQ(capsule->Direction(), CapsuleAxis::X);

    const Handle<SphereCollider> sphere = object->AddComponent<SphereCollider>();
    BulletSphereColliderData{2}.Apply(sphere);
    EXPECT_FLOAT_EQ(sphere->Radius(), 2);
    // A null collider has to be accepted and simply ignored.
    BulletSphereColliderData{}.Apply(nullptr);

    BulletData bullet;
    EXPECT_FLOAT_EQ(bullet.m_ColliderLifeTime, -1) << "a new definition keeps its volume for the whole flight";
    EXPECT_FALSE(bullet.IsCapsule());
    EXPECT_EQ(NodeAttachBulletData().NodeName(), "c_move");
}

} // namespace
} // namespace Velk
