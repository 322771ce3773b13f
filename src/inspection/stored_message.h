#pragma once
// The notice that importing from CAD is not offered where it was asked for. The "CAD导入" button of
// the data-input view and its cell command show the general one; other callers say where to go
// instead.

#include "platform/cstring.h"

inline constexpr const char* kNoCadImportNotice = "本功能暂不提供从CAD导入数据，请在表格中输入或从文本文件导入。";

// Shows the notice in a message box with an OK button.
void ShowStoredMessageBox(const CString& notice = kNoCadImportNotice);
