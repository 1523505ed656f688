/*
 * Feeds PlayerAttackAnimationAsset::AppendSets a fixed list of three main clips and rider's lists
 * of different lengths, then checks the resulting sets entry by entry.
 */
#include "actors/motions/PlayerAttackAnimations.h"

namespace Velk {
namespace {

// Makes a new clip for each name, so comparing clips shows which entry was taken.
Ptr<AnimationSetList> Clips(std::initializer_list<const char*> names) {
    const auto list = Make<AnimationSetList>();
    for (const char* name : names)
        list->Add(name, Make<AnimationClip>(ClipData{.length = 1}));
    return list;
}

TEST(PlayerAttackAnimationAssetTest, PairsTheMountsAndTheRidersClipsByPositionUpToTheShorterList) {
    const Ptr<AnimationSetList> main = Clips({"attack_a", "attack_b", "attack_c"});
    struct Case {
        const char* name;
        Ptr<AnimationSetList> riders;
        // No rider's list is not the same as a short one: one rider's clip cuts three main clips
        // to one set, while null keeps all three with an empty sub.
        bool hasSub;
        std::size_t count;
    };
    const Case cases[] = {
        {"as many", Clips({"r_a", "r_b", "r_c"}), true, 3},
        {"fewer rider's", Clips({"r_a"}), true, 1},
        {"more rider's", Clips({"r_a", "r_b", "r_c", "r_d"}), true, 3},
        {"no rider", nullptr, false, 3},
    };
    for (const Case& test : cases) {
        std::vector<Ptr<CharacterAnimationSet>> sets;
        PlayerAttackAnimationAsset::AppendSets(sets, *main, test.hasSub ? test.riders.Get() : nullptr);
        // Must stop here on a mismatch, as the loop below uses the set's index in the source
        // lists.
        ASSERT_EQ(sets.size(), test.count) << test.name;
        for (std::size_t entry = 0; entry < sets.size(); ++entry) {
            // The name comes from the main list; the rider's "r_a" is dropped.
            EXPECT_EQ(sets[entry]->Name(), main->GetAnimationSetByIndex(static_cast<int>(entry))->name) << test.name;
            EXPECT_EQ(sets[entry]->Main(), main->GetAnimationSetByIndex(static_cast<int>(entry))->clip) << test.name;
            if (test.hasSub)
                EXPECT_EQ(sets[entry]->Sub(), test.riders->GetAnimationSetByIndex(static_cast<int>(entry))->clip)
                    << test.name;
            else
                EXPECT_FALSE(sets[entry]->Sub()) << test.name;
        }
    }
}

} // namespace
} // namespace Velk
