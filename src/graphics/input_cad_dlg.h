#pragma once
// Brings the vertices of one polyline from CAD: picked in the CAD program through the CAD link,
// or read from the text of CAD's LIST command copied to the clipboard. On OK the opener takes the
// vertices (x, y, third value -1e10, the bulge of the segment that starts at the vertex).

#include "graphics/cad_link.h"
#include "model/cad_pt.h"
#include "platform/carray.h"
#include "platform/dialog.h"

class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class CInputCadDlg : public CDialog {
public:
    enum { IDD = 417, IDC_ACTION = 1019, IDC_HINT = 1066, IDC_MODE_PICK = 1384, IDC_MODE_LIST = 1385 };

    explicit CInputCadDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The action button: a fresh import in the chosen mode, ending with OK when it succeeded.
    void OnImport();
    void OnModePick();
    void OnModeList();
    int PickFromCad();
    int ParseListText();

    CString GetHintText() const { return m_strHint; }

    CArray<CCadPt> m_arrVertices;
    CCadLink m_cadLink;
    QPlainTextEdit* m_edHint;
    QPushButton* m_btnCancel;
    int m_nMode = 0; // 0 从CAD中拾取, 1 LIST命令查询
    QPushButton* m_btnAction;
    QRadioButton* m_rbPick;
    QRadioButton* m_rbList;

private:
    void SetHint(const CString& hint);

    CString m_strHint;
};
