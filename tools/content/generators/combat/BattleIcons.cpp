/*
 * Draws lettered badges as SVG text and adds, for each of four sets, the images together with a
 * JSON list that refers to them by index. The generator at the end hands AddSet a count and a map
 * from index to Badge; AddSet calls Svg for the entries it finds and adds the list once its loop
 * is done. The effect map is built by EffectBadges from enumerators, while the other maps spell
 * their indices out as numbers, so a change to those enumerations has to be carried over here by
 * hand.
 */
#include "content/SourceFiles.h"
#include "data/GameEnums.h"
#include "data/battle/BattleEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "engine/core/format/Format.h"
#include "engine/core/format/Json.h"

// The battle HUD's small icons: elements, weapon types, status effects and companion roles, each set indexed by its
// enumeration.

namespace ContentBuilder {
namespace {

using namespace Engine;
using Velk::AdditionalEffectType;
using Velk::ElementalType;
using Velk::WeaponType;

constexpr const char* FOLDER = "UI/InGameMain/BattleIcons";

struct Badge {
    std::string label;
    std::string fill;
};

// Both strings of the badge go into the markup as they stand, so a label must not hold characters
// such as < or & that XML reserves.
std::string Svg(const Badge& badge, bool round) {
    constexpr int SIZE = 48;
    // Either shape keeps 2 units from the edge of the 48 unit square. The outline is 3 wide and
    // centred on the shape's border, so it reaches 1.5 further out and still isn't clipped.
    const std::string shape =
        round ? R"(<circle cx="24" cy="24" r="22" fill="{0}" stroke="#1a1410" stroke-width="3"/>)"
              : R"(<rect x="2" y="2" width="44" height="44" rx="9" fill="{0}" stroke="#1a1410" stroke-width="3"/>)";
    // Longer labels get smaller type so that they fit the shape: "F" is set at 28, "SW" at 22 and
    // "PSN" at 16. The length is counted in bytes, which equals the letters only for ASCII labels.
    const int fontSize = badge.label.size() <= 1 ? 28 : badge.label.size() == 2 ? 22 : 16;
    // The y of SVG text is its baseline, not its middle, so it is put 0.36 of the font size below
    // the centre at 24: 34.08 for size 28, 29.76 for size 16.
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)", SIZE) +
           Format(shape, badge.fill) +
           Format(R"(<text x="24" y="{0}" text-anchor="middle" font-family="'M+ 1p','M PLUS 1',sans-serif" )"
                  R"(font-weight="bold" font-size="{1}" fill="white" stroke="#1a1410" stroke-width="1">{2}</text>)",
                  24 + fontSize * 0.36, fontSize, badge.label) +
           "</svg>";
}

/// Writes the set: the sprite of each value at its index, none where `badges` has no entry.
void AddSet(SourceFiles& files, const std::string& type, const std::string& name, int count,
            const std::map<int, Badge>& badges, bool round) {
    Json set = Json::Members{{"type", type}, {"sprites", Json::Elements{}}};
    // Only the values from 0 to count - 1 are looked up; an entry of the map outside that range
    // gets neither an image nor a place in the list.
    for (int value = 0; value < count; ++value) {
        const auto found = badges.find(value);
        if (found == badges.end()) {
            // The empty element keeps the place of a value without a badge. If it were skipped,
            // the sprites after it would move down one index and stand for the wrong values.
            set["sprites"].Append(Json());
            continue;
        }
        const std::string path = Format("{0}/{1}.atlas/{2}", FOLDER, name, value);
        files.AddText("resources/" + path + ".svg", Svg(found->second, round));
        // The list's path leaves out "resources/", ".atlas" and ".svg": Elemental 1 is written to
        // resources/UI/InGameMain/BattleIcons/Elemental.atlas/1.svg and listed as
        // UI/InGameMain/BattleIcons/Elemental/1.
        set["sprites"].Append(Format("{0}/{1}/{2}", FOLDER, name, value));
    }
    files.AddJson(Format("resources/{0}/{1}SpriteSet.json", FOLDER, name), set);
}

const std::string BUFF = "#3f9a5a";
const std::string DEBUFF = "#7a4aa8";
const std::string ABNORMAL = "#c2413a";
const std::string OTHER = "#5a6478";

// A buff and its debuff share a label and differ in fill alone, and the three poisons share one
// badge altogether. Should a type be listed twice, its later badge replaces the earlier one.
std::map<int, Badge> EffectBadges() {
    using enum AdditionalEffectType;
    const std::vector<std::pair<AdditionalEffectType, Badge>> effects{
        {Poison, {"PSN", ABNORMAL}},
        {HighPoison, {"PSN", ABNORMAL}},
        {DeadlyPoison, {"PSN", ABNORMAL}},
        {HpDrain, {"DRN", DEBUFF}},
        {DefenseBuff, {"DEF", BUFF}},
        {DefenseDebuff, {"DEF", DEBUFF}},
        {AttackBuff, {"ATK", BUFF}},
        {AttackDebuff, {"ATK", DEBUFF}},
        {Heal, {"+", OTHER}},
        {AllElmBuff, {"ELM", BUFF}},
        {AllElmDebuff, {"ELM", DEBUFF}},
        {FireBuff, {"FIR", BUFF}},
        {FireDebuff, {"FIR", DEBUFF}},
        {WaterBuff, {"WTR", BUFF}},
        {WaterDebuff, {"WTR", DEBUFF}},
        {ThunderBuff, {"THU", BUFF}},
        {ThunderDebuff, {"THU", DEBUFF}},
        {WindBuff, {"WND", BUFF}},
        {WindDebuff, {"WND", DEBUFF}},
        {LightBuff, {"LGT", BUFF}},
        {LightDebuff, {"LGT", DEBUFF}},
        {DarkBuff, {"DRK", BUFF}},
        {DarkDebuff, {"DRK", DEBUFF}},
        {Adhesion, {"ADH", ABNORMAL}},
        {MoveSpdBuff, {"SPD", BUFF}},
        {MoveSpdDebuff, {"SPD", DEBUFF}},
        {AtkSpdBuff, {"AS", BUFF}},
        {AtkSpdDebuff, {"AS", DEBUFF}},
        {SeqSpdBuff, {"SEQ", BUFF}},
        {SeqSpdDebuff, {"SEQ", DEBUFF}},
        {MagicDefBuff, {"MDF", BUFF}},
        {MagicDefDebuff, {"MDF", DEBUFF}},
        {MagicAtkBuff, {"MAT", BUFF}},
        {MagicAtkDebuff, {"MAT", DEBUFF}},
        {Invincible, {"INV", OTHER}},
        {RateHeal, {"+", OTHER}},
        {Paralysis, {"PAR", ABNORMAL}},
        {Freeze, {"FRZ", ABNORMAL}},
        {Sleep, {"SLP", ABNORMAL}},
        {Oblivion, {"OBL", ABNORMAL}},
        {Fear, {"FER", ABNORMAL}},
        {Anger, {"ANG", ABNORMAL}},
        {Incineration, {"BRN", ABNORMAL}},
        {Stop, {"STP", ABNORMAL}},
        {SustainableHeal, {"+", OTHER}},
        {IncreaseBreakDamageAttack, {"BRK", BUFF}},
    };
    std::map<int, Badge> badges;
    for (const auto& [type, badge] : effects)
        badges[static_cast<int>(type)] = badge;
    return badges;
}

const ContentGenerator generator([](SourceFiles& files) {
    AddSet(files, "ElementalSpriteSet", "Elemental", static_cast<int>(ElementalType::Dark) + 1,
           {{1, {"F", "#e8553a"}},
            {2, {"W", "#4fb36a"}},
            {3, {"T", "#d9a72e"}},
            {4, {"A", "#3f8fe0"}},
            {5, {"L", "#c9b45a"}},
            {6, {"D", "#6a3f98"}}},
           true);
    AddSet(files, "WeaponSpriteSet", "Weapon", static_cast<int>(WeaponType::Bow) + 1,
           {{1, {"SW", OTHER}}, {2, {"AX", OTHER}}, {3, {"SP", OTHER}}, {4, {"RD", OTHER}}, {5, {"BW", OTHER}}}, false);
    AddSet(files, "AdditionalEffectSpriteSet", "AdditionalEffect",
           static_cast<int>(AdditionalEffectType::SustainableHeal) + 1, EffectBadges(), false);
    // The roles stand from the attacker at index 0 to the debuffer.
    AddSet(files, "OptionMonsterRoleSpriteSet", "OptionMonsterRole",
           static_cast<int>(Velk::OptionMonsterRole::Debuffer),
           {{0, {"ATK", "#c2413a"}},
            {1, {"TNK", "#3f6fa8"}},
            {2, {"HEL", "#3f9a5a"}},
            {3, {"BUF", "#c98a2e"}},
            {4, {"DBF", "#7a4aa8"}}},
           true);
});

} // namespace
} // namespace ContentBuilder
