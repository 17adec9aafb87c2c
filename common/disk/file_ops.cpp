// Existence tests, quiet attribute changes and the end-on-I/O-error transfers.
#include "common/disk/file_ops.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/scratch_guard.h"

namespace zw {

bool Exists(Machine& pc, TextView path) {
    Dta dta;
    return Found(pc, path, dta);
}

bool Found(Machine& pc, TextView path, Dta& entry) {
    return pc.FindFirst(Asciiz(path), kAnyEntry, entry).ok();
}

bool FindFile(Machine& pc, TextView path, Dta& entry) {
    return Found(pc, path, entry) && IsFileEntry(entry);
}

bool FoundWithSize(Machine& pc, TextView path, uint32_t& size) {
    Dta dta;
    if (!Found(pc, path, dta)) return false;
    size = dta.size;
    return true;
}

bool OpenForReadingOrEnd(Machine& pc, TextView path, uint16_t& handle) {
    const DosResult opened = pc.OpenFile(Asciiz(path), kOpenRead);
    if (MissingOnOpen(opened)) return false;
    if (!opened.ok()) EndWithIoError(pc, opened.error());
    handle = opened.ax;
    return true;
}

bool PresentOnOpen(Machine& pc, TextView path) {
    uint16_t handle = 0;
    if (!OpenForReadingOrEnd(pc, path, handle)) return false;
    CloseOrEnd(pc, handle);
    return true;
}

void SetAttributesQuietly(Machine& pc, TextView path, uint8_t attributes) {
    (void)pc.SetAttributes(Asciiz(path), attributes);
}

bool Delete(Machine& pc, TextView path) {
    const DosResult cleared = pc.SetAttributes(Asciiz(path), kAttrArchive);
    // Nothing under that name for the attribute change: nothing for the delete either, as
    // nothing runs between the two.
    if (!cleared.ok() && (cleared.error() == kErrFileNotFound || cleared.error() == kErrPathNotFound))
        return false;
    return pc.DeleteFile(Asciiz(path)).ok();
}

void DeleteAsItStands(Machine& pc, TextView path) { (void)pc.DeleteFile(Asciiz(path)); }

uint8_t ArchiveForReading(Machine& pc, TextView path) {
    uint8_t attributes = kAttrArchive;
    (void)QueryAttributes(pc, path, attributes);
    SetAttributesQuietly(pc, path, kAttrArchive);
    return attributes;
}

// A file that was archive only is left alone, so the common case costs no further call.
void GiveAttributesBack(Machine& pc, TextView path, uint8_t attributes) {
    if (attributes != kAttrArchive) SetAttributesQuietly(pc, path, attributes);
}

void RenameWithRetry(Machine& pc, TextView source, TextView target) {
    constexpr uint8_t kAttempts = 5;
    const Asciiz from(source), to(target);
    for (uint8_t attempt = 0; attempt < kAttempts; ++attempt) {
        (void)pc.RenameFile(from, to);
        if (Exists(pc, target)) return;
    }
}

bool QueryAttributes(Machine& pc, TextView path, uint8_t& attributes) {
    const DosResult r = pc.GetAttributes(Asciiz(path));
    if (!r.ok() || (r.ax & (kAttrDirectory | kAttrVolumeLabel)) != 0) return false;
    attributes = static_cast<uint8_t>(r.ax);
    return true;
}

bool DirectoryHoldsEntries(Machine& pc, TextView directory) {
    // At most four entries are counted; a listing that ends sooner held "." and "..".
    Text pattern;
    pattern.Assign(directory);
    pattern.AppendTruncating(kAllEntries);
    Dta dta;
    int entries = 0;
    for (DosResult r = pc.FindFirst(Asciiz(pattern), kAttrDirectory, dta); r.ok() && entries < 4;
         r = pc.FindNext(dta))
        ++entries;
    if (entries < 4) entries -= 2;
    return entries > 0;
}

// The prompt that follows gets its cursor back, whichever screen had hidden it.
void EndWithIoError(Machine& pc, uint16_t error) {
    ScratchGuard::DeleteGuarded(pc);
    pc.SetCursorShape(kCursorShown);
    EndProgram(pc, static_cast<uint8_t>(error));
}

void ReadExactlyOrEnd(Machine& pc, uint16_t handle, void* buffer, uint16_t count) {
    const DosResult r = pc.ReadFile(handle, buffer, count);
    if (!r.ok()) EndWithIoError(pc, r.error());
    if (r.ax != count) EndWithIoError(pc, kErrHandleEof);
}

void WriteExactlyOrEnd(Machine& pc, uint16_t handle, const void* buffer, uint16_t count) {
    const DosResult r = pc.WriteFile(handle, buffer, count);
    if (!r.ok()) EndWithIoError(pc, r.error());
    if (r.ax != count) EndWithIoError(pc, kErrDiskFull);
}

void CloseOrEnd(Machine& pc, uint16_t handle) {
    const DosResult r = pc.CloseFile(handle);
    if (!r.ok()) EndWithIoError(pc, r.error());
}

}  // namespace zw
