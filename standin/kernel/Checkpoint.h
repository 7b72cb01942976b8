// Putting the machine back to a point that a test or fuzzer marked, for a process that runs many
// jobs each from the same start. Only what changed since the point is undone, which costs as much
// as the changes and not as the machine.
#pragma once

#include <functional>
#include <string>

namespace standin {

// From now on the registry, the drive's files and the event log remember what each change
// replaced. Forgets any earlier checkpoint; Reset() forgets it too.
void SetCheckpoint();
// Undoes every change since the checkpoint, newest first, and keeps the checkpoint. No other thread
// may be using the stand-in meanwhile. Open handles, the clock and the controls are left as they
// are.
void RestoreCheckpoint();

// For the parts of the stand-in: while there is a checkpoint, keeps `undo` to be run by
// RestoreCheckpoint(). Call it before making the change that it undoes.
bool HasCheckpoint();
void RememberUndo(std::function<void()> undo);
// Remembers a file or folder of the host as it now is, or that there is none, before it changes.
void RememberHostFile(const std::string& host_path);

}  // namespace standin
