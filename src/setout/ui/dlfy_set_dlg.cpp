/*
 * Edits the stepping and precision settings as plain member values, which the caller sets before
 * the dialog runs and reads after OK. The exchange checks the ranges, and OnOK adds the one rule
 * that links two fields.
 */
#include "setout/ui/dlfy_set_dlg.h"

#include "app/dialog_rows.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CDlFySetDlg::CDlFySetDlg() : CDialog(IDD)
{
    setWindowTitle(ToQString("方案设置"));
    auto* grid = new QGridLayout;
    m_editStakeInterval = AddLabelledField<QLineEdit>(this, grid, 0, IDC_STAKE_INTERVAL, "桩号间隔(m)：");
    m_editSpiralPrecision =
        AddLabelledField<QLineEdit>(this, grid, 1, IDC_SPIRAL_PRECISION, "缓和曲线计算精度(mm)：");
    m_editStationTolerance =
        AddLabelledField<QLineEdit>(this, grid, 2, IDC_STATION_TOLERANCE, "桩号允许偏差(mm)：");
    m_cbIncrementMode = AddLabelledField<QComboBox>(this, grid, 3, IDC_INCREMENT_MODE, "桩号递增方式：");
    // The order of these entries is the stored mode: the first is WholeStations (0), the second
    // FromStart (1).
    m_cbIncrementMode->addItem(ToQString("整桩号"));
    m_cbIncrementMode->addItem(ToQString("起点递增"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(MakeOkCancelRow(this, m_btnOK, m_btnCancel));
}

void CDlFySetDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_editStakeInterval, m_dStakeInterval);
    // Each range check directly follows the exchange of its own field, so a refusal concerns the
    // field just read.
    DDV_MinMaxDouble(pDX, m_dStakeInterval, 0.1, 1000.0);
    DDX_Text(pDX, m_editSpiralPrecision, m_dSpiralPrecision);
    DDV_MinMaxDouble(pDX, m_dSpiralPrecision, 0.01, 100.0);
    DDX_Text(pDX, m_editStationTolerance, m_dStationTolerance);
    DDV_MinMaxDouble(pDX, m_dStationTolerance, 0.01, 100.0);
    DDX_CBIndex(pDX, m_cbIncrementMode, m_nIncrementMode);
}

void CDlFySetDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // The interval as typed: whole stations are multiples of the interval only while it is whole.
    CString interval = FromQString(m_editStakeInterval->text());
    // An interval such as 12.5 still has its point after stripping and is refused for whole
    // stations, while stepping from the start accepts it.
    StripTrailingZeros(interval);
    if (m_nIncrementMode == WholeStations && interval.Find('.') >= 0) {
        m_editStakeInterval->setFocus();
        MessageBox("您选择的桩号递增方式是“整桩号”，此时桩号间隔不应含有小数。");
        return;
    }
    // UpdateData has already taken the values over, so the dialog is closed directly.
    EndDialog(IDOK);
}
