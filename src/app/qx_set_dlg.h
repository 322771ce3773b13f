#pragma once
// The project settings dialog: a tree of topics and, beside it, the page of the selected topic.
// It owns no settings: its opener fills the pages' members and the first page number before
// DoModal and reads the members back after IDOK. OK checks every page, shown or not, and the
// rules that span pages, and brings forward the page of the first fault.

#include "app/qx_set_alignment_pages.h"
#include "app/qx_set_bzh_hdm_dlg.h"
#include "app/qx_set_section_pages.h"
#include "app/qx_set_sheet_pages.h"
#include "app/qx_set_table_pages.h"
#include "crosssection/ui/tin_set_dlg.h"
#include "platform/tree_ctrl.h"

class QPushButton;

class CQxSetDlg : public CDialog {
public:
    enum { IDD = 270, IDC_TREE = 1096, IDC_PAGE_FRAME = 1097, IDC_HELP = 1018, HELP_PAGE = 184 };
    // The topics in the tree's order; the group has no page.
    enum Topic { PROJECT, BASE, PLAN, PROFILE, PLATES, SUPERELEVATION, CURVE_TABLES, SUBGRADE,
                 COORDINATES, TABLES, SHEETS, SECTION_GROUP, CAPPING, EARTHWORK, TERRAIN, TUNNEL,
                 TOPIC_COUNT };

    CQxSetDlg();

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnHelp();
    void OnSelChangedTree();

    // The page of a topic; null for the group.
    CQxSetPage* PageOf(Topic topic);
    // Makes a topic's item the caret item, which brings its page forward.
    void SelectTopic(Topic topic);
    // The topic a first page number opens.
    static Topic TopicOfFirstPage(int firstPage);

    CQxSetProjectDlg m_dlgProject;
    CQxSetBaseDlg m_dlgBase;
    CQxSetPmDlg m_dlgPm;
    CQxSetZdmDlg m_dlgZdm;
    CQxSetJkChgDlg m_dlgJkChg;
    CQxSetZhqbDlg m_dlgZhqb;
    CQxSetZhzhZbDlg m_dlgZhzhZb;
    CQxSetLjbDlg m_dlgLjb;
    CQxSetPageDlg m_dlgPage;
    CQxSetBzhHdmDlg m_dlgBzhHdm;
    CQxSetXshQwDlg m_dlgXshQw;
    CHdmSetDlg1 m_dlgHdmSet1;
    CHdmSetDlg2 m_dlgHdmSet2;
    CTinSetDlg m_dlgTinSet;
    CQxSetSdDlg m_dlgSd;
    int m_nFirstPage = 1;
    HTREEITEM m_hItems[TOPIC_COUNT] = {};
    CTreeCtrl* m_pTree;

    QWidget* m_pPageFrame;   // the pages lie one over another in it
    QPushButton* m_btnHelp;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

private:
    // Brings a page whose exchange failed forward, with the focus in the field at fault.
    void ShowFailedPage(Topic topic);
};
