// Which system the partition boot sector belongs to, found from the loader name in its text.
#include "common/disk/system_recognition.h"

namespace zw {

const SystemTexts kSwitcherSystemTexts = {{
    " Wurde nicht erkannt."_t,
    " WINDOWS 95          "_t,
    " DOKTOR-DOS          "_t,
    " PC-DOS oder DR-DOS  "_t,
    " OS2                 "_t,
    " MS-DOS              "_t,
}};

const SystemTexts kInstallerSystemTexts = {{
    " Bootsec ??"_t,
    " WINDOWS 95"_t,
    " DOKTOR-DOS"_t,
    " PC/DR-DOS "_t,
    " OS2       "_t,
    " MS-DOS    "_t,
}};

const SystemTexts kRepairSystemTexts = {{
    " Fehler ???"_t,
    " WINDOWS 95"_t,
    " DOKTOR-DOS"_t,
    " PC/DR-DOS "_t,
    " OS2       "_t,
    " MS-DOS    "_t,
}};

namespace {

// The only characters the recognition keeps.
bool InLetterSet(uint8_t c) {
    switch (c) {
        case '2': case 'B': case 'D': case 'I': case 'L': case 'M': case 'N':
        case 'O': case 'R': case 'S': case 'T': case 'W': case 'Y':
            return true;
        default:
            return false;
    }
}

// Searched in this order; the first found decides.
struct Signature {
    TextView text;
    SystemCode code;
};
const Signature kSignatures[] = {
    {"WINBO"_t, kSystemWindows95}, {"DRBIO"_t, kSystemDrDos}, {"IBMBI"_t, kSystemPcDos},
    {"OS2LD"_t, kSystemOs2},       {"IOSYS"_t, kSystemMsDos},
};

constexpr uint16_t kFirstExaminedByte = 20;  // jump, OEM name and the start of the BPB skipped

}  // namespace

void DosVersionText(Machine& pc, Text& out) {
    const uint16_t version = pc.GetVersion();
    out.Clear();
    out.AppendDecimal(version & 0xFF);
    out.AppendTruncating('.');
    out.AppendDecimal(version >> 8);
}

SystemCode RecogniseSectorText(const SectorBuffer& sector) {
    Text collected;
    for (uint16_t p = kFirstExaminedByte; p < kSectorSize; ++p)
        if (InLetterSet(sector.bytes[p])) collected.AppendTruncating(static_cast<char>(sector.bytes[p]));
    for (const Signature& signature : kSignatures)
        if (Find(collected, signature.text) >= 0) return signature.code;
    return kSystemUnknown;
}

SystemCode RecogniseSystem(Machine& pc, SectorBuffer& sector, const SystemTexts& texts,
                           Text& systemText, Text& versionText) {
    DosVersionText(pc, versionText);
    systemText.Clear();
    ReadBootSector(pc, sector);
    const SystemCode code = RecogniseSectorText(sector);
    systemText.Assign(texts.byCode[code]);
    return code;
}

}  // namespace zw
