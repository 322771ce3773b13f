#pragma once
// Names that become file names. A project file travels between systems, so a name is refused
// when any of them could not store it: the path characters / \ : * ? " < > | and control
// characters.

#include "platform/cstring.h"

// The byte index of the first character a file name cannot hold, -1 when there is none. The
// trail byte of a double-byte character is never taken for one of them.
int FindInvalidFileNameChar(const CString& name);

// A name that stands for one file of a folder: no character FindInvalidFileNameChar finds (so no
// separator and no drive), and not "." or "..". Only such a name, joined to its folder, stays there.
bool IsPlainFileName(const CString& name);

// The refusal of a name that becomes a file name, naming the character found by
// FindInvalidFileNameChar; kind says what the name is ("线路名称", "使用者姓名").
CString InvalidFileNameMessage(const char* kind, const CString& name, int bad);
