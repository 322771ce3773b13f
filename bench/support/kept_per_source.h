#pragma once
// Objects a benchmark helper keeps for the rest of the process, one per benchmark source: the
// sources of a program each set theirs up in their own way. They are widgets or hold them and are
// never destroyed: after main has returned, Qt's own statics are gone before them.

#include <map>
#include <string>

// The source's object in `kept`, made on its first call.
template <class T>
T& KeptForSource(std::map<std::string, T*>& kept, const std::string& source)
{
    T*& object = kept[source];
    if (!object)
        object = new T();
    return *object;
}
