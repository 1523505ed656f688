/*
 * Tests the content build from source to loaded asset: sources given as text are built into a
 * folder under the temporary directory, and the results are read back through the engine's own
 * bundles and resources. The fixture finds bundle files by way of the manifest, as their paths
 * come from their versions. Running the build again in the same folder shows what it keeps,
 * replaces and removes.
 */
#include "content/Build.h"

#include "content/AssetHost.h"
#include "engine/content/Bundle.h"
#include "engine/content/Resources.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Sprite.h"

namespace ContentBuilder {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// At the default scale of 2 the 8 by 4 view becomes 16 by 8 pixels, the half-clear red fills the 8
// by 4 at the top left, and the border becomes 2 4 6 0.
constexpr std::string_view RED_CORNER =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 4" data-border="1 2 3 0">
    <rect width="4" height="2" fill="#f00" fill-opacity="0.5"/></svg>)";

class Build : public testing::Test {
protected:
    // The output folder is not emptied, so a second Run in one test meets the files of the first.
    void Run(const std::map<std::string, std::string_view>& texts) {
        SourceFiles sources;
        for (const auto& [path, text] : texts)
            sources.AddText(path, text);
        BuildEverything(sources, output);
    }

    Json Manifest() const {
        std::vector<std::string> paths = Files::List(output / BUNDLE_FOLDER);
        std::erase_if(paths, [](const std::string& path) { return !path.ends_with(MANIFEST_SUFFIX); });
        // A rebuild must leave one manifest, not add another. The expectation does not stop the
        // test, so at(0) covers an empty list by throwing.
        EXPECT_EQ(paths.size(), 1);
        return Json::Parse(
            AsText(Bundle::OpenFile(output / BUNDLE_FOLDER / paths.at(0))->ReadBytes("custom_manifest").value()));
    }

    fs::path PathOf(const Json& record) const {
        // The version "abcdef" leads to "ab/cd/ef".
        const std::string& version = record.At("m_Version").AsString();
        return output / BUNDLE_FOLDER / version.substr(0, 2) / version.substr(2, 2) / version.substr(4);
    }

    fs::path output = Directories::Temporary() / "built";
};

TEST_F(Build, PublishesBundlesInTheHostsLayout) {
    Run({{"bundles/fx/a.json", R"({"/Spark": "@fx/set:b"})"},
         {"bundles/fx/a.txt", "a"},
         {"bundles/fx/set.bundle/b.json", "{}"},
         {"bundles/fx/twin.bundle/b.json", "{}"},
         {"raw/movies/abc.mp4", "movie"}});
    const Json manifest = Manifest();
    const Json::Elements& records = manifest.At("m_Data").AsArray();
    // The two files directly in "fx" share a bundle, each ".bundle" folder is one more, and the
    // raw movie has no record. It is an ASSERT because the lines below index the records.
    ASSERT_EQ(records.size(), 3);
    for (const Json& record : records) {
        EXPECT_EQ(fs::file_size(PathOf(record)), record.At("m_Size").AsUInt64());
        EXPECT_EQ(Bundle::OpenFile(PathOf(record), record.At("m_Crc").AsUInt64())->Name(),
                  record.At("m_Name").AsString());
    }
    EXPECT_THAT(Bundle::OpenFile(PathOf(records[0]))->AssetPaths(), ElementsAre("a.json", "a.txt"));
    // The link to "@fx/set:b" in a.json makes the first bundle depend on the second, whose index
    // is 1. A bundle without dependencies has -1.
    EXPECT_EQ(manifest.At("m_Dependencies").At(records[0].At("m_DependenciesIndex").AsInt()).ToString(),
              R"({"m_NameIndices":[1]})");
    EXPECT_EQ(records[1].At("m_DependenciesIndex"), -1);
    // Both bundles hold the same file, but equal versions would put them at one path.
    EXPECT_NE(records[1].At("m_Version"), records[2].At("m_Version"));
    // The raw file gets a new name but keeps its extension and contents.
    EXPECT_EQ(Files::ReadText(output / RAW_FOLDER / "900150983cd24fb0d6963f7d28e17f72.mp4"), "movie");
    EXPECT_THAT(Check(output), testing::IsEmpty());
}

TEST_F(Build, TouchesOnlyWhatChangedAndIsReproducible) {
    Run({{"bundles/kept.svg", RED_CORNER}, {"bundles/note.txt", "1"}, {"resources/Gone.txt", ""}});
    const Json::Elements before = Manifest().At("m_Data").AsArray();
    // An hour back is far enough that any rewrite would show in the time.
    const fs::file_time_type longAgo = fs::last_write_time(PathOf(before[0])) - std::chrono::hours(1);
    fs::last_write_time(PathOf(before[0]), longAgo);

    Run({{"bundles/kept.svg", RED_CORNER}, {"bundles/note.txt", "2"}});
    const Json after = Manifest();
    EXPECT_TRUE(fs::last_write_time(PathOf(before[0])) == longAgo);
    // The changed note has a new version and so a new path; the bundle at the old one must go.
    EXPECT_FALSE(Files::Exists(PathOf(before[1])));
    EXPECT_FALSE(Files::Exists(output / "resources/Gone.txt"));

    // A fresh folder has nothing to reuse, so an equal manifest shows that the result depends on
    // the sources alone.
    output += "-again";
    Run({{"bundles/kept.svg", RED_CORNER}, {"bundles/note.txt", "2"}});
    EXPECT_EQ(Manifest(), after);
}

TEST_F(Build, DrawsSpritesAndAtlases) {
    Run({{"resources/Lone.svg", RED_CORNER},
         {"resources/Test/Kit.atlas/A.svg", RED_CORNER},
         {"resources/Test/Kit.atlas/B.svg", RED_CORNER}});
    Resources::AddFolder(output / "resources");
    const Ptr<SpriteAtlas> kit = Resources::Load<SpriteAtlas>("Test/Kit");
    // The atlas and the path must lead to the same sprite object, not to two equal ones.
    EXPECT_EQ(kit->GetSprite("A"), Resources::Load<Sprite>("Test/Kit/A"));
    EXPECT_EQ(kit->GetSprite("A")->texture, kit->GetSprite("B")->texture);
    EXPECT_FALSE(kit->GetSprite("A")->rect.Overlaps(kit->GetSprite("B")->rect));

    for (const char* path : {"Lone", "Test/Kit/A", "Test/Kit/B"}) {
        const Ptr<Sprite> sprite = Resources::Load<Sprite>(path);
        const Vector2Int corner = Vector2Int::Round(sprite->rect.Min());
        // Offsets count from the sprite's bottom left corner with y upwards, so the red lies at x
        // 0 to 7 and y 4 to 7.
        const auto pixel = [&](int x, int y) { return Color32(sprite->texture->GetPixel(corner.x + x, corner.y + y)); };
        EXPECT_EQ(sprite->rect.Size(), Vector2(16, 8));
        EXPECT_EQ(sprite->border, Vector4(2, 4, 6, 0));
        // (-1, 8) is just outside the top left corner, which in an atlas is the margin round the
        // sprite.
        EXPECT_EQ(pixel(-1, 8), Color32(255, 0, 0, 128)) << "edges repeat";
        EXPECT_EQ(pixel(7, 4), Color32(255, 0, 0, 128));
        // (8, 3) is the clear pixel diagonally next to the red. It keeps the colour at alpha 0, so
        // that filtering does not darken the edge.
        EXPECT_EQ(pixel(8, 3), Color32(255, 0, 0, 0)) << "colour bleeds into clear pixels";
    }

    EXPECT_THAT([&] { Run({{"resources/Bad.svg", "<svg"}}); },
                testing::ThrowsMessage<ContentException>(HasSubstr("Bad.svg")));
    // Lone.svg is turned into Lone.png and Lone.json, and the second is already taken.
    EXPECT_THROW(Run({{"resources/Lone.svg", RED_CORNER}, {"resources/Lone.json", "{}"}}), ContentException);
}

TEST_F(Build, CheckReportsEveryBadFile) {
    Run({{"resources/A.json", R"({"Nonesuch": {}})"},
         {"resources/B.scene", R"({"/X": "Nowhere"})"},
         {"bundles/c.json", R"({"Transform": {"nope": 1}})"}});
    // The build lets all three through, and Check names each by its place: a path for resources,
    // "@bundle:file" for bundles.
    EXPECT_THAT(Check(output), ElementsAre(HasSubstr("A.json: Nonesuch"), HasSubstr("B.scene: /X"),
                                           HasSubstr("@c:c.json: Transform")));
}

} // namespace
} // namespace ContentBuilder
