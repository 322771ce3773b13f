#pragma once
// The dialogs the whole-line view runs: the widening and superelevation designers and the CAD
// annotation dialogs, each made with no parent window.

#include "designaids/ui/widening_designers.h"
#include "designaids/ui/widening_input_dlg.h"
#include "graphics/cad/ui/cad_bzh_dlg.h"
#include "graphics/cad/ui/cad_bzh_dm_dlg.h"

class CPmZdView;

struct CWholeLineDialogs {
    CAutoJkChg m_AutoJkChg;
    CRailJkChgDlg m_RailJkChgDlg;
    CJkChgDlg m_JkChgDlg;
    CCadBzhDlg m_CadBzhDlg;
    CCadBzhDmDlg m_CadBzhDmDlg;
};

// The view's dialogs, made when first asked for.
CWholeLineDialogs& WholeLineDialogsOf(CPmZdView& view);

// The widening and superelevation input assistant of a road: checks the plates, computes the plan
// when needed, runs the assistant, then shows the rows it wrote.
void InputWideningAndSuperelevation(CPmZdView& view);
