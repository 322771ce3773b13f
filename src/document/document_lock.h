#pragma once
// The project's lock as the editing windows meet it: while it is set, an edit asks first and goes
// on only after the user unlocks; where nothing can be asked a tip says how to unlock.

#include "platform/types.h"

// Asked before an edit inside a grid or a table.
inline constexpr const char* kUnlockToEditQuestion = "文件已锁定，解除锁定后才能进行本操作。\n是否解锁?";
// Asked before a command or a setting.
inline constexpr const char* kUnlockToUseQuestion = "文件已锁定，请解锁后再使用本功能。\n是否解锁?";
// Asked when a settings dialog was accepted.
inline constexpr const char* kUnlockToApplyQuestion = "文件已锁定，是否解除锁定，使改动生效？";
// Shown where no question can be asked (typing into a cell, hovering).
inline constexpr const char* kLockedTip = "文件已锁定，请在工具条或菜单“文件”下解锁";

// FALSE without a document.
bool IsDocumentLocked();
// TRUE when the document is not locked, or when the user answers Yes to question, which unlocks
// it for the whole program.
BOOL AskToUnlock(const char* question);
// Locks or unlocks the document, when there is one.
void SetDocumentLocked(bool locked);
// Marks the document modified, when there is one.
void SetDocumentModified();
// FALSE without a document.
bool IsDocumentModified();
// Marks the document unmodified, when there is one: for an edit taken back before it changed anything.
void SetDocumentUnmodified();
