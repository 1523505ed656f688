/*
 * Generates SVG text for input icons and cursors, with the JSON assets that point to it. Each
 * device gets two tables, one for each look, that pair a key with the path of its sprite. The
 * gamepad's icons are also listed by number for guides. The pictures go into ".atlas" folders, but
 * the sprite paths in the JSON leave out that suffix, as well as "resources/" and the extension.
 */
#include "content/SourceFiles.h"
#include "engine/core/format/Format.h"
#include "engine/core/format/Json.h"
#include "engine/core/strings/Strings.h"
#include "engine/input/actions/InputControl.h"

// The icons of keys and buttons with their tables, and the mouse cursor in its six sizes.

namespace ContentBuilder {
namespace {

using namespace Engine;

// The suffix goes into the names of the icons and of the table, so the looks of one device must
// have different suffixes; otherwise the first one added would win.
struct Look {
    std::string suffix;
    std::string fill;
    std::string stroke;
};

const Look NORMAL{"", "#1c2438", "#c9d3e6"};
const Look COLLIDING{"Error", "#6e1c26", "#ff8a8a"};

// Keys are control paths without the device. A key that is missing here is labelled with its own
// text, as most keyboard keys can be.
const std::map<std::string, std::string> LABELS{{"None", "–"},
                                                {"buttonSouth", "A"},
                                                {"buttonEast", "B"},
                                                {"buttonWest", "X"},
                                                {"buttonNorth", "Y"},
                                                {"leftShoulder", "LB"},
                                                {"rightShoulder", "RB"},
                                                {"leftTrigger", "LT"},
                                                {"rightTrigger", "RT"},
                                                {"leftStickPress", "L3"},
                                                {"rightStickPress", "R3"},
                                                {"leftStick", "LS"},
                                                {"rightStick", "RS"},
                                                {"select", "View"},
                                                {"start", "Menu"},
                                                {"dpad/up", "↑"},
                                                {"dpad/down", "↓"},
                                                {"dpad/left", "←"},
                                                {"dpad/right", "→"},
                                                {"dpad/y", "↑↓"},
                                                {"dpad/x", "←→"},
                                                {"leftButton", "Left Click"},
                                                {"rightButton", "Right Click"},
                                                {"middleButton", "Wheel Click"},
                                                {"delta", "Mouse"},
                                                {"scroll/up", "Wheel ↑"},
                                                {"scroll/down", "Wheel ↓"},
                                                {"scroll/left", "Wheel ←"},
                                                {"scroll/right", "Wheel →"}};

/// By GamePadIconType, after None.
constexpr std::array GUIDE_ICONS{"buttonSouth",   "buttonEast",     "buttonWest",      "buttonNorth", "leftShoulder",
                                 "rightShoulder", "leftStickPress", "rightStickPress", "select",      "start",
                                 "leftTrigger",   "rightTrigger",   "leftStick",       "rightStick",  "dpad/up",
                                 "dpad/down",     "dpad/left",      "dpad/right",      "dpad/y",      "dpad/x"};

// The size of the label is in bytes of UTF-8, not characters. One arrow has 3 bytes and gets a
// square cap of 36, "View" has 4 and gets 16 + 9 * 4 = 52, and two arrows have 6 and get 70. The
// outline is 2 wide and centred on a rectangle set in by 1, so it just fits into the image. The
// round form has a radius of 17, half of the inner height of 34, which makes a circle of a square
// cap and a pill of a wider one.
std::string Cap(const std::string& label, const Look& look, bool isRound) {
    constexpr int HEIGHT = 36;
    const int width = label.size() <= 3 ? HEIGHT : std::max(48, 16 + 9 * static_cast<int>(label.size()));
    return Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                  R"(<rect x="1" y="1" width="{2}" height="{3}" rx="{4}" fill="{5}" stroke="{6}" stroke-width="2"/>)"
                  R"(<text x="50%" y="23.5" text-anchor="middle" font-family="'M+ 1p','M PLUS 1',sans-serif" )"
                  R"(font-weight="bold" font-size="15" fill="white">{7}</text></svg>)",
                  width, HEIGHT, width - 2, HEIGHT - 2, isRound ? HEIGHT / 2 - 1 : 6, look.fill, look.stroke, label);
}

/// Returns the sprite's path.
std::string AddIcon(SourceFiles& files, const std::string& device, const std::string& key, const Look& look) {
    // A slash would open a subfolder in the atlas, so "dpad/up" in the colliding look becomes
    // "dpad_upError". The label is still looked up by the unchanged key.
    const std::string name = Strings::Replace(Strings::Replace(key, "/", "_"), " ", "") + look.suffix;
    const std::string label = LABELS.contains(key) ? LABELS.at(key) : key;
    files.AddText(Format("resources/UI/Input/{0}.atlas/{1}.svg", device, name), Cap(label, look, device == "Gamepad"));
    return Format("UI/Input/{0}/{1}", device, name);
}

void AddTable(SourceFiles& files, const std::string& device, const Look& look) {
    Json table = Json::Members{{"type", "InputKeyIconAsset"}};
    const auto add = [&](const std::string& key) {
        // An entry is a pair of the original key, with its slashes and spaces, and the sprite's
        // path.
        table["entries"].Append(Json::Elements{key, AddIcon(files, device, key, look)});
    };
    // The mouse table has no entry for an unassigned key.
    if (device != "Mouse")
        add("None");
    for (const InputControl& control : InputControl::All()) {
        // Keyboard entries go by display name. The other devices use the path after the first
        // slash, so "<Gamepad>/dpad/up" gives "dpad/up", which is the form of the keys in LABELS.
        if (control.Matches("<" + device + ">"))
            add(device == "Keyboard" ? control.DisplayName() : control.path.substr(control.path.find('/') + 1));
    }
    files.AddJson(Format("resources/UI/Input/{0}Icons{1}.json", device, look.suffix), table);
}

void AddGuideIcons(SourceFiles& files) {
    // The list starts with an empty value for None, which puts "buttonSouth" at index 1 and
    // "dpad/x" at 20. Reordering GUIDE_ICONS changes what those numbers show.
    Json set = Json::Members{{"type", "GamePadIconSpriteSet"}, {"sprites", Json::Elements{Json()}}};
    // An icon that the gamepad's normal table has already added is added again with the same text,
    // which changes nothing; the call is needed for the path it returns.
    for (const char* key : GUIDE_ICONS)
        set["sprites"].Append(AddIcon(files, "Gamepad", key, NORMAL));
    files.AddJson("resources/UI/Input/GamePadIconSpriteSet.json", set);
}

/// The arrow's tip is in the middle of the image, where the hotspot is.
void AddCursors(SourceFiles& files, const std::string& name, const std::string& color) {
    Json set = Json::Members{{"type", "CursorTextureSet"}};
    // The image is twice the hotspot on each side, while the drawing always spans 48 units with
    // the tip at 24. For 40 the image is 80 pixels wide and the tip lies at 40.
    for (const int hotspot : {24, 25, 29, 40, 72, 136}) {
        const std::string path = Format("UI/Input/{0}{1}", name, hotspot);
        files.AddText("resources/" + path + ".svg",
                      Format(R"(<svg xmlns="http://www.w3.org/2000/svg" data-scale="1" width="{0}" height="{0}" )"
                             R"(viewBox="0 0 48 48"><path d="M24 24v21l6-6h9z" fill="{1}" stroke="black"/></svg>)",
                             hotspot * 2, color));
        // Paths are listed in the order of the loop, from the smallest cursor to the largest.
        set["cursors"].Append(path);
    }
    files.AddJson("resources/UI/System/" + name + "TextureSet.json", set);
}

// The lambda must not capture anything, since the generator takes a plain function pointer. It
// runs only when RunAll is called, not at registration.
const ContentGenerator generator([](SourceFiles& files) {
    for (const char* device : {"Gamepad", "Keyboard", "Mouse"}) {
        AddTable(files, device, NORMAL);
        AddTable(files, device, COLLIDING);
    }
    AddGuideIcons(files);
    // The name is part of the picture paths and of the set's file, so the two cursors do not
    // overwrite each other.
    AddCursors(files, "Cursor", "white");
    AddCursors(files, "OnCursor", "#f2c75c");
});

} // namespace

} // namespace ContentBuilder
