// The help viewer on the simulated PC: the movement keys and the status as a table, the
// opening line, the 200-line cap, the missing file; and the delivered RATGEBER.TXT itself.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "common/help_viewer.h"
#include "common/screen/console.h"
#include "platform/sim/pc.h"
#include "platform/sim/run.h"
#include "tests/screen_probe.h"

namespace {

sim::RunOptions Options(std::vector<uint8_t> keys) {
    sim::RunOptions options;
    options.cwd = "C:\\SYSTEME";
    options.keys = std::move(keys);
    return options;
}

std::string Numbered(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n) text += "Zeile " + std::to_string(n) + "\r\n";
    return text;
}

// Runs the viewer on a text of count lines; returns the status and the top text row.
struct View {
    std::string status, top;
};
View RunViewer(int count, uint8_t firstLine, const std::vector<uint8_t>& keys) {
    sim::Pc pc;
    pc.HostWriteFile("C:\\SYSTEME\\RATGEBER.TXT", Numbered(count));
    std::vector<uint8_t> script = keys;
    script.push_back(27);
    const sim::Outcome out = sim::RunProgram(pc, [&](zw::Machine& m) {
        zw::Console con(m);
        zw::ShowHelpText(m, con, firstLine);
        m.Exit(0);
    }, Options(script));
    EXPECT_EQ(out.kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(pc.CallCount(sim::Service::AllocateMemory), pc.CallCount(sim::Service::FreeMemory));
    std::string top = probe::Text(pc, 3, 8, 10);
    return {probe::Text(pc, 68, 22, 10), top.substr(0, top.find_last_not_of(' ') + 1)};
}

constexpr uint8_t kDown[] = {0, 80}, kUp[] = {0, 72}, kPgDn[] = {0, 81}, kPgUp[] = {0, 73},
                  kHome[] = {0, 71}, kEnd[] = {0, 79};

std::vector<uint8_t> Keys(std::initializer_list<const uint8_t*> keys) {
    std::vector<uint8_t> codes;
    for (const uint8_t* k : keys) codes.insert(codes.end(), k, k + 2);
    return codes;
}

TEST(HelpViewer, KeysMoveTheViewAndTheStatusFollows) {
    struct Case {
        const char* what;
        int count;
        uint8_t first;
        std::vector<uint8_t> keys;
        const char* status;
        const char* top;
    };
    const Case cases[] = {
        {"opened at the top", 30, 0, {}, "  12 - 30", "Zeile 1"},
        {"Down", 30, 0, Keys({kDown}), "  13 - 30", "Zeile 2"},
        {"Down then Up", 30, 0, Keys({kDown, kUp}), "  12 - 30", "Zeile 1"},
        {"Up at the top does nothing", 30, 0, Keys({kUp}), "  12 - 30", "Zeile 1"},
        {"PgDn from the top", 30, 0, Keys({kPgDn}), "  24 - 30", "Zeile 13"},
        {"PgDn twice jumps to the end", 30, 0, Keys({kPgDn, kPgDn}), "  30 - 30", "Zeile 19"},
        {"End", 30, 0, Keys({kEnd}), "  30 - 30", "Zeile 19"},
        {"Down at the end does nothing", 30, 0, Keys({kEnd, kDown}), "  30 - 30", "Zeile 19"},
        {"PgUp near the top goes home", 30, 0, Keys({kPgDn, kPgUp}), "  12 - 30", "Zeile 1"},
        {"PgUp by twelve", 150, 0, Keys({kPgDn, kPgDn, kPgUp}), "  24 - 150", "Zeile 13"},
        {"Home", 150, 0, Keys({kEnd, kHome}), "  12 - 150", "Zeile 1"},
        {"opened at 48 of 150", 150, 48, {}, "  59 - 150", "Zeile 48"},
        {"opened at 48 of 40", 40, 48, {}, "  40 - 40", "Zeile 29"},
        {"short text: keys do nothing", 8, 0, Keys({kDown, kPgDn, kEnd, kUp}), "   8 - 8", "Zeile 1"},
        {"plain P and H move nothing", 30, 0, {'P', 'H', 'Q'}, "  12 - 30", "Zeile 1"},
        {"empty file", 0, 5, Keys({kDown, kEnd}), "   0 - 0", ""},
        {"cut at 200 lines", 250, 0, Keys({kEnd}), " 200 - 200", "Zeile 189"},
    };
    for (const Case& c : cases) {
        const View v = RunViewer(c.count, c.first, c.keys);
        EXPECT_EQ(v.status.substr(0, v.status.find_last_not_of(' ') + 1), c.status) << c.what;
        EXPECT_EQ(v.top, c.top) << c.what;
    }
}

TEST(HelpViewer, LayoutAndMissingFile) {
    sim::Pc pc;
    pc.HostMkdir("C:\\SYSTEME");
    const sim::Outcome out = sim::RunProgram(pc, [&](zw::Machine& m) {
        zw::Console con(m);
        zw::ShowHelpText(m, con, 1);
        m.Exit(0);
    }, Options({0, 80, 27}));
    EXPECT_EQ(out.kind, sim::Outcome::Kind::Exited);
    EXPECT_TRUE(probe::StartsWith(pc, 25, 7, ">Lesen der Datei: RATGEBER.TXT<"));
    EXPECT_EQ(probe::Row(pc, 9), " │                            ACHTUNG FEHLER !                                │");
    EXPECT_TRUE(probe::StartsWith(pc, 3, 12,
        " Die Datei RATGEBER.TXT wurde im Verzeichnis C:\\SYSTEME nicht gefunden.."));
    EXPECT_TRUE(probe::StartsWith(pc, 2, 22, " ESC = Abbruch.     "));
    EXPECT_EQ(probe::Attr(pc, 2, 22), 0x4F);
    EXPECT_EQ(probe::Attr(pc, 3, 12), 0x70);
    EXPECT_EQ(probe::Attr(pc, 2, 7), 0x7E);  // the box's corner, yellow on light grey
}

TEST(HelpViewer, KeyLineAndTheDeliveredText) {
    std::ifstream in(std::string(ZW_SOURCE_DIR) + "/data/RATGEBER.TXT", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    sim::Pc pc;
    pc.HostWriteFile("C:\\SYSTEME\\RATGEBER.TXT", bytes.str());
    (void)sim::RunProgram(pc, [&](zw::Machine& m) {
        zw::Console con(m);
        zw::ShowHelpText(m, con, 106);
        m.Exit(0);
    }, Options({27}));
    EXPECT_EQ(probe::Text(pc, 2, 22, 66),
              " ESC = Abbruch │ Pos1-Ende │ Bild\x18-Bild\x19 │ Pfeiltasten \x18-\x19 │ Zeile");
    EXPECT_EQ(probe::Text(pc, 68, 22, 10), " 117 - 119");  // the status takes the key line's last blank
    EXPECT_TRUE(probe::StartsWith(pc, 3, 8, "──────────── DIE NOTSTARTDISKETTE")) << probe::Row(pc, 8);

    // CP437 with CR LF, every line within the 76 columns, the sections where the programs open it.
    const std::string text = bytes.str();
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    EXPECT_LE(lines.size(), 200u);
    for (size_t n = 0; n < lines.size(); ++n) {
        EXPECT_LE(lines[n].size(), 76u) << "line " << n + 1;
        EXPECT_EQ(lines[n].find_first_of("\r\n"), std::string::npos) << "line " << n + 1;
    }
    for (int start : {19, 24, 48, 106}) EXPECT_EQ(lines[start - 1].substr(0, 3), "\xC4\xC4\xC4") << start;
    EXPECT_EQ(lines[0].substr(0, 3), "\xCD\xCD\xCD");
    EXPECT_FALSE(lines[24].empty());
}

}  // namespace
