#pragma once
// "数模管理" (template 445): picks one action on a terrain model (build it from its 3-D points,
// import, export, delete the points or the model) and edits the two filters of the build. An
// action button closes the dialog with IDOK; CHdm::ManageTin then carries the action out.

#include "platform/cstring.h"
#include "platform/dialog.h"

class QComboBox;
class QKeyEvent;
class QPlainTextEdit;

class CInputTinDlg : public CDialog {
public:
    enum {
        IDD = 445,
        IDC_FORMAT = 1314,
        IDC_DESCRIPTION = 1467,
        IDC_EDGE_MULTIPLE = 1494,
        IDC_MIN_ANGLE = 1495,
        IDC_DELETE_POINTS = 1497,
        IDC_DELETE_MODEL = 1498,
        IDC_BUILD = 1499,
        IDC_IMPORT = 1500,
        IDC_EXPORT = 1501,
        IDC_HELP = 1206,
    };
    enum Action { Build = 0, Import = 1, Export = 2, DeletePoints = 3, DeleteModel = 4 };

    explicit CInputTinDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter presses the button of the pending action, so that an import always has its file.
    void OnOK() override;

    void OnBuild();
    void OnImport();
    void OnExport();
    void OnDeletePoints();
    void OnDeleteModel();
    void OnHelp();

    int m_nAction = Build;
    CString m_strPath;
    int m_nFormat = 0;              // 0 the program's own model file (ktn), 1 a CASS file (sjw)
    CString m_strDescription;       // empty while the model is not built
    int m_nEdgeMultiple = 10;
    int m_nMinAngle = 5;
    QComboBox* m_cbFormat;
    QPlainTextEdit* m_edDescription;

protected:
    // Enter reaches OnOK, as no button of the dialog is its default.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Exchanges and checks the filters, then ends with IDOK and the action pending; a refused
    // value keeps the dialog open.
    void CloseWith(int action);

    QComboBox* m_cbEdgeMultiple;
    QComboBox* m_cbMinAngle;
};
