/*
 * Checks how a thumbnail shows monster dictionary entries and enemies in each state of discovery.
 * A shared table pairs a status with the flags expected for it, and three tests walk that table
 * with a mount monster, an option monster and an enemy, making a fresh model and thumbnail for
 * each row. The kinds part ways on an undefined entry: a mount monster keeps its element and frame
 * colour, while an option monster loses its element, role and coloured frame. The remaining checks
 * cover an entry with no monster record, a locked enemy and an enemy shown outside the dictionary.
 */
#include "app/animation/SimpleAnimationControllerViewModel.h"
#include "data/enemies/EnemyThumbnailModel.h"
#include "data/monsters/MonsterIndexRecords.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {
namespace {

// Icon id 321 is what the mount monster test expects back as "m_0000321", the number padded with
// zeros to seven digits.
Ptr<MonsterThumbnailModel> Monster(MonsterIndexStatus status) {
    auto monster = Make<MonsterThumbnailModel>();
    monster->IconId = 321;
    monster->MonsterIndexStatus = status;
    return monster;
}

// One row holds a status and the three flags a thumbnail must report for it.
struct DictionaryCase {
    MonsterIndexStatus status;
    bool undefined;
    bool isNew;
    bool silhouette;
};

// The flags vary separately: NewIdentified sets both the new mark and the silhouette, NewObtained
// the mark alone and Identified the silhouette alone. Unidentified has neither, as there is no
// picture to darken.
const DictionaryCase Cases[] = {
    {MonsterIndexStatus::Unidentified, true, false, false}, {MonsterIndexStatus::NewIdentified, false, true, true},
    {MonsterIndexStatus::Identified, false, false, true},   {MonsterIndexStatus::NewObtained, false, true, false},
    {MonsterIndexStatus::Obtained, false, false, false},
};

TEST(ThumbnailDictionarySetupsTest, AMountMonsterEntryShowsItsStateAndKeepsItsGenerationAndElement) {
    for (const DictionaryCase& c : Cases) {
        // Puts the status number into failure messages; the EXPECT checks carry on after a
        // failure, so without it the failing row could not be told.
        SCOPED_TRACE(static_cast<int>(c.status));
        auto entry = Make<MountMonsterThumbnailModel>();
        entry->ElementalType = ElementalType::Water;
        entry->MountType = MountType::Wide;
        entry->Grade = 4;
        entry->MonsterThumbnail = Monster(c.status);
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(entry, "No.12");

        EXPECT_EQ(thumbnail->IsUndefinedObject(), c.undefined);
        // The record has its icon id even in the Unidentified row, so the empty name there shows
        // that the state, not missing data, holds the picture back.
        EXPECT_EQ(thumbnail->IconAssetPath().AssetName, c.undefined ? "" : "m_0000321");
        EXPECT_EQ(thumbnail->RoleType().has_value(), !c.undefined);
        EXPECT_EQ(thumbnail->IsNew(), c.isNew);
        EXPECT_EQ(thumbnail->IsSilhouette(), c.silhouette);
        // Even an unmet entry shows its generation and the colour of its element.
        EXPECT_EQ(thumbnail->GetRarity(), ThumbnailStarType::GenerationZero);
        EXPECT_EQ(thumbnail->Generation(), 4);
        EXPECT_EQ(thumbnail->FrameType(), ThumbnailFrameType::Element_Water);
        EXPECT_EQ(thumbnail->Element(), std::optional(ElementalType::Water));
        EXPECT_EQ(thumbnail->AdditionalInfo()->Text(), "No.12");
        // The model is the entry passed in, not the MonsterThumbnail inside it.
        EXPECT_EQ(thumbnail->Model, Ptr<Object>(entry));
    }
}

TEST(ThumbnailDictionarySetupsTest, AnOptionMonsterEntryShowsItsRoleAndAnUnmetOneTheUndefinedFrame) {
    for (const DictionaryCase& c : Cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        auto entry = Make<OptionMonsterThumbnailModel>();
        entry->ElementalType = ElementalType::Light;
        entry->OptionMonsterRole = OptionMonsterRole::Healer;
        entry->MonsterThumbnail = Monster(c.status);
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(entry, "No.3");

        EXPECT_EQ(thumbnail->IsUndefinedObject(), c.undefined);
        // Unlike a mount monster, an unmet option monster gives away nothing of its element: Light
        // in the record comes out as the Undefined frame and no element.
        EXPECT_EQ(thumbnail->FrameType(),
                  c.undefined ? ThumbnailFrameType::Undefined : ThumbnailFrameType::Element_Light);
        EXPECT_EQ(thumbnail->Element(), c.undefined ? std::nullopt : std::optional(ElementalType::Light));
        EXPECT_EQ(thumbnail->OptionMonsterRoleType(),
                  c.undefined ? std::nullopt : std::optional(OptionMonsterRole::Healer));
        EXPECT_EQ(thumbnail->IsNew(), c.isNew);
        EXPECT_EQ(thumbnail->IsSilhouette(), c.silhouette);
        EXPECT_EQ(thumbnail->GetRarity(), ThumbnailStarType::GenerationZero);
        EXPECT_EQ(thumbnail->AdditionalInfo()->Text(), "No.3");
        EXPECT_EQ(thumbnail->Model, Ptr<Object>(entry));
    }
}

TEST(ThumbnailDictionarySetupsTest, AnEntryWithoutItsMonsterRecordShowsAsUnmet) {
    auto entry = Make<MountMonsterThumbnailModel>();
    entry->ElementalType = ElementalType::Fire;
    const auto thumbnail = Make<ThumbnailViewModel>();
    // MonsterThumbnail was never set, so there is no status to read; the result must match the
    // Unidentified row, with the Fire frame kept.
    thumbnail->Setup(entry, "-");
    EXPECT_TRUE(thumbnail->IsUndefinedObject());
    EXPECT_FALSE(thumbnail->IsSilhouette());
    EXPECT_EQ(thumbnail->FrameType(), ThumbnailFrameType::Element_Fire);
}

TEST(ThumbnailDictionarySetupsTest, AnEnemyInTheDictionaryShowsItsStateAndARareOnePlaysItsEffect) {
    for (const DictionaryCase& c : Cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        auto enemy = Make<EnemyThumbnailModel>();
        enemy->Name = "Slime";
        enemy->IconId = 321;
        enemy->MonsterIndexStatus = c.status;
        // Rarity is tied to one row of the five, so the loop sees the effect both playing and at
        // rest.
        enemy->IsRare = c.status == MonsterIndexStatus::Obtained;
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(enemy, /*monsterDictionaryView=*/true);
        EXPECT_EQ(thumbnail->IsUndefinedObject(), c.undefined);
        EXPECT_EQ(thumbnail->IsSilhouette(), c.silhouette);
        EXPECT_EQ(thumbnail->GetMinipopDetail()->Name, "Slime");
        const auto rare = thumbnail->RareEffectAnimationPresenter().As<SimpleAnimationControllerViewModel>();
        EXPECT_EQ(rare->IsPlaying(), enemy->IsRare);
    }

    auto locked = Make<EnemyThumbnailModel>();
    locked->IsLocked = true;
    // The id is set on purpose: the empty asset name below must come from the lock and not from a
    // missing icon.
    locked->IconId = 321;
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(locked, false);
    EXPECT_TRUE(thumbnail->IsLocked());
    EXPECT_EQ(thumbnail->FrameType(), ThumbnailFrameType::ItemWhite);
    EXPECT_EQ(thumbnail->IconAssetPath().AssetName, "") << "a locked enemy shows the bare frame";
    EXPECT_FALSE(thumbnail->GetMinipopDetail());

    auto met = Make<EnemyThumbnailModel>();
    met->MonsterIndexStatus = MonsterIndexStatus::Identified;
    // The same status, Identified, gives a silhouette in the loop above, where the dictionary flag
    // is true. The thumbnail is the one just used for the locked enemy.
    thumbnail->Setup(met, /*monsterDictionaryView=*/false);
    EXPECT_FALSE(thumbnail->IsSilhouette()) << "on the way, not in the dictionary";
}

} // namespace
} // namespace Velk
