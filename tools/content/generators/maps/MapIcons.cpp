/*
 * Walks one table of icon types and writes, for each row, an SVG file and an entry of the sprite
 * set. Shape and pivot go into the SVG, while the colour goes into the set alone. File and entry
 * take their name from the same function, so that the two agree. An entry has no field for its
 * type, so the order of the rows carries over into the set, which is written once the loop has
 * gathered them all.
 */
#include "content/SourceFiles.h"
#include "ingame/map/minimap/MapIconInfo.h"

// The icons of the map displays, one SVG per icon type in one atlas, and the set that gives each type its sprite and
// colour. The shapes are white, so that the set's colour tints them.
namespace ContentBuilder::Maps {
namespace {

using Velk::MapIconType;

// The set refers to these files as "UI/Map/MapIcons/<name>", without "resources/" and ".atlas", so
// a move of the atlas has to change both strings.
constexpr std::string_view ATLAS = "resources/UI/Map/MapIcons.atlas/";

/// A shape on a 64 x 64 canvas, its pivot at the centre unless it says otherwise.
struct IconArt {
    // SVG elements without the enclosing svg tag, which Svg adds.
    std::string shape;
    std::string color;
    // Two fractions of the canvas. The flag's 0.25 across is x 16 of 64, the line of its pole.
    std::string pivot = "0.5 0.5";
};

// The 64-unit canvas is drawn at 32 pixels, so a stroke of 4 comes out 2 pixels wide. Shape and
// pivot are joined in as they are, without escaping, so both must already be valid markup.
std::string Svg(const IconArt& art) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 64 64" data-pivot=")" +
           art.pivot + R"(">)" + art.shape + "</svg>";
}

// Points up the canvas, since SVG's y runs downwards: the tip is at y 4 and the notch at y 44.
const std::string ARROW = R"(<path d="M32 4 L54 56 L32 44 L10 56 Z" fill="#fff" stroke="#000" stroke-width="4"/>)";
const std::string DOT = R"(<circle cx="32" cy="32" r="16" fill="#fff" stroke="#000" stroke-width="4"/>)";
// With half its stroke outside the radius it spans 26 units, against the 36 of DOT.
const std::string SMALL_DOT = R"(<circle cx="32" cy="32" r="11" fill="#fff" stroke="#000" stroke-width="4"/>)";
// The eyes name no fill and so get SVG's default, black, which sets them off from the white disc.
const std::string SKULL_DOT =
    R"(<circle cx="32" cy="32" r="20" fill="#fff" stroke="#000" stroke-width="4"/><circle cx="25" cy="30" r="4"/>)"
    R"(<circle cx="39" cy="30" r="4"/>)";
const std::string DIAMOND = R"(<path d="M32 6 L56 32 L32 58 L8 32 Z" fill="#fff" stroke="#000" stroke-width="4"/>)";
const std::string SHIELD = R"(<path d="M32 6 L54 14 L50 40 L32 58 L14 40 L10 14 Z" fill="#fff" stroke="#000" )"
                           R"(stroke-width="4"/>)";
const std::string DOOR = R"(<rect x="16" y="10" width="32" height="44" rx="4" fill="#fff" stroke="#000" )"
                         R"(stroke-width="4"/>)";
// The same rectangle as DOOR, but hollow. Its stroke is white, not black, because the outline is
// all that the colour can tint here.
const std::string OPEN_DOOR = R"(<rect x="16" y="10" width="32" height="44" rx="4" fill="none" stroke="#fff" )"
                              R"(stroke-width="8"/>)";
const std::string HOUSE = R"(<path d="M32 6 L58 30 L50 30 L50 56 L14 56 L14 30 L6 30 Z" fill="#fff" stroke="#000" )"
                          R"(stroke-width="4"/>)";
const std::string SHRINE = R"(<path d="M8 16 L56 16 M14 26 L50 26 M20 16 L20 58 M44 16 L44 58" fill="none" )"
                           R"(stroke="#fff" stroke-width="8"/>)";
const std::string RING = R"(<circle cx="32" cy="32" r="22" fill="none" stroke="#fff" stroke-width="10"/>)";
const std::string STAR = R"(<path d="M32 4 L40 24 L60 24 L44 38 L50 58 L32 46 L14 58 L20 38 L4 24 L24 24 Z" )"
                         R"(fill="#fff" stroke="#000" stroke-width="3"/>)";
// The path ends on the pole, so its fill needs no closing line.
const std::string FLAG = R"(<path d="M16 60 L16 6 L52 16 L16 28" fill="#fff" stroke="#000" stroke-width="4"/>)";
const std::string RUIN = R"(<path d="M10 56 L10 24 L22 24 L22 56 M28 56 L28 12 L40 12 L40 56 M46 56 L46 32 L56 32 )"
                         R"(L56 56" fill="none" stroke="#fff" stroke-width="7"/>)";

/// By type, in ascending order: the order of the set's entries.
const std::vector<std::pair<MapIconType, IconArt>>& Icons() {
    // Built on the first call and kept, so the returned reference stays valid. A new type's row
    // belongs at its place in the enum's order, not at the end. None keeps a row too, with an
    // alpha of 00 that hides it.
    static const std::vector<std::pair<MapIconType, IconArt>> icons{
        {MapIconType::None, {SMALL_DOT, "#ffffff00"}},
        {MapIconType::Player, {ARROW, "#ffd447"}},
        {MapIconType::MultiPlayer_1, {ARROW, "#5fb4ff"}},
        {MapIconType::MultiPlayer_2, {ARROW, "#7ee07a"}},
        {MapIconType::MultiPlayer_3, {ARROW, "#ff8ad8"}},
        {MapIconType::OptionMonster, {SMALL_DOT, "#ffe9a0"}},
        {MapIconType::MultiOptionMonster_1, {SMALL_DOT, "#a8d6ff"}},
        {MapIconType::MultiOptionMonster_2, {SMALL_DOT, "#b8f0b4"}},
        {MapIconType::MultiOptionMonster_3, {SMALL_DOT, "#ffc4ec"}},
        {MapIconType::QuestTarget, {DIAMOND, "#ff5a4f"}},
        {MapIconType::Enemy, {DOT, "#ff5a4f"}},
        {MapIconType::EnemyBoss, {SKULL_DOT, "#c2271f"}},
        {MapIconType::DefenseObject, {SHIELD, "#57d0ff"}},
        {MapIconType::GimmickLockDoor, {DOOR, "#b08a5a"}},
        {MapIconType::GimmickOpenDoor, {OPEN_DOOR, "#d9c29a"}},
        {MapIconType::GimmickLockTreasureDoor, {DOOR, "#e8b830"}},
        {MapIconType::GimmickOpenTreasureDoor, {OPEN_DOOR, "#f5d77a"}},
        {MapIconType::Building, {HOUSE, "#f0e6d2"}},
        {MapIconType::Shrine, {SHRINE, "#ff7a5a"}},
        {MapIconType::GimmickRoomTeleportOn, {RING, "#6cf2ff"}},
        {MapIconType::GimmickRoomTeleportOff, {RING, "#6d7f86"}},
        {MapIconType::GimmickRoomTeleportOnMinimap, {RING, "#6cf2ff"}},
        {MapIconType::GimmickRoomTeleportOffMinimap, {RING, "#6d7f86"}},
        {MapIconType::DungeonFloorWarp, {STAR, "#b98cff"}},
        {MapIconType::DungeonTreasureWarp, {STAR, "#ffd447"}},
        {MapIconType::DungeonFloorStartPoint, {FLAG, "#9cf0a0", "0.25 0.05"}},
        {MapIconType::QuestStartPoint, {FLAG, "#9cf0a0", "0.25 0.05"}},
        {MapIconType::MapRuinPoint, {RUIN, "#d9c29a"}},
    };
    return icons;
}

// Renaming an enumerator renames its file and the set's reference together.
std::string SpriteName(MapIconType type) {
    return Velk::EnumName(type);
}

const ContentGenerator generator([](SourceFiles& files) {
    // An empty list from the start, so that Append has an array to add to.
    Json entries = Json::Elements{};
    for (const auto& [type, art] : Icons()) {
        files.AddText(std::string(ATLAS) + SpriteName(type) + ".svg", Svg(art));
        // With the name "Enemy", the file is "resources/UI/Map/MapIcons.atlas/Enemy.svg" and the
        // sprite "UI/Map/MapIcons/Enemy".
        entries.Append(Json::Members{{"m_Sprite", "UI/Map/MapIcons/" + SpriteName(type)}, {"m_Color", art.color}});
    }
    files.AddJson("resources/UI/Map/MapIconSpriteSet.json",
                  Json::Members{{"type", "MapIconSpriteAndColorSet"}, {"m_Entries", entries}});
});

} // namespace
} // namespace ContentBuilder::Maps
