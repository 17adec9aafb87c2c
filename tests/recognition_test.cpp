// Recognising the system from the text of the partition boot sector.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "common/disk/system_recognition.h"
#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"

namespace {

using namespace zw;

SectorBuffer SectorWith(const std::string& text, size_t at) {
    SectorBuffer s;
    s.Zero();
    for (size_t i = 0; i < text.size() && at + i < kSectorSize; ++i)
        s.bytes[at + i] = static_cast<uint8_t>(text[i]);
    return s;
}

struct Case {
    const char* what;
    std::string text;
    size_t at;
    uint8_t code;
};

TEST(Recognition, SignaturesInTheCollectedText) {
    const Case cases[] = {
        {"all zero", "", 20, kSystemUnknown},
        {"MS-DOS loader as directory-style name", "IO      SYSMSDOS   SYS", 40, kSystemMsDos},
        {"Windows 95 before MS-DOS names", "WINBOOT SYSIO      SYS", 40, kSystemWindows95},
        {"WINBO decides even after IOSYS", "IO      SYS WINBOOT SYS", 40, kSystemWindows95},
        {"DR-DOS", "DRBIOS  SYS", 40, kSystemDrDos},
        {"PC-DOS beats IOSYS", "IO      SYSIBMBIO  COM", 40, kSystemPcDos},
        {"OS/2", "OS2LDR", 40, kSystemOs2},
        {"split by bytes outside the letter set", "I.O\x01S-Y:S", 100, kSystemMsDos},
        {"lower case never matches", "io      sys", 40, kSystemUnknown},
        {"mixed case never matches", "Io      SYS", 40, kSystemUnknown},
        {"bytes 0 to 19 are never looked at", "IO      SYS", 3, kSystemUnknown},
        {"a signature that starts at byte 20 counts", "IOSYS", 20, kSystemMsDos},
        {"a signature cut at byte 19", "IOSYS", 18, kSystemUnknown},
        {"letters up to the last byte", "IOSYS", 507, kSystemMsDos},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecogniseSectorText(SectorWith(c.text, c.at)), c.code) << c.what;
}

TEST(Recognition, OnlyTheFirst255LettersAreKept) {
    // 254 letters of the set, then IOSYS: only "I" of it fits into the collected text.
    const std::string filler(254, 'M');
    EXPECT_EQ(RecogniseSectorText(SectorWith(filler + "IOSYS", 20)), kSystemUnknown);
    // 250 letters, then IOSYS ends exactly at character 255.
    EXPECT_EQ(RecogniseSectorText(SectorWith(std::string(250, 'M') + "IOSYS", 20)), kSystemMsDos);
    // Bytes outside the set do not use up the 255.
    EXPECT_EQ(RecogniseSectorText(SectorWith(std::string(300, 'a') + "IOSYS", 20)), kSystemMsDos);
}

}  // namespace

namespace {

using namespace zw;

TEST(Recognition, EachProgramHasItsTextsOfFixedWidth) {
    const struct {
        const SystemTexts& texts;
        uint8_t width;
        const char* unknown;
    } variants[] = {
        {kSwitcherSystemTexts, 21, " Wurde nicht erkannt."},
        {kInstallerSystemTexts, 11, " Bootsec ??"},
        {kRepairSystemTexts, 11, " Fehler ???"},
    };
    for (const auto& v : variants) {
        EXPECT_EQ(std::string(v.texts.byCode[0].data(), v.texts.byCode[0].size()), v.unknown);
        for (const TextView& text : v.texts.byCode) EXPECT_EQ(text.size(), v.width);
    }
}

TEST(Recognition, ReadsTheSectorAndTheVersion) {
    struct Case {
        std::array<uint8_t, 512> sector;
        uint8_t code;
        const char* text;
        const char* version;  // Windows 95's MS-DOS reports 7.0
    };
    const Case cases[] = {
        {sim::MsDosBootSector(), kSystemMsDos, " MS-DOS              ", "6.22"},
        {sim::Windows95BootSector(), kSystemWindows95, " WINDOWS 95          ", "7.0"},
        {{}, kSystemUnknown, " Wurde nicht erkannt.", "6.22"},
    };
    for (const Case& c : cases) {
        sim::Pc pc;
        pc.WriteBootSector(c.sector);
        SectorBuffer sector;
        sector.Zero();
        Text system, version;
        EXPECT_EQ(RecogniseSystem(pc, sector, kSwitcherSystemTexts, system, version), c.code);
        EXPECT_EQ(std::string(system.data(), system.size()), c.text);
        EXPECT_EQ(std::string(version.data(), version.size()), c.version);
        EXPECT_EQ(std::memcmp(sector.bytes, c.sector.data(), 512), 0) << "the sector just read";
    }
}

TEST(Recognition, FailedReadLeavesTheBufferAsItWas) {
    sim::Pc pc;
    pc.WriteBootSector(sim::MsDosBootSector());
    pc.FailCall(sim::Service::BiosDisk, 1, 0x80);
    SectorBuffer sector;
    for (uint16_t i = 0; i < kSectorSize; ++i) sector.bytes[i] = static_cast<uint8_t>(i * 7 + 1);
    const SectorBuffer prefilled = sector;
    Text system, version;
    EXPECT_EQ(RecogniseSystem(pc, sector, kSwitcherSystemTexts, system, version), kSystemUnknown);
    EXPECT_EQ(std::memcmp(sector.bytes, prefilled.bytes, kSectorSize), 0);
}

}  // namespace
