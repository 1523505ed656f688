#include "engine/core/strings/Unicode.h"
#include "engine/text/Font.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace Engine {
namespace {

/// The folders whose files hold what the game shows: the text tables, the layouts, the tutorials' bundles, the
/// episodes and what the development server hands out.
constexpr std::array<const char*, 5> TEXT_FOLDERS{"content/texts", "content/resources", "content/bundles",
                                                  "content/episodes", "content/server"};

bool HoldsText(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".txt" || extension == ".json";
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A character that no font draws shows as an empty box in the middle of a sentence.
TEST(TextGlyphs, EveryCharacterOfTheContentsTextsHasAGlyph) {
    Font& font = Font::Packaged();
    std::map<char32_t, std::set<std::string>> missing;
    for (const char* folder : TEXT_FOLDERS) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || !HoldsText(entry.path()))
                continue;
            const std::string text = Read(entry.path());
            if (!Unicode::IsValid(text))
                continue;
            for (const char32_t character : Unicode::ToUtf32(text)) {
                if (Unicode::IsControl(character) || font.HasGlyph(character))
                    continue;
                missing[character].insert(entry.path().string());
            }
        }
    }
    for (const auto& [character, files] : missing)
        ADD_FAILURE() << "\"" << Unicode::ToUtf8(character) << "\" (U+" << std::hex
                      << static_cast<std::uint32_t>(character) << ") has no glyph; " << *files.begin() << " holds it";
}

} // namespace
} // namespace Engine
