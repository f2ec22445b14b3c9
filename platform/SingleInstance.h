#pragma once
// Stand-in for the named mutex and the shared window handle: an abstract
// Unix-domain socket named after the mutex. The first instance listens on it;
// a later one connects, asks for the window to come to the front, and leaves.

namespace platform {

// True when this process is now the only instance. False when another one
// holds the name; a raise request has then been sent to it.
bool AcquireSingleInstance(const char* name);

// Releases the name (also happens at process exit).
void ReleaseSingleInstance();

// Takes every pending request; true when at least one asked for a raise.
bool PollRaiseRequests();

// Test aid: the name actually used: the user's id, then the HW_INSTANCE_TAG suffix when set.
const char* SingleInstanceName(const char* name);

// Test seam: names are made for this user id instead of the process's (-1: the process's).
void SetSingleInstanceUserForTests(long uid);

}  // namespace platform
