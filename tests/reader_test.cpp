// LESEN on the simulated PC: the file named on its command line in the viewer's frame, the
// keys that scroll it, the ends without a file, and the delivered VORWORT.TXT.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/sim/pc.h"
#include "platform/sim/run.h"
#include "reader/lesen.h"
#include "tests/screen_probe.h"

namespace {

std::string Numbered(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n) text += "Zeile " + std::to_string(n) + "\r\n";
    return text;
}

sim::Outcome RunLesen(sim::Pc& pc, const std::string& cwd, const std::string& tail,
                      std::vector<uint8_t> keys) {
    sim::RunOptions options;
    options.cwd = cwd;
    options.tail = tail;
    options.keys = std::move(keys);
    return sim::RunProgram(pc, &zw::RunLesen, options);
}

std::string Trimmed(std::string s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

TEST(Reader, ShowsTheNamedFileAndItsKeysScroll) {
    struct Case {
        const char* what;
        std::vector<uint8_t> keys;
        const char* status;
        const char* top;
    };
    const Case cases[] = {
        {"opened at the top", {}, "  12 - 40", "Zeile 1"},
        {"Down", {0, 80}, "  13 - 40", "Zeile 2"},
        {"PgDn", {0, 81}, "  24 - 40", "Zeile 13"},
        {"End, then Up", {0, 79, 0, 72}, "  39 - 40", "Zeile 28"},
        {"End, then Home", {0, 79, 0, 71}, "  12 - 40", "Zeile 1"},
        {"PgDn, PgUp", {0, 81, 0, 73}, "  12 - 40", "Zeile 1"},
        {"a plain P moves nothing", {'P'}, "  12 - 40", "Zeile 1"},
    };
    for (const Case& c : cases) {
        sim::Pc pc;
        pc.HostWriteFile("C:\\TEXTE\\LIESMICH.TXT", Numbered(40));
        // No ESC at the end: the run stops at the next key wait with the view on the screen.
        EXPECT_EQ(RunLesen(pc, "C:\\TEXTE", " liesmich.txt", c.keys).kind,
                  sim::Outcome::Kind::KeysRanOut) << c.what;
        EXPECT_EQ(Trimmed(probe::Text(pc, 68, 22, 12)), c.status) << c.what;
        EXPECT_EQ(Trimmed(probe::Text(pc, 3, 8, 20)), c.top) << c.what;
        EXPECT_TRUE(probe::StartsWith(pc, 25, 7, ">Lesen der Datei: liesmich.txt<")) << probe::Row(pc, 7);
    }
}

TEST(Reader, EscEndsWithTheScreenClearForThePrompt) {
    sim::Pc pc;
    pc.HostWriteFile("A:\\VORWORT.TXT", Numbered(3));
    pc.settings().diskette = sim::Diskette::Present;
    const sim::Outcome out = RunLesen(pc, "C:\\", " A:\\VORWORT.TXT", {27});
    EXPECT_EQ(out.kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(out.status, 0);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(probe::Row(pc, row), "") << row;
    EXPECT_EQ(probe::Attr(pc, 1, 1), 0x07);
    EXPECT_EQ(pc.CursorShape(), zw::kCursorShown);
    EXPECT_EQ(pc.CallCount(sim::Service::AllocateMemory), pc.CallCount(sim::Service::FreeMemory));
}

TEST(Reader, WithoutAFileItSaysSoAndEnds) {
    struct Case {
        const char* what;
        const char* tail;
        const char* message;
        uint8_t status;
    };
    const Case cases[] = {
        {"a name in the current directory", " FEHLT.TXT",
         " Die Datei FEHLT.TXT wurde im Verzeichnis C:\\SYSTEME nicht gefunden..", 2},
        {"a path", " A:\\VORWORT.TXT", " Die Datei A:\\VORWORT.TXT wurde nicht gefunden..", 2},
        {"a directory is no file", " ..\\SYSTEME", " Die Datei ..\\SYSTEME wurde nicht gefunden..", 2},
        {"no name", "", "", 1},
        {"only blanks", "   ", "", 1},
    };
    for (const Case& c : cases) {
        sim::Pc pc;
        pc.HostMkdir("C:\\SYSTEME");
        EXPECT_EQ(RunLesen(pc, "C:\\SYSTEME", c.tail, {}).kind, sim::Outcome::Kind::KeysRanOut)
            << c.what;
        if (c.status == 2) {
            EXPECT_TRUE(probe::StartsWith(pc, 3, 12, c.message)) << c.what << ": " << probe::Row(pc, 12);
            EXPECT_TRUE(probe::StartsWith(pc, 2, 22, " ESC = Abbruch.")) << c.what;
        } else {
            EXPECT_TRUE(probe::StartsWith(pc, 15, 8, ">>> BITTE GEBEN SIE DEN NAMEN EINER TEXTDATEI AN. <<<"))
                << c.what << ": " << probe::Row(pc, 8);
            EXPECT_TRUE(probe::StartsWith(pc, 4, 20, " ESC = Abbruch ")) << probe::Row(pc, 20);
        }
        const sim::Outcome out = RunLesen(pc, "C:\\SYSTEME", c.tail, {27});
        EXPECT_EQ(out.kind, sim::Outcome::Kind::Exited) << c.what;
        EXPECT_EQ(out.status, c.status) << c.what;
    }
}

TEST(Reader, TheDeliveredForeword) {
    std::ifstream in(std::string(ZW_SOURCE_DIR) + "/data/VORWORT.TXT", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    ASSERT_GE(text.size(), 2u);
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    size_t lines = 0;
    for (size_t at = 0; at < text.size(); ++lines) {
        const size_t end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        const std::string line = text.substr(at, end - at);
        EXPECT_LE(line.size(), 76u) << "line " << lines + 1;  // one row of the text area each
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "line " << lines + 1;
        at = end + 2;
    }
    EXPECT_LE(lines, 200u);
    // CP437: the umlauts as its bytes (ä 84h), no UTF-8 lead bytes of them (C3h).
    EXPECT_NE(text.find('\x84'), std::string::npos);
    EXPECT_EQ(text.find('\xC3'), std::string::npos);
    for (const char* needed : {"C:\\SYSTEME", "Notstartdiskette", "leere Diskette", "120 MB",
                               "ANLAUFEN", "INSTALL"})
        EXPECT_NE(text.find(needed), std::string::npos) << needed;
}

}  // namespace
