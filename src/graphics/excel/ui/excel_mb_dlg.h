#pragma once
// "EXCEl模板设置" (template 613): edits one Excel template model. The user chooses or imports the
// template workbook, gives each program table a worksheet with its page and body rows, maps the
// body's columns, lists the single cells outside the body with the text they receive, and saves
// the settings into the template. Column letters and cell numbers can be read from the
// spreadsheet program's selection. The window is modeless; OK and Cancel close it.

#include "graphics/excel/excel_mb.h"
#include "platform/dialog.h"
#include "platform/tool_tip_ctrl.h"
#include "platform/window_message.h"
#include "table/list_ex.h"

class QLineEdit;
class QPushButton;

// The answer given to overwriting a cell number with "读入单元格号", kept for the rest of the run;
// -1 until asked.
extern int g_nCellNoOverwrite;

class CExcelMbDlg : public CDialog {
public:
    enum {
        IDD = 613,
        IDC_HELP_BUTTON = 55,
        IDC_SAVE_TEMPLATE = 56,
        IDC_OPEN_TEMPLATE = 59,
        IDC_CHOOSE_TEMPLATE = 60,
        IDC_OPEN_FOLDER = 61,
        IDC_READ_COLUMN_NO = 1203,
        IDC_READ_CELL_NO = 1204,
        IDC_FILE_NAME = 1544,
        IDC_GRID_COLUMNS = 1370,
        IDC_GRID_CELLS = 1553,
        IDC_GRID_TABLES = 1554,
    };
    enum { HELP_PAGE = 230 };

    explicit CExcelMbDlg(QWidget* parent = nullptr);

    // Makes the window over owner (null for none) and shows it.
    BOOL Create(QWidget* owner);
    // Between the making of the window and the end of the dialog.
    BOOL HasWindow() const { return m_bWindow; }
    BOOL OnInitDialog() override;
    void OnOK() override { OnOkCommand(); }
    void OnCancel() override { OnCancelCommand(); }

    // Takes the model (not owned), loads its settings, offers its sheet names and shows it.
    void LoadModel(CExcelMb* model);
    void ShowModel();
    BOOL SelectTable(int index);
    BOOL StoreGridsToModel();
    LRESULT OnGridNotify(WPARAM code, LPARAM lParam);

    void OnChooseTemplate();
    void OnOpenTemplate();
    void OnOpenFolder();
    void OnReadColumnNo();
    void OnReadCellNo();
    void OnSaveTemplate();
    void OnOkCommand();
    void OnCancelCommand();
    void OnHelpCommand();

    // The column of a reference's leading letters (A = 1, AA = 27), 0 when it starts otherwise;
    // the row is not read.
    static void ParseCellRef(CString text, int& row, int& col);

    CExcelMb* m_pModel = nullptr;
    BOOL m_bModified = FALSE;
    int m_nCurTable = -1;
    CListEx m_gridTables;
    CListEx m_gridColumns;
    CListEx m_gridCells;
    CToolTipCtrl m_toolTip;
    QLineEdit* m_editFile;

protected:
    bool event(QEvent* event) override;
    // Mouse moves over the buttons go to the tool tip first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* AddButton(int id, const char* text, void (CExcelMbDlg::*handler)());
    // The current table's index when the read-ins can run, else -1 after telling the user why.
    int TableForReadIn();
    // Saves after the check, asking when it found a fault; FALSE when the user declined or a save
    // failed. Without a template there is nothing to save, which is no failure.
    BOOL CheckAndSave(const char* question);
    // Ends the dialog and lets its window go.
    void Close(int result);

    BOOL m_bWindow = FALSE; // between OnInitDialog and the end of the dialog
};
