#pragma once
// The export dialog of the data-input view (template 335): what to export of the kind on show,
// the input table or, in a batch, the kind's result tables. Started on the input table, the batch
// choice and its two lists are not offered.

#include "platform/cstring.h"
#include "platform/dialog.h"

class CDataOutSetDlg : public CDialog {
public:
    enum { IDD = 335 };
    enum { ChoiceInputTable = 0, ChoiceResultTables = 1 };

    explicit CDataOutSetDlg(QWidget* parent = nullptr) : CDialog(IDD, parent) {}

    // The batch choice is offered only when the dialog starts on it.
    BOOL IsBatchExportEnabled() const { return m_nChoice == ChoiceResultTables; }

    CString m_strKey;                // the data kind on show
    int m_nChoice = ChoiceInputTable;
};
