// The release as a user downloads it: the ZIP unpacked holds exactly the medium's files with
// the same bytes, plus LIESMICH.TXT (CP437, CR LF, at most 80 columns); the medium image is the
// build's; each guide page has every picture it shows beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>

#include "tests/pcsim_command.h"
#include "tools/pcsim/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using pcsim_command::Quoted;
using pcsim_command::ReadFile;

const fs::path kRelease = ZW_RELEASE_DIR;

// Lists one folder without descending into it. The set makes comparisons independent of the order
// in which the file system returns the entries.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.insert(e.path().filename());
    return names;
}

TEST(Release, TheZipHoldsTheMediumsFilesAndTheReadme) {
    pcsim::TempFolder work("zwreleasetest");
    // The archive is unpacked into the current directory, hence the cd into the temporary folder
    // first.
    const std::string unpack = "cd " + Quoted(work.path().string()) + " && cmake -E tar xf " +
                               Quoted((kRelease / "zweiwelt.zip").string());
    ASSERT_EQ(std::system(unpack.c_str()), 0);
    std::set<std::string> expected = Names(ZW_MEDIUM_DIR);
    // Pinning the count keeps an incomplete medium folder from passing against an equally
    // incomplete ZIP.
    ASSERT_EQ(expected.size(), 8u);
    expected.insert("LIESMICH.TXT");
    EXPECT_EQ(Names(work.path()), expected);
    for (const std::string& name : Names(ZW_MEDIUM_DIR))
        EXPECT_EQ(ReadFile(work.path() / name), ReadFile(fs::path(ZW_MEDIUM_DIR) / name)) << name;
    EXPECT_EQ(ReadFile(kRelease / "medium.img"), ReadFile(ZW_MEDIUM_IMAGE));

    const std::string readme = ReadFile(work.path() / "LIESMICH.TXT");
    EXPECT_NE(readme.find("ANLAUFEN"), std::string::npos);
    EXPECT_NE(readme.find("ANLEITUNG.html"), std::string::npos);
    EXPECT_NE(readme.find("f\x81r"), std::string::npos);  // "für" in CP437
    size_t line = 0;
    // Each step skips the two bytes of CR LF. A last line without them ends at the end of the
    // text, and `at` then lies beyond it, which ends the loop.
    for (size_t at = 0, end; at < readme.size(); at = end + 2, ++line) {
        end = readme.find("\r\n", at);
        if (end == std::string::npos) end = readme.size();
        const std::string text = readme.substr(at, end - at);
        EXPECT_LE(text.size(), 80u) << "line " << line;
        // Lines are split only at the pair, so a CR or LF standing alone stays in the text and is
        // caught here.
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << "line " << line;
        // Unsigned, because a CP437 letter such as 0x81 would be negative as a signed char and
        // fail the lower bound.
        for (unsigned char c : text) EXPECT_TRUE(c >= 0x20 && c != 0x7F) << "line " << line;
    }
}

TEST(Release, EachGuidePageHasItsPictures) {
    for (const char* page : {"GUIDE.html", "ANLEITUNG.html"}) {
        const std::string html = ReadFile(kRelease / page);
        const std::regex image("<img[^>]* src=\"([^\"]+)\"");
        size_t pictures = 0;
        // The iterator refers to both the page text and the expression, so both are named objects
        // that outlive the loop. Group 1 is the src value, taken relative to the release folder.
        for (std::sregex_iterator it(html.begin(), html.end(), image), end; it != end; ++it, ++pictures)
            EXPECT_TRUE(fs::is_regular_file(kRelease / (*it)[1].str())) << page << ": " << (*it)[1];
        // Without a minimum, a page in which the expression matches nothing would pass with no
        // picture checked.
        EXPECT_GT(pictures, 20u) << page;
    }
}

}  // namespace
