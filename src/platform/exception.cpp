/*
 * Shows an exception's sentence to the user and serves it as UTF-8 text, converted once and kept.
 */
#include "platform/exception.h"

#include "platform/codepage.h"

int CException::ReportError(UINT type) const
{
    return AfxMessageBox(GetErrorMessage(), type);
}

const char* CException::what() const noexcept
{
    if (m_what.empty()) {
        // what is noexcept, so an exception leaving it would end the program.
        try {
            m_what = GbkToUtf8(GetErrorMessage().str());
        } catch (...) {
            return "exception";
        }
    }
    return m_what.c_str();
}
