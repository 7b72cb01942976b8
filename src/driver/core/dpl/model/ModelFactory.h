// Makes PrinterModel::Create answer an extmodel for DPL printers. The driver calls these when it is
// loaded and unloaded; a linker would drop a static initialiser that nothing refers to.
#pragma once

namespace kestrun {

void RegisterDplModel();
void UnregisterDplModel();

}  // namespace kestrun
