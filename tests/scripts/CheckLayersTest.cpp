/*
 * Runs the layer check as a real shell process over a small made-up source tree, and judges it by
 * its exit status and printed text. The fixture's constructor builds a tree without breaches; a
 * test then adds files with Write and calls Check, which reads the tree as it stands on disk at
 * that moment. The tests that expect a refusal also compare the heading, file and line number
 * reported, so failing for another reason does not satisfy them.
 */
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using namespace Engine;

const std::vector<std::string> FOLDERS = {"engine", "framework", "text",         "data",    "net",
                                          "assets", "platform",  "app",          "outgame", "ingame",
                                          "actors", "combat",    "presentation", "episode"};

/// scripts/check-layers, copied beside a tree of sources of its own in which every folder includes only itself.
class CheckLayers : public testing::Test {
protected:
    CheckLayers() {
        fs::create_directories(m_Root / "scripts");
        // The source path is relative, so the test program must be started from the directory that
        // holds scripts. Copying throws if the target already exists, so each test needs a fresh
        // tree.
        for (const char* script : {"check-layers", "common.sh"})
            fs::copy_file(fs::path("scripts") / script, m_Root / "scripts" / script);
        for (const std::string& folder : FOLDERS)
            Write(folder + "/Plain.h", "#pragma once\n");
    }

    void Write(const std::string& file, const std::string& text) {
        Files::WriteAtomically(m_Root / "src" / file, text);
    }

    /// Whether the check passes, and what it printed.
    std::pair<bool, std::string> Check() const {
        // The quotes keep a path with spaces in one piece, and 2>&1 adds the standard error to
        // what is read here.
        FILE* run = popen(("'" + (m_Root / "scripts/check-layers").string() + "' 2>&1").c_str(), "r");
        std::string output;
        std::array<char, 256> buffer{};
        while (fgets(buffer.data(), buffer.size(), run))
            output += buffer.data();
        // pclose gives a wait status, not the exit code: an exit with 1 arrives as 256. A script
        // ended by a signal counts as not passing.
        const int status = pclose(run);
        return {WIFEXITED(status) && WEXITSTATUS(status) == 0, output};
    }

private:
    // Private, so the test bodies cannot reach it; the one that removes files spells this path out
    // again, and both must stay alike.
    fs::path m_Root = Directories::Temporary() / "tree";
};

TEST_F(CheckLayers, PassesATreeWhoseIncludesPointDown) {
    Write("framework/Uses.cpp", "#include \"engine/Plain.h\"\n");
    Write("text/Uses.cpp", "#include \"framework/Plain.h\"\n#include \"text/Plain.h\"\n");
    Write("net/Uses.cpp", "#include \"text/Plain.h\"\n#include \"data/Plain.h\"\n#include \"assets/Plain.h\"\n");
    Write("platform/Uses.cpp", "#include \"net/Plain.h\"\n");
    Write("app/Uses.cpp", "#include \"net/Plain.h\"\n#include \"outgame/Plain.h\"\n");
    const auto [passes, output] = Check();
    EXPECT_TRUE(passes) << output;
    // A passing check must also be silent.
    EXPECT_EQ(output, "");
}

TEST_F(CheckLayers, RefusesAServiceThatIncludesWhatStandsAboveIt) {
    for (const std::string service : {"data", "net", "assets", "platform"}) {
        for (const std::string above : {"app", "presentation", "actors", "combat", "ingame", "episode", "outgame"}) {
            SCOPED_TRACE(service + " includes " + above);
            Write(service + "/Breach.cpp", "#include \"" + above + "/Plain.h\"\n");
            const auto [passes, output] = Check();
            EXPECT_FALSE(passes);
            EXPECT_NE(output.find("The services include nothing above them:\nsrc/" + service + "/Breach.cpp:1:"),
                      std::string::npos)
                << output;
            // A breach left in data would still be there when net is tried, and could take the
            // place right after the heading where the net file is expected.
            fs::remove(Directories::Temporary() / "tree/src" / service / "Breach.cpp");
        }
    }
}

TEST_F(CheckLayers, RefusesTextsThatIncludeTheServices) {
    for (const std::string service : {"data", "net", "assets", "platform", "app"}) {
        SCOPED_TRACE(service);
        // Each round overwrites the same file, so only one breach exists at a time and nothing
        // needs removing.
        Write("text/Breach.cpp", "#include \"" + service + "/Plain.h\"\n");
        const auto [passes, output] = Check();
        EXPECT_FALSE(passes);
        EXPECT_NE(output.find("Texts include only the engine and the framework:\nsrc/text/Breach.cpp:1:"),
                  std::string::npos)
            << output;
    }
}

} // namespace
