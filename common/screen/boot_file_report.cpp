// The one screen line that belongs to saving the live boot sector.
#include "common/screen/boot_file_report.h"

namespace zw {

void TakeSaveResult(Console& con, BootFileResult result, uint8_t& error) {
    if (result == kBootFileSystemNotRecognised)
        con.WriteLine("Dieses Betriebssytem wurde nicht erkannt."_t);  // "Betriebssytem" as given
    else
        error = result;
}

}  // namespace zw
