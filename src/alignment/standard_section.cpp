/*
 * Builds and checks the plates of a standard cross section, held as a left and a right list from
 * the centre outwards. Defaults are filled on the left, mirrored to the right and then checked.
 * Each plate has a width and an outer offset; the width type says which of the two is the input,
 * and CheckPlates derives the other before it tests names, kinds, widths and kerbs. Run
 * CheckPlates again after editing plates, since the counts, the indexes and the total width come
 * from it.
 */
#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"

#include <string_view>

namespace {

struct DefaultPlate {
    const char* name;
    const char* kind;
    double width;
    double crossfall;
    double kerb;
};

// Left plates of each riro type, innermost first; the right side mirrors them.
const DefaultPlate kType0[] = {{"左中分带", "中分带", 1.5, 0.0, 0.2},
                               {"左行车道", "车道", 12.0, -0.02, 0.0},
                               {"左硬路肩", "硬路肩", 3.0, -0.02, 0.0},
                               {"左土路肩", "土路肩", 0.75, -0.03, 0.0}};
const DefaultPlate kType1[] = {{"左行车道", "车道", 3.75, -0.02, 0.0},
                               {"左硬路肩", "硬路肩", 1.5, -0.02, 0.0},
                               {"左土路肩", "土路肩", 0.75, -0.03, 0.0}};
const DefaultPlate kType2[] = {{"左车行道", "车道", 7.5, -0.02, 0.0},
                               {"左人行道", "人行道", 5.0, 0.02, 0.15}};
const DefaultPlate kType3[] = {{"左中分带", "中分带", 3.0, 0.0, 0.2},
                               {"左车行道", "车道", 12.0, -0.02, 0.0},
                               {"左人行道", "人行道", 5.0, 0.02, 0.15}};
const DefaultPlate kType4[] = {{"左机动车道", "车道", 7.5, -0.02, 0.0},
                               {"左侧分带", "绿化带", 2.0, -0.02, 0.2},
                               {"左非机道", "车道", 5.0, -0.02, 0.0},
                               {"左人行道", "人行道", 6.5, 0.02, 0.15}};
const DefaultPlate kType5[] = {{"左中分带", "中分带", 4.5, 0.0, 0.2},
                               {"左快车道", "车道", 12.0, -0.02, 0.0},
                               {"左侧分带", "绿化带", 6.0, -0.02, 0.2},
                               {"左慢车道", "车道", 7.5, -0.02, 0.0},
                               {"左人行道", "人行道", 10.0, 0.02, 0.15}};
const DefaultPlate kType6[] = {{"左轨", "轨道", 0.75, 0.0, 0.0}};

// Appends to the list without clearing it, and leaves the offsets to be derived later.
template <size_t N>
void FillPlates(CArray<CPmZdView::CBzhHdm::CBk>& plates, const DefaultPlate (&table)[N])
{
    for (const DefaultPlate& row : table) {
        CPmZdView::CBzhHdm::CBk plate;
        plate.m_strName = row.name;
        plate.m_strKind = row.kind;
        plate.m_dWidth = row.width;
        plate.m_dCrossfall = row.crossfall;
        plate.m_dKerbHeight = row.kerb;
        plates.Add(plate);
    }
}

// Running sum of the widths, so the order of the plates matters: 1.5, 12, 3 and 0.75 give the
// offsets 1.5, 13.5, 16.5 and 17.25.
void DeriveOffsets(CArray<CPmZdView::CBzhHdm::CBk>& plates)
{
    for (int i = 0; i < plates.GetSize(); ++i)
        plates[i].m_dOffset = (i == 0 ? 0.0 : plates[i - 1].m_dOffset) + plates[i].m_dWidth;
}

// The reverse of DeriveOffsets. An offset smaller than the one before gives a negative width,
// which CheckSide refuses.
void DeriveWidths(CArray<CPmZdView::CBzhHdm::CBk>& plates)
{
    for (int i = 0; i < plates.GetSize(); ++i)
        plates[i].m_dWidth = plates[i].m_dOffset - (i == 0 ? 0.0 : plates[i - 1].m_dOffset);
}

}  // namespace

CPmZdView::CBzhHdm::CBzhHdm()
{
    Reset();
}

CPmZdView::CBzhHdm::CBzhHdm(const CBzhHdm& other)
{
    // Gives a value to the members that CopyFrom does not touch.
    Reset();
    CopyFrom(other);
}

CPmZdView::CBzhHdm& CPmZdView::CBzhHdm::operator=(const CBzhHdm& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

// Takes its argument by value, so the source cannot change during the copy, even when it is this
// object.
void CPmZdView::CBzhHdm::AssignFrom(CBzhHdm other)
{
    CopyFrom(other);
}

// The legacy heights, the legacy slot flags and the error text stay the target's own.
void CPmZdView::CBzhHdm::CopyFrom(const CBzhHdm& other)
{
    m_bValid = other.m_bValid;
    m_dTotalWidth = other.m_dTotalWidth;
    m_nRiroType = other.m_nRiroType;
    m_nWidthType = other.m_nWidthType;
    m_nLeftMedian = other.m_nLeftMedian;
    m_nRightMedian = other.m_nRightMedian;
    m_nLeftCarriageway = other.m_nLeftCarriageway;
    m_nRightCarriageway = other.m_nRightCarriageway;
    m_nPlateCount = other.m_nPlateCount;
    m_nLeftCount = other.m_nLeftCount;
    m_nRightCount = other.m_nRightCount;
    m_nShownCount = other.m_nShownCount;
    m_nLeftShownCount = other.m_nLeftShownCount;
    m_nRightShownCount = other.m_nRightShownCount;
    m_arrLeft = other.m_arrLeft;
    m_arrRight = other.m_arrRight;
}

void CPmZdView::CBzhHdm::Reset()
{
    m_dLegacySeparatorKerb = 0.0;
    m_dLegacySidewalkKerb = 0.0;
    m_bValid = 0;
    m_dTotalWidth = 0.0;
    m_nRiroType = 0;
    m_nWidthType = 0;
    // -1 stands for no such plate; 0 would name the innermost one.
    m_nLeftMedian = -1;
    m_nRightMedian = -1;
    m_nLeftCarriageway = -1;
    m_nRightCarriageway = -1;
    m_nPlateCount = 0;
    m_nLeftCount = 0;
    m_nRightCount = 0;
    m_nShownCount = 0;
    m_nLeftShownCount = 0;
    m_nRightShownCount = 0;
    m_strError.Empty();
    for (BYTE& slot : m_bLegacySlots)
        slot = 0;
    m_arrLeft.RemoveAll();
    m_arrRight.RemoveAll();
}

// Reset also returns the width type to 0, so the widths of the table are the input and CheckPlates
// computes the offsets from them. Returns the result of that check.
int CPmZdView::CBzhHdm::SetDefaultsForType(int type)
{
    Reset();
    switch (type) {
    case 0: FillPlates(m_arrLeft, kType0); break;
    case 1: FillPlates(m_arrLeft, kType1); break;
    case 2: FillPlates(m_arrLeft, kType2); break;
    case 3: FillPlates(m_arrLeft, kType3); break;
    case 4: FillPlates(m_arrLeft, kType4); break;
    case 5: FillPlates(m_arrLeft, kType5); break;
    case 6: FillPlates(m_arrLeft, kType6); break;
    default: break;
    }
    MirrorLeftToRight();
    return CheckPlates();
}

// Replaces whatever the right side held. The names must change sides because CheckSide wants each
// right name to start with "右"; "左行车道" becomes "右行车道", while kind, width, crossfall and kerb stay
// equal.
void CPmZdView::CBzhHdm::MirrorLeftToRight()
{
    m_nLeftCount = m_arrLeft.GetSize();
    m_nRightCount = m_nLeftCount;
    m_arrRight.SetSize(m_nLeftCount);
    for (int i = 0; i < m_nLeftCount; ++i) {
        m_arrRight[i] = m_arrLeft[i];
        m_arrRight[i].m_strName.Replace("左", "右");
    }
}

// Takes the widths as the input whatever the width type is, and checks nothing.
void CPmZdView::CBzhHdm::ComputeOffsets()
{
    m_nLeftCount = m_arrLeft.GetSize();
    DeriveOffsets(m_arrLeft);
    m_nRightCount = m_arrRight.GetSize();
    DeriveOffsets(m_arrRight);
}

// Returns 1 and sets m_bValid when both sides pass, otherwise 0 with the reason in m_strError.
int CPmZdView::CBzhHdm::CheckPlates()
{
    // Type 6 is entered by widths only, so the width type is forced before it chooses what to
    // derive.
    if (m_nRiroType == 6)
        m_nWidthType = 0;
    m_nLeftCount = m_arrLeft.GetSize();
    m_nRightCount = m_arrRight.GetSize();
    if (m_nWidthType == 0) {
        DeriveOffsets(m_arrLeft);
        DeriveOffsets(m_arrRight);
    } else {
        DeriveWidths(m_arrLeft);
        DeriveWidths(m_arrRight);
    }

    // CheckSide adds to the total and shown counts and takes -1 as not yet found, so everything is
    // cleared first. A failed check thus leaves the section marked invalid.
    m_bValid = 0;
    m_dTotalWidth = 0.0;
    m_strError.Empty();
    m_nPlateCount = m_nLeftCount + m_nRightCount;
    m_nShownCount = 0;
    m_nLeftShownCount = 0;
    m_nRightShownCount = 0;
    m_nLeftMedian = -1;
    m_nRightMedian = -1;
    m_nLeftCarriageway = -1;
    m_nRightCarriageway = -1;

    // Stops at the first fault, so the right side is not looked at while the left one has an
    // error.
    if (!CheckSide(true) || !CheckSide(false))
        return 0;
    m_nShownCount = m_nLeftShownCount + m_nRightShownCount;
    m_bValid = 1;
    return 1;
}

// Works on one side through references to that side's members, and stops at the first bad plate
// with a message that counts plates from 1. It needs the plate counts and widths that CheckPlates
// has just set.
int CPmZdView::CBzhHdm::CheckSide(bool left)
{
    CArray<CBk>& plates = left ? m_arrLeft : m_arrRight;
    const CString head = left ? "道路板块设置有误：左第" : "道路板块设置有误：右第";
    const char* side = left ? "左" : "右";
    int& shown = left ? m_nLeftShownCount : m_nRightShownCount;
    int& carriageway = left ? m_nLeftCarriageway : m_nRightCarriageway;
    int& median = left ? m_nLeftMedian : m_nRightMedian;

    const int count = left ? m_nLeftCount : m_nRightCount;
    for (int i = 0; i < count; ++i) {
        CBk& plate = plates[i];
        const CString n = FormatInt(i + 1);
        // Trims the stored name itself, so later lookups use the trimmed text.
        plate.m_strName.Trim();
        const CString& name = plate.m_strName;
        // Lengths are in bytes, with two for a Chinese character, so a name needs the side
        // character and at least one more: "左轨" just passes.
        if (name.GetLength() < 4) {
            m_strError = head + n + "板块名称太短";
            return 0;
        }
        if (name.Left(2) != side) {
            m_strError = CString("道路板块设置有误：为避免误用，") + side + "第" + n + "板块名称应以“" +
                         side + "”开头。";
            return 0;
        }
        if (name.Find('+') >= 0 || name.Find('-') >= 0 || name.Find("－") >= 0 ||
            name.Find(';') >= 0 || name.Find(',') >= 0) {
            m_strError = head + n +
                         (left ? "板块名称不应含有“+、-”号、分号、逗号及其他特殊字符，不要以数字结尾。"
                               : "板块名称不应含有“+、-”号、分号、逗号及其他特殊字符，不要以数字结尾。。");
            return 0;
        }
        for (int j = 0; j < i; ++j) {
            const CString& earlier = plates[j].m_strName;
            const CString m = FormatInt(j + 1);
            if (name == earlier) {
                m_strError = head + n + "板块不应与第" + m + "板块同名";
                return 0;
            }
            // FindPlateByPrefix takes the first plate whose name starts the text. If "左车道" came
            // before "左车道外", it would catch texts meant for the latter; the reverse order is
            // allowed because the longer name is then tried first.
            if (name.Find(earlier) >= 0) {
                m_strError = head + n + "板块的名称(" + name + ")不应包含第" + m + "板块的名称(" +
                             earlier + "）";
                return 0;
            }
        }
        if (plate.m_strKind.IsEmpty()) {
            m_strError = head + n + "板块属性必须选择";
            return 0;
        }
        if (plate.m_bShown)
            ++shown;
        // Keeps the innermost lane or track plate: index 1 in the table of type 3, where a median
        // comes first, and 0 in that of type 4.
        if (carriageway == -1 && (plate.m_strKind == "车道" || plate.m_strKind == "轨道"))
            carriageway = i;
        if (plate.m_strKind == "中分带") {
            if (i != 0) {
                m_strError = CString("道路板块设置有误：") + side +
                             "中分带只能位于最内侧的板块，其它板块属性不能是中分带";
                return 0;
            }
            median = 0;
        }
        // In offset mode the width is a difference, hence the different wording for the same test.
        if (plate.m_dWidth < 0.0) {
            m_strError = head + n +
                         (m_nWidthType == 0 ? "板块宽度应大于0" : "板块宽度中的偏距应大于上一板块偏距");
            return 0;
        }
        if (plate.m_dKerbHeight != 0.0 && plate.m_strKind != "中分带" &&
            plate.m_strKind != "绿化带" && plate.m_strKind != "人行道") {
            m_strError = head + n +
                         (left ? "板块道牙高度应当为0。只有属性为中分带、绿化带、人行道的板块允许设置道牙高度。详见帮助。"
                               : "板块，道牙高度应当为0。只有属性为中分带、绿化带、人行道的板块允许设置道牙高度。详见帮助。");
            return 0;
        }
        m_dTotalWidth += plate.m_dWidth;
    }
    return 1;
}

// Returns -1 for a left plate, 1 for a right one and 0 for none, when index stays at -10000. With
// the plates of type 0, "左硬路肩+0.5" gives -1 and index 2. The names should have passed CheckPlates,
// as an empty name would match every text.
int CPmZdView::CBzhHdm::FindPlateByPrefix(CString text, int* index) const
{
    *index = -10000;
    if (text.IsEmpty())
        return 0;
    // Only the start counts: no search through the rest of the text.
    const auto startsWith = [&](const CString& name) { return text.view().starts_with(std::string_view(name.GetString())); };
    for (int i = 0; i < m_arrLeft.GetSize(); ++i) {
        if (startsWith(m_arrLeft[i].m_strName)) {
            *index = i;
            return -1;
        }
    }
    for (int i = 0; i < m_arrRight.GetSize(); ++i) {
        if (startsWith(m_arrRight[i].m_strName)) {
            *index = i;
            return 1;
        }
    }
    return 0;
}
