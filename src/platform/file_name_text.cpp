#include "platform/file_name_text.h"

#include <cstring>

int FindInvalidFileNameChar(const CString& name)
{
    for (int i = 0; i < name.GetLength(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (IsGbkLeadByte(c) && i + 1 < name.GetLength()) {
            ++i;
            continue;
        }
        if (c < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|", c))
            return i;
    }
    return -1;
}
