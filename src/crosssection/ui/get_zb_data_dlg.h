#pragma once
// The coordinate data grid (template 359): a small table of points that the data-input view keeps
// in one cell as point-list text, rows joined by "|" and cells by ";". The columns, hints and extra
// buttons follow the calling table's data kind. The opener sets the key, the text and the row,
// and reads the text back after OK.

#include "app/cell_text_dlg.h"
#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/geometry_types.h"
#include "table/list_ex.h"

class QPlainTextEdit;
class QPushButton;

class CGetZbData : public CCellTextDlg {
public:
    enum {
        IDD = 359,
        IDC_GRID = 1011,
        IDC_INSERT_ROW = 1014,
        IDC_DELETE_ROW = 1015,
        IDC_MOVE_UP = 1016,
        IDC_MOVE_DOWN = 1017,
        IDC_SETTINGS = 1018,
        IDC_DELETE_TURNING_POINTS = 1019,
        IDC_HINT = 1115,
        IDC_GENERATE = 1203,
        IDC_MEASURED = 1204,
        IDC_HELP_BUTTON = 1364,
    };

    explicit CGetZbData(QWidget* parent = nullptr);
    ~CGetZbData() override;

    BOOL OnInitDialog() override;
    void OnOK() override { OnClickedOk(); }
    void OnCancel() override;

    void OnClickedOk();
    void OnGenerateRows();
    void OnMeasuredRows();
    void OnHelp();
    void OnInsertRow() { m_grid.OnInsertRow(); }
    void OnDeleteRow() { m_grid.OnDeleteRow(); }
    void OnMoveRowUp() { m_grid.OnMoveRowUp(); }
    void OnMoveRowDown() { m_grid.OnMoveRowDown(); }
    void OnSettings();
    void OnDeleteTurningPoints();
    LRESULT OnGridNotify(WPARAM code, LPARAM lParam);
    void LoadGrid();
    void LayoutControls();

    CString m_strKey;           // the calling table's data kind; tested by substring unless equal
    CListEx m_grid;
    // m_strText (the base's): in, the cell's point-list text; after OK, the grid's.
    int m_nRow = -1;            // row of the data-input grid
    CString m_strCaption = "输入实测数据(窗口支持拉宽和最大化)";
    int m_nHelpTopic = 224;     // negative: no help
    int m_bModified = 0;
    CRect m_rcInitial{0, 0, 400, 300};
    QPushButton* m_btnGenerate;
    QPushButton* m_btnMeasured;
    QPushButton* m_btnHelp;
    QPushButton* m_btnCancel;
    QPushButton* m_btnOK;
    QPushButton* m_btnDelTurn;
    QPushButton* m_btnSettings;
    QPlainTextEdit* m_editHint;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The columns, buttons, caption and note of the key's data kind.
    void ApplyLayout();
    void SetNote(const char* text);
    // The grid holds these rows, each cut or padded to the data columns, and the blank row.
    void FillRows(const CStringArray& rows);
    // Grows the window towards two thirds of the screen and centres it on the main window.
    void EnlargeAndCentre();
    QPushButton* AddButton(int id, const char* text, void (CGetZbData::*handler)());

    CFont m_font;
    QPushButton* m_rowButtons[4];
};
