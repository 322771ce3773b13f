#pragma once
// Helpers shared by the test binaries.

#include <string>

// Switches the process to a locale whose decimal separator is a comma (as a German desktop would)
// for the scope's lifetime, so tests can prove that number text never follows the user's locale.
// Available() is false where the machine cannot build such a locale; tests then skip.
class CommaLocaleScope {
public:
    CommaLocaleScope();
    ~CommaLocaleScope();
    CommaLocaleScope(const CommaLocaleScope&) = delete;
    CommaLocaleScope& operator=(const CommaLocaleScope&) = delete;
    bool Available() const { return m_available; }

private:
    bool m_available = false;
    std::string m_previous;
};
