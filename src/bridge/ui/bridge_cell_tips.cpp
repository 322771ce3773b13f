// Hover tips of the bridge tables' coded cells: the texts a pier row or a template row holds on one
// line, shown as lines of tab-separated columns. They read the grid and never change it.

#include "bridge/bridge.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "table/list_ex.h"

namespace {

// The text of a cell the grid may show a tip for; "" for any other.
CString TipCellText(CListEx* grid, int row, int col)
{
    if (!grid || row < 0 || col < 1)
        return CString();
    return grid->GetCellText(row, col);
}

// The column headings of a structure's positions and sizes, by its shape.
CString SizeHeadings(const CString& shape)
{
    CString headings = "编号\t纵距\t横距\t";
    if (shape.Find("圆形") == 0)
        headings += "直径";
    else if (shape.Find("其他") == 0)
        headings += "半径";
    else if (shape.Find("圆角") == 0)
        headings += "横长\t纵长\t半径";
    else
        headings += "横长\t纵长";
    return headings;
}

// Rows of positions and sizes one per line, their values in columns.
CString SizeRows(CString sizes)
{
    sizes.Replace("|", "\n");
    sizes.Replace(";", "\t");
    return sizes;
}

// The components a structure text stands for in the process's bridge model.
int StructuresOf(const CString& text, CArray<CBridge::CQlJg>& structures)
{
    const CBridge* model = model_host::BridgeModel();
    return model ? model->ParseStructureText(text, structures) : 0;
}

constexpr const char* kNoStructure = "模板或数据有误";

} // namespace

CString CBridge::DescribeCenterAxis(const CString& text)
{
    if (text.IsEmpty())
        return CString();
    CStringArray fields;
    SplitString(text, fields, ';');
    const auto field = [&](int i, const char* whenEmpty) {
        const CString value = i < fields.GetSize() ? fields[i] : CString();
        return value.IsEmpty() ? CString(whenEmpty) : value;
    };
    const CString offsetMode = field(0, "斜向偏移");
    const CString transverseMode = field(2, "夹角");
    const CString longitudinalMode = field(4, "夹角");
    CString tip = "墩中心偏移方式:\t" + offsetMode + "\n墩中心偏距:\t" + field(1, "") +
                  "\n横轴定向方式:\t" + transverseMode + "\n横轴" + transverseMode + ":\t" +
                  field(3, "") + "\n纵轴定向方式:\t" + longitudinalMode;
    if (longitudinalMode != "平行中线")
        tip += "\n纵轴" + longitudinalMode + ":\t" + field(5, "");
    return tip;
}

CString CBridge::FormatPierCenterTip(CListEx* grid, int row, int col)
{
    return DescribeCenterAxis(TipCellText(grid, row, col));
}

CString CBridge::FormatTemplateStructureTip(CListEx* grid, int row, int col)
{
    const CString shape = TipCellText(grid, row, col - 1);
    const CString sizes = TipCellText(grid, row, col);
    if (shape.IsEmpty() || sizes.IsEmpty())
        return CString();
    return SizeHeadings(shape) + "\n" + SizeRows(sizes) + "\n\n";
}

CString CBridge::FormatStructureTip(CListEx* grid, int row, int col)
{
    const CString text = TipCellText(grid, row, col);
    if (text.IsEmpty())
        return CString();
    CArray<CQlJg> structures;
    if (StructuresOf(text, structures) == 0)
        return kNoStructure;
    CString tip;
    for (const CQlJg& structure : structures)
        tip += structure.m_strPart + "\t" + structure.m_strForm + "\n" + SizeHeadings(structure.m_strForm) +
               "\n" + SizeRows(structure.m_strSize) + "\n\n";
    return tip;
}

CString CBridge::FormatStructureElevationTip(CListEx* grid, int row, int col)
{
    const CString structureText = TipCellText(grid, row, col - 1);
    const CString elevationText = TipCellText(grid, row, col);
    if (structureText.IsEmpty() || elevationText.IsEmpty())
        return CString();
    CStringArray elevations;
    SplitString(elevationText, elevations, '|');
    CArray<CQlJg> structures;
    if (StructuresOf(structureText, structures) == 0)
        return kNoStructure;

    CString tip;
    if (structures.GetSize() > 1) {
        // One elevation stands for every structure.
        const bool shared = elevations.GetSize() == 1;
        for (int i = 0; i < structures.GetSize(); ++i) {
            const CString& part = structures[i].m_strPart;
            if (shared || i < elevations.GetSize())
                tip += part + "高程:\t" + elevations[shared ? 0 : i] + "\n";
            else
                tip += part + "高程:\n";
        }
        return tip;
    }

    CStringArray values;
    SplitString(elevations[0], values, ';');
    if (values.GetSize() <= 1)
        return CString();
    CQlJg& structure = structures[0];
    // A template the check has not reached yet carries no units: count them as the placement will.
    if (structure.m_aUnit.IsEmpty())
        structure.ComputeUnits();
    for (int j = 0; j < structure.m_aUnit.GetSize(); ++j) {
        tip += structure.m_strPart + "序号" + FormatInt(j + 1);
        tip += j < values.GetSize() ? "高程:\t" + values[j] + "\n" : CString("高程:\n");
    }
    return tip;
}
