/*
 * Finds the first byte a file name may not hold, reading the name as GBK, and bases both the
 * plain-name test and the user's message on it.
 */
#include "platform/file_name_text.h"

#include <cstring>

int FindInvalidFileNameChar(const CString& name)
{
    for (int i = 0; i < name.GetLength(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // A trail byte can equal a backslash or "|", so both bytes are skipped together.
        if (IsGbkLeadByte(c) && i + 1 < name.GetLength()) {
            ++i;
            continue;
        }
        // strchr also matches the terminating zero, but a zero byte is already caught by the first
        // test.
        if (c < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|", c))
            return i;
    }
    return -1;
}

bool IsPlainFileName(const CString& name)
{
    return !name.IsEmpty() && name != "." && name != ".." && FindInvalidFileNameChar(name) < 0;
}

CString InvalidFileNameMessage(const char* kind, const CString& name, int bad)
{
    // bad must be an index FindInvalidFileNameChar found, not its -1.
    const unsigned char c = static_cast<unsigned char>(name[bad]);
    CString message;
    // A control character cannot be shown, so its message leaves it out.
    if (c >= 0x20 && c != 0x7F)
        message.Format("%s含有非法字符“%c”。\n%s将用作文件名，不能含有 / \\ : * ? \" < > | 等字符。",
                       kind, c, kind);
    else
        message.Format("%s含有非法字符。\n%s将用作文件名，不能含有控制字符。", kind, kind);
    return message;
}
