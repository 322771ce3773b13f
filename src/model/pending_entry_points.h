#pragma once
// Entry points whose owners are not built yet stand in with the least their callers need: each
// keeps its call, with its arguments, in one log and answers with its owner's neutral result, or
// with a result queued beforehand (so that a caller's other branch can be taken, as a test does).
// An owner drops the stand-in when it builds the entry point.

#include "platform/cstring.h"
#include "platform/cstringarray.h"

#include <initializer_list>

namespace pending_entry_points {

// Logs "name(a, b, ...)" and returns the oldest result queued for the name, else neutralResult.
int Called(const char* name, std::initializer_list<int> arguments = {}, int neutralResult = 0);
// The same with a text first: "name(\"text\", a, ...)".
int Called(const char* name, const CString& text, std::initializer_list<int> arguments = {},
           int neutralResult = 0);
void QueueResult(const char* name, int result);

// The calls in order, and forgetting them with any queued results.
const CStringArray& Log();
void Clear();

} // namespace pending_entry_points
