// Empty stand-ins for F5 and F6 until their screens are built.
#include "repair/renew_all_data.h"
#include "repair/uninstall_all.h"

namespace zw {

void RenewAllData(Repair&) {}
void UninstallAll(Repair&) {}

}  // namespace zw
