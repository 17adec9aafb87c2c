// The fuzz targets' kept corpus, replayed: every input is one its target takes (no name or key
// it rejects), and runs to its end without a sanitizer report or an exception let out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/fuzz/targets/targets.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

TEST(FuzzCorpus, EveryTargetTakesAndRunsItsCorpus) {
    for (const fuzz::Target& target : fuzz::Targets()) {
        const fs::path corpus = fs::path(ZW_SOURCE_DIR) / "tests/fuzz/corpus" / target.name;
        ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
        for (const auto& entry : fs::directory_iterator(corpus))
            EXPECT_EQ(target.run(Bytes(entry.path())), 0) << entry.path();
    }
}

}  // namespace
