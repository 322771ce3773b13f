#pragma once
// A file someone else made can ask for more memory than the machine has. Its reader then gives
// up with one message for every such file, and the program stays up.

#include "platform/cstring.h"

#include <new>

// "内存不足，无法读取该文件。"
CString OutOfMemoryToRead();

// What read returns (a reason, "" when it read the file), or the message above when it ran out
// of memory. Whatever read built stays for the caller to throw away.
template <typename Read>
CString ReadWithinMemory(Read&& read)
{
    try {
        return read();
    } catch (const std::bad_alloc&) {
        return OutOfMemoryToRead();
    }
}
