// pcsim play's terminal side: the escape sequences of keys turned into DOS key codes, and the
// text screen drawn with ANSI sequences.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/pcsim/ansi_screen.h"
#include "tools/pcsim/terminal_keys.h"

namespace pcsim {
namespace {

// Bytes arrive in chunks: within one they come at once, between two a reader that waits
// with a timeout sees it run out. After the last chunk the input is closed.
class ChunkReader {
public:
    explicit ChunkReader(std::vector<std::string> chunks) : chunks_(std::move(chunks)) {}
    int Read(int timeoutMs) {
        while (chunk_ < chunks_.size() && at_ == chunks_[chunk_].size()) {
            if (chunk_ + 1 == chunks_.size()) return kEndOfInput;
            ++chunk_;
            at_ = 0;
            if (timeoutMs >= 0) return kNoByte;
        }
        if (chunk_ == chunks_.size()) return kEndOfInput;
        return static_cast<unsigned char>(chunks_[chunk_][at_++]);
    }

private:
    std::vector<std::string> chunks_;
    size_t chunk_ = 0, at_ = 0;
};

std::string Describe(const TerminalKey& key) {
    switch (key.kind) {
        case TerminalKey::Kind::None: return "none";
        case TerminalKey::Kind::Quit: return "quit";
        case TerminalKey::Kind::DisketteSwap: return "diskette";
        case TerminalKey::Kind::End: return "end";
        case TerminalKey::Kind::Codes: break;
    }
    std::string text = "[";
    for (uint8_t code : key.codes) {
        char hex[4];
        std::snprintf(hex, sizeof hex, text.size() > 1 ? " %02X" : "%02X", code);
        text += hex;
    }
    return text + "]";
}

// Every key of the input, read as play reads them, until the input ends or Ctrl-C; Ctrl-E, the
// diskette hotkey, goes on as play does.
std::string ReadAll(std::vector<std::string> chunks, int firstTimeoutMs = -1) {
    ChunkReader reader(std::move(chunks));
    const ByteReader read = [&reader](int timeoutMs) { return reader.Read(timeoutMs); };
    std::string keys;
    for (;;) {
        const TerminalKey key = ReadTerminalKey(read, firstTimeoutMs);
        keys += (keys.empty() ? "" : " ") + Describe(key);
        if (key.kind != TerminalKey::Kind::Codes && key.kind != TerminalKey::Kind::DisketteSwap)
            return keys;
    }
}

TEST(TerminalKeys, SequencesBecomeDosKeyCodes) {
    struct Case {
        std::vector<std::string> chunks;
        std::string keys;
    } cases[] = {
        {{"jN;"}, "[6A] [4E] [3B] end"},
        {{"\r\n\x7f\t"}, "[0D] [0D] [08] [09] end"},
        // ESC alone only when nothing follows in time; otherwise the start of a sequence.
        {{"\x1b", "x"}, "[1B] [78] end"},
        // Alt with a letter or digit arrives as ESC and the key: 0 and the scan code, as on a PC.
        {{"\x1bx\x1b" "D\x1b" "1\x1b-"}, "[00 2D] [00 20] [00 78] [1B 2D] end"},
        {{"\x1b[A\x1b[B\x1b[C\x1b[D"}, "[00 48] [00 50] [00 4D] [00 4B] end"},
        {{"\x1bOA\x1bOD\x1b[1;5C"}, "[00 48] [00 4B] [00 4D] end"},
        {{"\x1b[H\x1b[F\x1bOH\x1b[1~\x1b[4~\x1b[7~\x1b[8~"},
         "[00 47] [00 4F] [00 47] [00 47] [00 4F] [00 47] [00 4F] end"},
        {{"\x1b[5~\x1b[6~\x1b[2~\x1b[3~"}, "[00 49] [00 51] [00 52] [00 53] end"},
        {{"\x1bOP\x1bOS\x1b[11~\x1b[15~\x1b[17~\x1b[21~"},
         "[00 3B] [00 3E] [00 3B] [00 3F] [00 40] [00 44] end"},
        {{"\x1b[[A\x1b[[E"}, "[00 3B] [00 3F] end"},
        // F11/F12 have no int 21h/07h code; the next key is not swallowed.
        {{"\x1b[24~q"}, "[] [71] end"},
        // A number past int's range is some unknown key, not an overflow.
        {{"\x1b[99999999999999999999~\x1b[3000000000A\x1b[3~"}, "[] [00 48] [00 53] end"},
        {{"\xc3\xa4\xe2\x94\x80\xc3\x9f"}, "[84] [C4] [E1] end"},
        {{"\xe2\x82\xac"}, "[] end"},  // the euro sign is not in CP437
        {{"a\x03" "b"}, "[61] quit"},
        {{"\x05" "a"}, "diskette [61] end"},
        {{""}, "end"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadAll(c.chunks), c.keys) << c.keys;
}

TEST(TerminalKeys, PollingWithoutAKeyWaitingGivesNone) {
    EXPECT_EQ(ReadAll({"", "a"}, 0), "none");
}

ScreenState ScreenWith(std::vector<std::pair<int, uint16_t>> cells) {
    ScreenState screen;
    screen.cells.fill(0x0720);
    for (auto [at, cell] : cells) screen.cells[at] = cell;
    return screen;
}

TEST(AnsiScreen, CellsInVgaColoursAndCp437Glyphs) {
    ScreenState screen = ScreenWith({{0, 0x1F41}, {1, 0x1FC4}, {2, 0x9E00}, {80, 0x0684}});
    const std::string drawn = DrawScreen(screen);
    // White on blue, "A─", then yellow on blue blinking with NUL as a blank.
    EXPECT_NE(drawn.find("\x1b[1;1H\x1b[0;38;2;255;255;255;48;2;0;0;170mA\xe2\x94\x80"
                         "\x1b[0;38;2;255;255;85;48;2;0;0;170;5m "),
              std::string::npos);
    // Brown is VGA's dark yellow, not the terminal's yellow; row 2 starts on its own.
    EXPECT_NE(drawn.find("\x1b[2;1H\x1b[0;38;2;170;85;0;48;2;0;0;0m\xc3\xa4"), std::string::npos);
}

TEST(AnsiScreen, CursorShownAtItsPlaceUnlessHidden) {
    ScreenState screen = ScreenWith({});
    screen.cursorColumn = 5;
    screen.cursorRow = 3;
    EXPECT_TRUE(DrawScreen(screen).ends_with("\x1b[0m\x1b[4;6H\x1b[?25h"));
    screen.cursorShape = 0x2000;
    EXPECT_TRUE(DrawScreen(screen).ends_with("\x1b[0m"));
    screen.cursorShape = 0x0607;
    screen.cursorRow = 25;
    EXPECT_TRUE(DrawScreen(screen).ends_with("\x1b[0m"));
}

TEST(AnsiScreen, GlyphsOfCp437) {
    const std::pair<uint8_t, std::string> cases[] = {
        {0x00, " "}, {0x01, "\u263A"}, {0x1F, "\u25BC"}, {'A', "A"},
        {0x7F, "\u2302"}, {0x84, "\u00E4"}, {0xC4, "\u2500"}, {0xFF, "\u00A0"},
    };
    for (const auto& [byte, glyph] : cases) EXPECT_EQ(CellGlyph(byte), glyph) << int(byte);
}

// play in a terminal (a pseudo-terminal here) puts it in raw mode; ended by SIGABRT, as a
// failed check or uncaught exception ends it, or by SIGTERM, it gives the terminal back.
TEST(TerminalRestore, PlayGivesTheTerminalBackWhenAborted) {
    const std::string pc =
        ::testing::TempDir() + "pcsim_terminal_test." + std::to_string(::getpid());
    ASSERT_EQ(std::system(("'" PCSIM_PATH "' new '" + pc + "' >/dev/null").c_str()), 0);
    for (int signal : {SIGABRT, SIGTERM}) {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(::grantpt(master), 0);
        ASSERT_EQ(::unlockpt(master), 0);
        const std::string slave = ::ptsname(master);
        termios cooked{};
        ASSERT_EQ(::tcgetattr(master, &cooked), 0);
        ASSERT_TRUE(cooked.c_lflag & ICANON);
        const pid_t child = ::fork();
        if (child == 0) {
            ::setsid();
            const int fd = ::open(slave.c_str(), O_RDWR);
            ::dup2(fd, 0), ::dup2(fd, 1), ::dup2(fd, 2);
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::execl(PCSIM_PATH, "pcsim", "play", pc.c_str(), "--", "ZWEIWELT", "ZWEIWELT",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Wait until the screen is drawn: by then the terminal is raw.
        std::string shown;
        char buffer[4096];
        for (int i = 0; i < 200 && shown.find("ESC") == std::string::npos; ++i) {
            pollfd fd{master, POLLIN, 0};
            if (::poll(&fd, 1, 100) > 0) {
                const ssize_t n = ::read(master, buffer, sizeof buffer);
                if (n > 0) shown.append(buffer, static_cast<size_t>(n));
            }
        }
        termios raw{};
        ASSERT_EQ(::tcgetattr(master, &raw), 0);
        EXPECT_FALSE(raw.c_lflag & ICANON) << signal;
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        termios back{};
        ASSERT_EQ(::tcgetattr(master, &back), 0);
        EXPECT_TRUE(back.c_lflag & ICANON) << signal;
        EXPECT_TRUE(back.c_lflag & ECHO) << signal;
        ::close(master);
    }
    std::filesystem::remove_all(pc);
}

}  // namespace
}  // namespace pcsim
