// The context command that edits a slope, ditch or template line of a cell in the segment dialog,
// its title, headings and help chosen by the kind of template the cell holds.

#include "datainput/data_view.h"

#include "crosssection/ui/get_hdm_data_dlg.h"

#include <initializer_list>

namespace {

constexpr const char* kSlopeTemplateHelp =
    "输入指定的横断面模板数据：\r\n"
    "　　可以使用辅助输入分类型添加或插入到模板数据。\r\n"
    "　　坡度有两种方式：一是仅需输入1:m中的m值，垂直时输入0，后一列“高度或宽度”数据中输入高差，高差上为正、下为负。二是当坡度很小或水平时，用%表示，坡度由中向外上为正、下为负，当坡度中含有%时，后面的“高度或宽度”数据应输入宽度。宽度由中向外则为正，反之为负。如：\r\n"
    "0.5　　6　表示以1：0.5的坡向上6米，常用于挖方边坡。\r\n"
    "1.5　　-6　表示以1：1.5的坡向下6米，常用于填方边坡。\r\n"
    "0　　-1　表示垂直向下1米\r\n"
    "0%　　1　表示水平向外1米\r\n"
    "-3%　　2　表示下3%的坡，向外2米。 \r\n"
    "　　边坡控制类型：“自由”边坡指与地面线相交后自动截断，“强制”边坡则不会被截断和延伸，仅用于特殊情况，排水沟拉坡段无效。“变坡”指边坡坡高超过该值时忽略该级边坡模板使用下一级边坡进行戴帽，“最大”指如果按指定的最大坡高可以戴帽到地面线，则不再进行下一级边坡戴帽，“最小”指如果坡高小于指定的最小坡高值，则取消该级边坡，使用上一级戴帽至地面线。\r\n"
    "　　点击最后一行将自动添加数据，按右键可以进行插入、删除、复制、粘贴等操作。";
constexpr const char* kDitchTemplateHelp =
    "输入指定的横断面模板数据：\r\n"
    "　　可以使用辅助输入分类型添加或插入到模板数据。 排水沟通常包含下护坡道，应先添加一段平台再添加水沟。\r\n"
    "　　坡度有两种方式：一是仅需输入1:m中的m值，垂直时输入0，后一列“高度或宽度”数据中输入高差，高差上为正、下为负。二是当坡度很小或水平时，用%表示，坡度由中向外上为正、下为负，当坡度中含有%时，后面的“高度或宽度”数据应输入宽度。宽度由中向外则为正，反之为负。如：\r\n"
    "0.5　　6　表示以1：0.5的坡向上6米。\r\n"
    "1.5　　-6　表示以1：1.5的坡向下6米。\r\n"
    "0　　-1　表示垂直向下1米\r\n"
    "0%　　1　表示水平向外1米\r\n"
    "-3%　　2　表示下3%的坡，向外2米\r\n"
    "　　点击最后一行将自动添加数据，按右键可以进行插入、删除、复制、粘贴等操作。";
constexpr const char* kSectionTemplateHelp =
    "输入指定的横断面模板数据：\r\n"
    "　　坡度有两种方式：一是仅需输入1:m中的m值，垂直时输入0，后一列“高度或宽度”数据中输入高差，高差上为正、下为负。二是当坡度很小或水平时，用%表示，坡度由中向外上为正、下为负，当坡度中含有%时，后面的“高度或宽度”数据应输入平距。宽度由中向外则为正，反之为负。如：\r\n"
    "0.5　　6　表示以1：0.5的坡向上6米。\r\n"
    "1.5　　-6　表示以1：1.5的坡向下6米。\r\n"
    "0　　-1　表示垂直向下1米\r\n"
    "0%　　1　表示水平向外1米\r\n"
    "-3%　　2　表示下3%的坡，向外2米\r\n"
    "　　点击最后一行将自动添加数据，按右键可以进行插入、删除、复制、粘贴等操作。";

struct TemplateDialogSetup {
    const char* caption;
    int controlType;
    const char* help;
};
const TemplateDialogSetup kSlopeTemplateSetup = {"获取指定的边坡模板参数", 1, kSlopeTemplateHelp};
const TemplateDialogSetup kDitchTemplateSetup = {"获取指定的模板参数", 0, kDitchTemplateHelp};
const TemplateDialogSetup kSectionTemplateSetup = {"获取指定的横断面模板参数", 0, kSectionTemplateHelp};

bool IsOneOf(const CString& kind, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        if (kind == key)
            return true;
    return false;
}

// The set-up of the template kind, null for one the dialog's defaults serve. A type such as
// "沟外挖边坡" names both words and is a slope.
const TemplateDialogSetup* TemplateSetupOf(const CString& kind)
{
    if (IsOneOf(kind, {"HDM_LTBP", "HDM_RTBP", "HDM_LWBP", "HDM_RWBP", "HDM_LGWTBP", "HDM_RGWTBP", "HDM_LGWWBP",
                       "HDM_RGWWBP"}) ||
        kind.Find("边坡") >= 0)
        return &kSlopeTemplateSetup;
    if (IsOneOf(kind, {"HDM_LBG", "HDM_RBG", "HDM_LPSG", "HDM_RPSG", "HDM_LJSG", "HDM_RJSG", "PMZD_ZHPCHQW"}) ||
        kind.Find("沟") >= 0)
        return &kDitchTemplateSetup;
    if (IsOneOf(kind, {"HDM_DDFY", "HDM_DZHFY"}))
        return &kSectionTemplateSetup;
    return nullptr;
}

} // namespace

void CDataView::OnSectionLineDataDlg()
{
    const int row = m_List.GetCurRow();
    const int column = m_List.GetCurCol();
    if (row < 0 || column < 1)
        return;
    // The library holds templates of every kind; its row names the kind in "模板类型".
    const CString kind = m_strDataType == "HDM_MBK" ? m_List.GetCellText(row, 2) : m_strDataType;
    CGetHdmDataDlg dialog;
    dialog.m_strData = m_List.GetCellText(row, column);
    if (const TemplateDialogSetup* setup = TemplateSetupOf(kind)) {
        dialog.m_strCaption = setup->caption;
        dialog.m_strCol1Title = "坡度";
        dialog.m_strCol2Title = "高度或宽度";
        dialog.m_bCadImport = 1;
        dialog.m_bControlType = setup->controlType;
        dialog.m_strHint = setup->help;
    }
    if (dialog.DoModal() != IDOK)
        return;
    m_List.SetCellText(row, column, dialog.m_strData);
    StoreGridToDoc(TRUE);
    OnCompute();
}
