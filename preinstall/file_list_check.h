// Where the installation files come from, and the check that the required ones are there.
#pragma once

#include "common/text.h"
#include "preinstall/pre_installer.h"

namespace zw {

// The current directory as MS-DOS reports it; a root gives only its drive ("A:"), so that a
// source path is always directory + "\" + name.
void SourceDirectory(Machine& pc, Text& out);

// Sets each required file (and LESEN.EXE) to archive only; one that cannot be set counts as
// missing. The check passes with none missing or when started from C:\SYSTEME itself;
// otherwise the missing-file screen ends the program.
void CheckFileList(PreInstaller& p, TextView sourceDirectory);

// directory + "\" + name.
void SourcePath(TextView directory, TextView name, Text& out);

}  // namespace zw
