// The viewer's text area is 76 by 13: twelve lines show, row 13 stays for the line feed that
// ends every line written, so a line written there scrolls the area up by one.
#include "common/help_viewer.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/help_lines.h"
#include "common/screen/cursor.h"
#include "common/screen/frames.h"
#include "common/screen/palette.h"
#include "common/types.h"

namespace zw {

namespace {

constexpr uint8_t kShown = 12;

enum ScanCode : uint8_t { kHome = 71, kUp = 72, kPgUp = 73, kEnd = 79, kDown = 80, kPgDn = 81 };

// White on red on the key line, row 22; the window is the whole screen afterwards.
void WriteOnKeyLine(Console& con, uint8_t column, TextView text) {
    SetFullScreenWindow(con);
    con.SetBackground(kRed);
    con.SetTextColor(kWhite);
    con.GotoXY(column, 22);
    con.Write(text);
}

// The title stands centred on the box's top edge; of a name too long for it, the end shows.
void WriteTitle(Console& con, TextView name) {
    constexpr uint8_t kRoom = 76 - 19;
    const uint8_t skip = name.size() > kRoom ? static_cast<uint8_t>(name.size() - kRoom) : 0;
    Text title;
    title.Assign(">Lesen der Datei: "_t);
    for (uint8_t i = skip; i < name.size(); ++i) title.AppendTruncating(name[i]);
    title.AppendTruncating('<');
    con.GotoXY(static_cast<uint8_t>((82 - title.size()) / 2), 7);
    con.Write(title);
}

void DrawLayout(Console& con, TextView name) {
    con.SetWindow(1, 6, 80, 23);
    con.SetBackground(kBlue);
    con.ClearWindow();
    con.SetWindow(2, 7, 79, 22);
    con.SetBackground(kRed);
    con.ClearWindow();
    WriteOnKeyLine(con, 2, " ESC = Abbruch │ Pos1-Ende │ Bild↑-Bild↓ │ Pfeiltasten ↑-↓ │ Zeile "_t);
    con.SetTextColor(kYellow);
    DrawFrame(con, 2, 7, 79, 21, kLightGrey);
    con.SetBackground(kLightGrey);
    WriteTitle(con, name);
    con.SetWindow(3, 8, 78, 20);
    con.SetTextColor(kBlack);
}

class Viewer {
public:
    Viewer(Console& con, HelpLines& lines) : con_(con), lines_(lines), count_(lines.count()) {}

    void Home() {
        con_.ClearWindow();
        bottom_ = count_ < kShown ? count_ : kShown;
        WriteLines(1, bottom_);
    }
    void Down() {
        if (bottom_ >= count_) return;
        ++bottom_;
        con_.GotoXY(1, 13);
        WriteLine(bottom_);
    }
    void Up() {
        if (bottom_ <= kShown) return;
        --bottom_;
        con_.GotoXY(1, 1);
        con_.InsertLine();
        WriteLine(static_cast<uint8_t>(bottom_ - 11));
    }
    void PageDown() {
        if (bottom_ + 13 < count_) {
            con_.ClearWindow();
            WriteLines(static_cast<uint8_t>(bottom_ + 1), static_cast<uint8_t>(bottom_ + kShown));
            bottom_ = static_cast<uint8_t>(bottom_ + kShown);
        } else if (bottom_ < count_) {
            End();
        }
    }
    void PageUp() {
        if (bottom_ > 24) {
            con_.ClearWindow();
            bottom_ = static_cast<uint8_t>(bottom_ - 24);
            WriteLines(static_cast<uint8_t>(bottom_ + 1), static_cast<uint8_t>(bottom_ + kShown));
            bottom_ = static_cast<uint8_t>(bottom_ + kShown);
        } else if (bottom_ > kShown) {
            Home();
        }
    }
    void End() {
        if (count_ <= kShown) return;
        con_.ClearWindow();
        WriteLines(static_cast<uint8_t>(count_ - kShown), count_);
        bottom_ = count_;
    }

    // At the end of the key line, white on red; the output window is the text area again
    // afterwards.
    void ShowStatus() {
        const Window area = con_.window();
        const uint8_t attribute = con_.attribute();
        Text status;
        status.AppendDecimal(bottom_, 4);
        status.AppendTruncating(" - "_t);
        status.AppendDecimal(count_);
        WriteOnKeyLine(con_, 68, status);
        con_.SetWindow(area.left, area.top, area.right, area.bottom);
        con_.SetAttribute(attribute);
    }

private:
    void WriteLine(uint8_t n) {
        Text line;
        lines_.Line(n, line);
        con_.WriteLine(line);
    }
    void WriteLines(uint8_t first, uint8_t last) {
        for (uint8_t n = first; n <= last; ++n) WriteLine(n);
    }

    Console& con_;
    HelpLines& lines_;
    uint8_t count_;
    uint8_t bottom_ = 0;
};

bool HasPath(TextView name) {
    for (uint8_t i = 0; i < name.size(); ++i)
        if (name[i] == '\\' || name[i] == ':') return true;
    return false;
}

// A name with a path says where it was looked for itself; a bare name is named with the
// current directory.
void ShowMissingFile(Console& con, TextView name, TextView directory) {
    con.WriteLine(""_t);
    con.WriteLine("                            ACHTUNG FEHLER !"_t);
    con.WriteLine(""_t);
    con.WriteLine(""_t);
    Text message;
    message.Assign(" Die Datei "_t);
    message.AppendTruncating(name);
    if (!HasPath(name)) {
        message.AppendTruncating(" wurde im Verzeichnis "_t);
        message.AppendTruncating(directory);
    } else {
        message.AppendTruncating(" wurde"_t);
    }
    message.AppendTruncating(" nicht gefunden.."_t);
    con.WriteLine(message);
    WriteOnKeyLine(con, 2, " ESC = Abbruch.                                                    "_t);
    while (con.ReadKey() != kKeyEsc) {
    }
}

}  // namespace

void ShowHelpText(Machine& pc, Console& con, uint8_t firstLine) {
    (void)ShowTextFile(pc, con, kHelpFileName, firstLine);
}

bool ShowTextFile(Machine& pc, Console& con, TextView name, uint8_t firstLine) {
    CursorOff(con);
    DrawLayout(con, name);
    Text directory;
    CurrentDirectory(pc, directory);
    HelpLines lines(pc);
    // A directory of that name is found by the search but cannot be opened: missing too.
    if (!Exists(pc, name) || !lines.Load(name)) {
        ShowMissingFile(con, name, directory);
        return false;
    }
    Viewer viewer(con, lines);
    viewer.Home();
    for (uint8_t i = 1; i < firstLine; ++i) viewer.Down();
    viewer.ShowStatus();
    for (;;) {
        const uint8_t key = con.ReadKey();
        if (key == kKeyEsc) return true;  // the table goes with lines
        if (key != 0) continue;
        switch (con.ReadKey()) {
        case kDown: viewer.Down(); break;
        case kUp: viewer.Up(); break;
        case kPgDn: viewer.PageDown(); break;
        case kPgUp: viewer.PageUp(); break;
        case kHome: viewer.Home(); break;
        case kEnd: viewer.End(); break;
        default: continue;
        }
        viewer.ShowStatus();
    }
}

}  // namespace zw
