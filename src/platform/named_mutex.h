#pragma once
// A named object that exists while the process runs, as a named mutex of the other platform is:
// nobody waits on it and nobody asks whether it existed before. It is a socket name in the
// abstract namespace, which the kernel removes when the process ends; a second process that
// cannot take the name runs on unaffected.

#include "platform/types.h"

// Claims the name for this process's lifetime; FALSE when another process holds it or the
// name cannot be created. The claim is never released before exit.
BOOL CreateNamedMutex(const char* name);
