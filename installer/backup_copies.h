// The backup stages' copies: one list of source and target after another, each shown in the
// progress frame with its running number.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "installer/installer.h"

namespace zw {

struct BackupCopy {
    TextView source, target;
    bool orReserveMarker;  // an optional boot file: when missing, target + "R" is written
};

// Adds 1 to number before each copy or reserve marker. A target not there afterwards adds
// one to in.state; an I/O error on the way ends the program with its MS-DOS error number.
void CopyInTurn(Installer& in, const BackupCopy* copies, uint8_t count, uint8_t& number);

template <uint8_t N>
void CopyInTurn(Installer& in, const BackupCopy (&copies)[N], uint8_t& number) {
    CopyInTurn(in, copies, N, number);
}

}  // namespace zw
