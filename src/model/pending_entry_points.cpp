/*
 * Both overloads render the start of a call as text and hand it to one helper, which finishes the
 * line, logs it and takes at most one queued result. Log and queues share one state that lasts
 * until Clear empties both.
 */
#include "model/pending_entry_points.h"

#include "geometry/number_text.h"

#include <deque>
#include <map>
#include <string>

namespace pending_entry_points {

namespace {

struct State {
    CStringArray log;
    std::map<std::string, std::deque<int>> queued;
};

State& TheState()
{
    // Built on first use, so it is ready even for a call made during static initialisation.
    static State state;
    return state;
}

// Logs the call begun in call with the arguments and answers with its queued or neutral result.
int AddCall(const char* name, CString call, const char* separator,
            std::initializer_list<int> arguments, int neutralResult)
{
    for (int argument : arguments) {
        call += separator;
        call += FormatInt(argument);
        // The caller's separator serves the first argument alone: "" after the bare parenthesis,
        // ", " after a text, so 3 and 4 give "(3, 4)".
        separator = ", ";
    }
    call += ")";
    State& state = TheState();
    state.log.Add(call);

    // Keyed by the name's characters, not its pointer; both overloads draw from the same queue.
    std::deque<int>& queued = state.queued[name];
    if (queued.empty())
        return neutralResult;
    const int result = queued.front();
    queued.pop_front();
    return result;
}

} // namespace

int Called(const char* name, std::initializer_list<int> arguments, int neutralResult)
{
    return AddCall(name, CString(name) + "(", "", arguments, neutralResult);
}

int Called(const char* name, const CString& text, std::initializer_list<int> arguments,
           int neutralResult)
{
    return AddCall(name, CString(name) + "(\"" + text + "\"", ", ", arguments, neutralResult);
}

void QueueResult(const char* name, int result)
{
    TheState().queued[name].push_back(result);
}

const CStringArray& Log()
{
    return TheState().log;
}

void Clear()
{
    TheState().log.RemoveAll();
    TheState().queued.clear();
}

} // namespace pending_entry_points
