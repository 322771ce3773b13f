/*
 * Edits a copy of a drawing view's settings and gives it back only on OK. CDrawView::OnSettings
 * fills the dialog's public members, runs it modally, then files text height and scale under the
 * drawing's kind and has the drawing made again. The layer rows take a shorter path: OnInitDialog
 * reads them from the view's layer table and OnOK writes them straight back, before DoModal
 * returns. Text heights are tenths of a millimetre in the view and millimetres in the dialog. The
 * drawing kind decides which fields are enabled and what the scale captions say.
 */
#include "graphics/draw_set_dlg.h"

#include "alignment/pmzd_view.h"
#include "app/dialog_rows.h"
#include "app/left_view.h"
#include "app/tree.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "graphics/export_cad_set_dlg.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/window_styles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>


namespace {

// The position in this array is the value kept in m_nKnownPointType and m_nOtherPointType, so new
// types belong at the end: reordering would change what existing settings mean.
const char* const kPointTypes[] = {"三角点", "小三角点", "导线点", "图根点"};
const char* const kScaleTip = "图形打印及输出到CAD的比例。";
const char* const kFixedTip = "固定字体显示大小，在便在任意比例下能看清点名。";
const char* const kScaleCaption = "打印比例　1：";

// The drawing kinds whose texts follow the scale, so the fixed screen height is not offered.
bool FollowsTheScale(int kind)
{
    return kind == 11 || kind == 12 || kind == 16 || kind == 17 || kind == 18 || kind == 19 || kind == 20;
}

} // namespace

CDrawSetDlg::CDrawSetDlg(QWidget* parent) : CDialog(IDD, parent)
{
    setWindowTitle(ToQString("图形设置"));
    auto* grid = new QGridLayout;
    m_edDisplayTextHeight = AddLabelledField<QLineEdit>(this, grid, 0, IDC_DISPLAY_TEXT_HEIGHT, "显示字高(mm)");
    m_edTextHeight = AddLabelledField<QLineEdit>(this, grid, 1, IDC_TEXT_HEIGHT, "打印字高(mm)");
    m_chkFixedTextHeight = new QCheckBox(ToQString("固定显示字高"), this);
    m_chkFixedTextHeight->setObjectName(QString::number(IDC_FIXED_TEXT_HEIGHT));
    grid->addWidget(m_chkFixedTextHeight, 2, 1);
    // Both scale captions are members because AdaptToKind rewrites them; the texts given here are
    // the ones kind 0 keeps.
    m_stScale = new QLabel(ToQString("打印比例：网图1："), this);
    m_stScale->setObjectName(QString::number(IDC_SCALE_LABEL));
    m_edScale = new QLineEdit(this);
    m_edScale->setObjectName(QString::number(IDC_SCALE));
    grid->addWidget(m_stScale, 3, 0);
    grid->addWidget(m_edScale, 3, 1);
    m_stEllipse = new QLabel(ToQString("误差椭圆1："), this);
    m_stEllipse->setObjectName(QString::number(IDC_ELLIPSE_LABEL));
    m_edEllipseScale = new QLineEdit(this);
    m_edEllipseScale->setObjectName(QString::number(IDC_ELLIPSE_SCALE));
    grid->addWidget(m_stEllipse, 4, 0);
    grid->addWidget(m_edEllipseScale, 4, 1);
    m_cbKnownPointType = AddLabelledField<QComboBox>(this, grid, 5, IDC_KNOWN_POINT_TYPE, "平面已知点类型：");
    m_cbOtherPointType = AddLabelledField<QComboBox>(this, grid, 6, IDC_OTHER_POINT_TYPE, "其它点类型：");
    for (QComboBox* list : {m_cbKnownPointType, m_cbOtherPointType})
        for (const char* type : kPointTypes)
            list->addItem(ToQString(type));

    // The list is created with a fixed rectangle inside this holder, and the layout handles only
    // the holder. Its minimum size repeats the list's 470 by 220, so the two must change together.
    auto* layers = new QWidget(this);
    layers->setMinimumSize(470, 220);
    m_listLayers.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 470, 220), layers, IDC_LAYERS);
    m_btnAllLayersOn = new QPushButton(ToQString("图层全开"), this);
    m_btnAllLayersOn->setObjectName(QString::number(IDC_ALL_LAYERS_ON));
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QHBoxLayout* buttons = MakeOkCancelRow(this, ok, cancel);
    buttons->insertWidget(0, m_btnAllLayersOn);

    // The clicked signal comes from the user's action and not from setChecked, so AdaptToKind can
    // clear the box without running this handler.
    connect(m_chkFixedTextHeight, &QCheckBox::clicked, this, [this] { OnFixedTextHeight(); });
    connect(m_btnAllLayersOn, &QPushButton::clicked, this, [this] { OnAllLayersOn(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(ToQString("图形设置"), this));
    layout->addLayout(grid);
    layout->addWidget(new QLabel(ToQString("图层管理：(关闭不需显示的内容或设置颜色、线型以便区分显示)"), this));
    layout->addWidget(layers, 1);
    layout->addLayout(buttons);
}

void CDrawSetDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_edDisplayTextHeight, m_nDisplayTextHeight);
    // A screen height of 0 or below would make every fixed-height text vanish or turn over.
    DDV_MinMaxInt(pDX, m_nDisplayTextHeight, 1, 100);
    DDX_Text(pDX, m_edTextHeight, m_dTextHeight);
    // This range is wider than what OK accepts: 0.5 passes here and is then refused by OnOK with
    // advice on sensible heights.
    DDV_MinMaxDouble(pDX, m_dTextHeight, 0.1, 30.0);
    DDX_CBIndex(pDX, m_cbKnownPointType, m_nKnownPointType);
    DDX_CBIndex(pDX, m_cbOtherPointType, m_nOtherPointType);
    DDX_Text(pDX, m_edScale, m_dScale);
    DDX_Text(pDX, m_edEllipseScale, m_dEllipseScale);
    DDX_Check(pDX, m_chkFixedTextHeight, m_bFixedTextHeight);
    // The range checks of the two scales run after other controls were exchanged, so the field
    // concerned is named by hand; otherwise a failure would be tied to the control exchanged last.
    pDX->m_pLastControl = m_edScale;
    DDV_MinMaxDouble(pDX, m_dScale, 1.0, 10000000.0);
    pDX->m_pLastControl = m_edEllipseScale;
    // The lower limit also keeps the divisor above zero when OnSettings turns a profile's vertical
    // scale back into an exaggeration.
    DDV_MinMaxDouble(pDX, m_dEllipseScale, 0.01, 10000.0);
}

void CDrawSetDlg::SetTip(QWidget* control, const char* tip)
{
    control->setToolTip(tip ? ToQString(tip) : QString());
}

BOOL CDrawSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A caller that set no view gets the main one. That may be null too, hence the checks here and
    // in OnOK.
    if (!m_pView)
        m_pView = g_pDrawView;
    m_listLayers.DeleteAllItems();
    if (m_pView) {
        int row = 0;
        for (const CDrawView::CLayer& layer : m_pView->m_arrLayers) {
            // Row numbers fall behind table indexes once a layer is skipped. With layers 0, A and
            // B and only A unused, B is row 1 but index 2, which is why OnOK matches by name.
            if (!layer.m_bUsed)
                continue;
            m_listLayers.InsertItem(row, layer.m_strName);
            CString value;
            value.Format("%d", layer.m_bOn);
            m_listLayers.SetItemText(row, CLayerList::ColOn, value);
            value.Format("%d", layer.m_nColor);
            m_listLayers.SetItemText(row, CLayerList::ColColor, value);
            value.Format("%d", layer.m_nLineStyle);
            m_listLayers.SetItemText(row, CLayerList::ColLineType, value);
            ++row;
        }
    }
    SetTip(m_edDisplayTextHeight, "在图形中字体显示的大小。");
    SetTip(m_edTextHeight, "图形打印及输出到CAD中的字体大小。");
    AdaptToKind(m_pView ? m_pView->m_nDrawingKind : 0);
    // Tested after AdaptToKind, which may have cleared the flag for this kind.
    if (!m_bFixedTextHeight)
        m_edDisplayTextHeight->setEnabled(false);
    return TRUE;
}

void CDrawSetDlg::AdaptToKind(int kind)
{
    const bool profile = kind == 17;
    const bool sections = kind == 18 || kind == 19 || kind == 20;
    if (FollowsTheScale(kind)) {
        // The member is cleared along with the box because OnInitDialog reads the member, not the
        // box, right after this call.
        m_bFixedTextHeight = 0;
        m_chkFixedTextHeight->setChecked(false);
        m_chkFixedTextHeight->setEnabled(false);
        m_edDisplayTextHeight->setEnabled(false);
    }
    // The field stays on for a profile because it then carries the vertical scale. Kinds named
    // nowhere in the condition, such as 13, keep it as well.
    const bool ellipse = kind == 0 || profile || !(kind == 1 || kind == 10 || kind == 11 || kind == 12 ||
                                                 kind == 16 || sections);
    m_edEllipseScale->setEnabled(ellipse);
    const bool pointTypes = !(profile || sections);
    m_cbKnownPointType->setEnabled(pointTypes);
    m_cbOtherPointType->setEnabled(pointTypes);

    switch (kind) {
    case 0:
        SetTip(m_chkFixedTextHeight, kFixedTip);
        SetTip(m_edEllipseScale, "误差椭圆的比例。");
        SetTip(m_edScale, kScaleTip);
        break;
    case 1:
        m_stScale->setText(ToQString(kScaleCaption));
        SetTip(m_chkFixedTextHeight, kFixedTip);
        SetTip(m_edScale, kScaleTip);
        break;
    case 10:
        m_stScale->setText(ToQString(kScaleCaption));
        SetTip(m_chkFixedTextHeight, "固定字体显示大小。选择此项时方便在任意比例下看清点名，但仅显示点名且字体总是水平，"
                                     "不选则根据需要显示内容且字体随线路方向旋转");
        SetTip(m_edScale, kScaleTip);
        break;
    case 17:
        m_stScale->setText(ToQString("打印比例　水平1："));
        m_stEllipse->setText(ToQString("垂直　1："));
        SetTip(m_edScale, "纵断面图水平比例。请留意同时修改水平比例与垂直比例。");
        SetTip(m_edEllipseScale, "纵断面图垂直比例。");
        break;
    case 11:
    case 12:
    case 16:
    case 18:
    case 19:
    case 20:
        m_stScale->setText(ToQString(kScaleCaption));
        SetTip(m_edScale, kScaleTip);
        break;
    default:
        break;
    }
}

void CDrawSetDlg::OnFixedTextHeight()
{
    // Reads the box itself: m_bFixedTextHeight does not follow a click until OK exchanges the
    // data.
    m_edDisplayTextHeight->setEnabled(m_chkFixedTextHeight->isChecked());
}

void CDrawSetDlg::OnAllLayersOn()
{
    // Changes the list's cells only, so cancelling still leaves the view's layers as they were.
    for (int row = 0; row < m_listLayers.GetItemCount(); ++row)
        m_listLayers.SetItemText(row, CLayerList::ColOn, "1");
}

void CDrawSetDlg::OnOK()
{
    // Both checks come before the layer loop, so a refused OK leaves the dialog open and the
    // view's table untouched.
    if (!UpdateData(TRUE))
        return;
    if (m_dTextHeight < 1.0) {
        MessageBox("字高不应太小，建议在2-3mm，不应小于1.0。再根据不同的图形调整合适的图形比例。");
        return;
    }
    if (m_pView) {
        // Rows are in table order: each is searched for from past the layer found before.
        CArray<CDrawView::CLayer>& layers = m_pView->m_arrLayers;
        int position = 0;
        for (int row = 0; row < m_listLayers.GetItemCount(); ++row) {
            const CString name = m_listLayers.GetItemText(row, CLayerList::ColName);
            // Passes over the unused layers that got no row. With 0, A and B and A unused, row 1
            // starts at index 1, steps over A and stops at B, index 2.
            while (position < layers.GetSize() && layers[position].m_strName != name)
                ++position;
            if (position >= layers.GetSize())
                continue;
            CDrawView::CLayer& layer = layers[position++];
            // The list shows what the settings hold and what its pickers wrote.
            layer.m_bOn = ReadOwnInteger(m_listLayers.GetItemText(row, CLayerList::ColOn));
            layer.m_nColor = ReadOwnInteger(m_listLayers.GetItemText(row, CLayerList::ColColor));
            layer.m_nLineStyle = ReadOwnInteger(m_listLayers.GetItemText(row, CLayerList::ColLineType));
        }
    }
    EndDialog(IDOK);
}

void CDrawView::OnSettings()
{
    CDrawSetDlg dialog(this);
    dialog.m_pView = this;
    // Whole millimetres only: 40 is shown as 4 and comes back as 40. The printed height below is a
    // double and keeps its fraction, 25 becoming 2.5.
    dialog.m_nDisplayTextHeight = m_nDisplayTextHeight / 10;
    dialog.m_dTextHeight = m_dTextHeight / 10.0;
    dialog.m_dScale = m_dScale;
    const bool profile = m_nDrawingKind == 17;
    // A profile borrows the ellipse field for its vertical scale: 1:2000 across with an
    // exaggeration of 10 shows 200.
    dialog.m_dEllipseScale = profile && g_pPmZdView ? m_dScale / g_pPmZdView->m_dProfileExaggeration : m_dEllipseScale;
    dialog.m_nKnownPointType = m_nKnownPointType;
    dialog.m_nOtherPointType = m_nOtherPointType;
    dialog.m_bFixedTextHeight = m_bFixedTextHeight;
    if (dialog.DoModal() != IDOK)
        return;

    m_nDisplayTextHeight = dialog.m_nDisplayTextHeight * 10;
    const double h = dialog.m_dTextHeight * 10.0;
    m_dTextHeight = h;
    const bool track = g_pPmZdView && g_pPmZdView->IsTrackLine();
    // Kinds 18 and 19 share a text height but have separate scales, except on a track line, where
    // both write m_dTrackSectionScale. Kinds without a case, the profile among them, share the
    // "other" pair.
    switch (m_nDrawingKind) {
    case 18:
        m_dSectionTextHeight = h;
        (track ? m_dTrackSectionScale : m_dSectionScale) = dialog.m_dScale;
        break;
    case 19:
        m_dSectionTextHeight = h;
        (track ? m_dTrackSectionScale : m_dTemplateScale) = dialog.m_dScale;
        break;
    case 13:
        m_dGridTextHeight = h;
        m_dGridScale = dialog.m_dScale;
        break;
    case 20:
        m_dTunnelTextHeight = h;
        m_dTunnelScale = dialog.m_dScale;
        break;
    case 12:
        m_dOtherTextHeight = h;
        m_dPlanLargeScale = dialog.m_dScale;
        break;
    case 11:
        m_dOtherTextHeight = h;
        m_dPlanMediumScale = dialog.m_dScale;
        break;
    default:
        m_dOtherTextHeight = h;
        m_dOtherScale = dialog.m_dScale;
        break;
    }

    m_nKnownPointType = dialog.m_nKnownPointType;
    m_nOtherPointType = dialog.m_nOtherPointType;
    m_dScale = dialog.m_dScale;
    // Reverses the conversion made before the dialog ran, using the new horizontal scale: 2000
    // over a vertical 100 gives 20. The vertical scale must not reach m_dEllipseScale, which other
    // drawings use.
    if (profile) {
        if (g_pPmZdView)
            g_pPmZdView->m_dProfileExaggeration = m_dScale / dialog.m_dEllipseScale;
    } else {
        m_dEllipseScale = dialog.m_dEllipseScale;
    }

    // The drawing is made again by running the tree's selected node once more.
    const int mode = g_pLeftView ? g_pLeftView->GetMode() : 0;
    // Without the left view the mode is 0, so the pointer is not used. With no tree or no selected
    // node the drawing is not rebuilt, only repainted at the end.
    CTreeCtrl* tree = mode >= 1 && mode <= 3 ? g_pLeftView->GetTree(mode) : nullptr;
    HTREEITEM item = tree ? tree->GetSelectedItem() : nullptr;
    if (item) {
        // Selecting the node that is already selected would be no change and run nothing, so the
        // selection is dropped first.
        tree->SelectItem(nullptr);
        tree->SelectItem(item);
        // If this view is out of sight after the rerun, it is brought back through the command
        // that matches which of the two drawing views it is.
        if (!isVisible() && g_pPmZdView) {
            if (this == g_pDrawView2)
                g_pPmZdView->OnShowSectionDrawing();
            else
                g_pPmZdView->OnShowPlanDrawing();
        }
    }

    // The user's choice stands over what making the drawing again set.
    m_bFixedTextHeight = dialog.m_bFixedTextHeight;
    m_pExportCadDlg->SetScaleHint(m_dScale);
    // The fixed-height flag was set after the rebuild, and there may have been no rebuild at all,
    // so the whole window is painted once more.
    RedrawAll();
}
