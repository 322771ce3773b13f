#pragma once
// "保存桥梁结构模板" (template 608): the name under which structures from the template selection
// dialog are saved, back into the template being edited or under a new name, with a note whether
// that would overwrite template structures and which piers call them. The model is not touched:
// the caller saves under m_strSaveName (and m_strSavePart) after OK.

#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/dialog.h"

class CBridge;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

class CQlJgMbSaveDlg : public CDialog {
public:
    enum {
        IDD = 608,
        IDC_SAVE_TO_EXISTING = 1540,
        IDC_NEW_TEMPLATE = 1542,
        IDC_OLD_NAME = 1272,
        IDC_NEW_NAME = 1494,
        IDC_CHECK_RESULT = 1365,
    };
    enum { SaveToExisting = 0, NewTemplate = 1 };

    explicit CQlJgMbSaveDlg(const CBridge& bridges, QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnSaveToExisting();
    void OnNewTemplate();
    void OnEditChangeName() { ShowNameCheck(); }

    // What saving under the chosen name would overwrite, empty when nothing; sets m_strSaveName.
    CString CheckName();

    CString m_strOldName;       // the template being edited; empty for structures given directly
    CString m_strNewName;
    CString m_strSaveName;      // after OK: the name to save under
    CString m_strSavePart;      // the part of a single saved structure, else empty
    int m_nSaveTarget = NewTemplate;

    QRadioButton* m_radioExisting;
    QRadioButton* m_radioNew;
    QLineEdit* m_editOldName;
    QComboBox* m_cbNewName;
    QPlainTextEdit* m_editCheck;

private:
    void ShowNameCheck();

    const CBridge& m_bridges;
    CFont m_font;
};
