#pragma once
// Stand-in for the named mutex and the shared window handle: a lock file and a
// Unix-domain socket named after the mutex, in a folder only this user can reach
// ($XDG_RUNTIME_DIR, or a private folder of the user's in /tmp). The first instance
// holds the lock and listens; a later one connects, asks for the window to come to
// the front, and leaves. Without a private folder the socket is an abstract one.
// Either way a holder that runs as another user is no lock of ours.

namespace platform {

// True when this process may run: it is the only instance of this user, or the name
// is held by another user's process (then nothing is sent to it; see the note). False
// when another instance of this user holds it; a raise request has then been sent.
bool AcquireSingleInstance(const char* name);

// What the last AcquireSingleInstance has to report (a holder of another user), or "".
const char* SingleInstanceNote();

// Releases the name (also happens at process exit).
void ReleaseSingleInstance();

// Takes every pending request; true when at least one asked for a raise.
bool PollRaiseRequests();

// Test aid: the address actually used: the socket's path, or "@" and the abstract
// name; the HW_INSTANCE_TAG suffix is added to the name when set.
const char* SingleInstanceName(const char* name);

// Test seam: the user id this process counts as its own when it judges who holds the
// name (-1: the process's).
void SetSingleInstanceUserForTests(long uid);

}  // namespace platform
