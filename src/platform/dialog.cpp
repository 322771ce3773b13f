/*
 * Gives QDialog the life cycle of a modal dialog. Qt's accept and reject are routed to the virtual
 * OnOK and OnCancel, whose base versions reach done through EndDialog; done sets the end flag and
 * result that whoever runs the session reads. UpdateData turns the exception thrown by Fail into a
 * FALSE return, so the first failed check skips the rest of the exchange and OnOK does not end the
 * dialog.
 */
#include "platform/dialog.h"

#include "platform/codepage.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace {

// Thrown by CDataExchange::Fail and caught by UpdateData only; it never leaves a dialog.
struct DataExchangeFailure {};

} // namespace

void CDataExchange::Fail()
{
    throw DataExchangeFailure{};
}

CDialog::CDialog(UINT templateId, QWidget* parent) : QDialog(parent), m_templateId(templateId) {}

int CDialog::DoModal()
{
    return GetUserInteraction().RunModalDialog(*this);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result)
{
    done(result);
}

void CDialog::done(int result)
{
    // Set before the base call, which hides the dialog and emits its signals, so handlers already
    // find the session ended.
    m_ended = true;
    m_result = result;
    QDialog::done(result);
}

void CDialog::accept()
{
    OnOK();
}

void CDialog::reject()
{
    OnCancel();
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(saveAndValidate);
    m_pFailedControl = nullptr;
    try {
        DoDataExchange(&exchange);
    } catch (const DataExchangeFailure&) {
        // exchange is declared outside the try block so that its last control can still be read
        // here.
        m_pFailedControl = exchange.m_pLastControl;
        return FALSE;
    }
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::SetWindowText(LPCTSTR text)
{
    setWindowTitle(ToQString(CString(text)));
}

void CDialog::GetWindowText(CString& text) const
{
    text = FromQString(windowTitle());
}

CString CDialog::GetWindowText() const
{
    return FromQString(windowTitle());
}

int CDialog::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    return GetUserInteraction().MessageBox(this, CString(text),
                                           CString(caption ? caption : kApplicationTitle), type);
}

CString ClassNameOf(const std::type_info& type)
{
    const char* mangled = type.name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return CString(status == 0 && demangled ? demangled.get() : mangled);
}

CString CDialog::GetDialogClassName() const
{
    // The class is polymorphic, so typeid of *this names the derived dialog, not CDialog.
    return ClassNameOf(typeid(*this));
}

void CDialog::BeginModalSession()
{
    // Reset before OnInitDialog, which may itself call EndDialog; resetting afterwards would lose
    // that end. It also lets one object run several sessions.
    m_ended = false;
    m_result = IDCANCEL;
    setResult(0);
    OnInitDialog();
}
