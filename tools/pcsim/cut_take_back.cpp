// Judge, take back, keep: the drives after a QEMU machine that a power cut stopped.
#include "tools/pcsim/cut_take_back.h"

#include <exception>

#include "tools/pcsim/cut_disks.h"
#include "tools/pcsim/image_damage.h"

namespace pcsim::qemu {

void TakeBackJudged(const std::vector<JudgedDrive>& drives, const std::filesystem::path& scratch,
                    const std::filesystem::path& pcFolder, std::vector<std::string>& events) {
    const std::string disk = pcFolder.empty() ? "" : "; the PC folder keeps the disk as it is";
    for (const JudgedDrive& drive : drives) {
        const std::string name = std::string{drive.letter} + ":";
        std::vector<std::string> findings = ImageDamage(*drive.image, scratch);
        for (const std::string& finding : findings) events.push_back("damage: " + name + " " + finding);
        bool readable = true;
        try {
            drive.takeBack();
        } catch (const std::exception& e) {
            readable = false;
            findings.push_back(std::string("mtools: ") + e.what());
            events.push_back("damage: " + name + " cannot be read as files (" + e.what() +
                             "); the PC keeps the files it had before" + disk);
        }
        if (pcFolder.empty() || (readable && findings.empty())) continue;
        if (readable) events.push_back("damage: " + name + " its files are what mtools reads of it" + disk);
        StageCutDisk(pcFolder, drive.letter, drive.image->file, readable, findings);
    }
}

}  // namespace pcsim::qemu
