#pragma once
// The failures of an automation call: COleException for a call the other program refused by its
// result code, COleDispatchException for a failure the other program explained itself.

#include "platform/exception.h"
#include "platform/oleauto.h"

class COleException : public CException {
public:
    explicit COleException(SCODE sc) : m_sc(sc) {}
    CString GetErrorMessage() const override;

    SCODE m_sc;
};

class COleDispatchException : public CException {
public:
    COleDispatchException(const CString& description, const CString& source, WORD code, SCODE sc)
        : m_wCode(code), m_strDescription(description), m_strSource(source), m_scError(sc)
    {
    }
    // The other program's own description, else the meaning of its result code.
    CString GetErrorMessage() const override;

    WORD m_wCode;
    CString m_strDescription;
    CString m_strSource;
    SCODE m_scError;
};
