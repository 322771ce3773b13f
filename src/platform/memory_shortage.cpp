/*
 * Supplies the message ReadWithinMemory returns when an allocation fails.
 */
#include "platform/memory_shortage.h"

CString OutOfMemoryToRead()
{
    return "内存不足，无法读取该文件。";
}
