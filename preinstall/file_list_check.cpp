// The file list check: an attribute change that fails is what marks a file missing, so a
// write-protected medium reports every file (the quick test warns of that before).
#include "preinstall/file_list_check.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "preinstall/installation_files.h"
#include "preinstall/same_file.h"
#include "preinstall/staging_screens.h"

namespace zw {

void SourceDirectory(Machine& pc, Text& out) {
    CurrentDirectory(pc, out);
    if (out.size() == 3) out.length = 2;  // "A:\" -> "A:"
}

void SourcePath(TextView directory, TextView name, Text& out) {
    out.Assign(directory);
    out.AppendTruncating('\\');
    out.AppendTruncating(name);
}

// A file of no bytes is no text of the installation, and one smaller than an EXE header no
// program (the .DAT files are the programs): it counts as missing. A search that fails is no
// answer and passes.
bool OfPossibleSize(Machine& pc, TextView name, TextView path) {
    const uint32_t least = Find(name, ".DAT"_t) >= 0 ? kExeHeaderBytes : 1;
    uint32_t size = least;
    (void)FoundWithSize(pc, path, size);
    return size >= least;
}

void CheckFileList(PreInstaller& p, TextView sourceDirectory) {
    Text missing, path;
    for (TextView name : kRequiredFiles) {
        SourcePath(sourceDirectory, name, path);
        if (p.pc.SetAttributes(Asciiz(path), kAttrArchive).ok() && OfPossibleSize(p.pc, name, path)) continue;
        missing.AppendTruncating(' ');
        missing.AppendTruncating(name);
        missing.AppendTruncating(' ');
    }
    SourcePath(sourceDirectory, kReaderName, path);
    (void)p.pc.SetAttributes(Asciiz(path), kAttrArchive);
    if (missing.empty() || SameFile(sourceDirectory, kDirSystemeC)) return;
    ShowMissingFiles(p, sourceDirectory, missing);
}

}  // namespace zw
