#pragma once
// The wait cursor for the scope's lifetime, as the class library's CWaitCursor shows it during a
// long operation on the GUI thread.

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
