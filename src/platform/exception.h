#pragma once
// The class library's exceptions: each kind names its failure in a Chinese sentence for the user,
// and ReportError shows that sentence in the application's message box.

#include "platform/cstring.h"
#include "platform/types.h"
#include "platform/user_interaction.h"

#include <exception>
#include <string>

class CException : public std::exception {
public:
    virtual CString GetErrorMessage() const = 0;
    // The standard report: the sentence in the application's message box; returns the answer.
    int ReportError(UINT type = MB_OK) const;
    // The sentence as UTF-8, for what reads standard exceptions.
    const char* what() const noexcept override;

private:
    mutable std::string m_what;
};
