/*
 * Keeps the bridge model's state rules and its lookups by template name. A reset empties the
 * lists, puts the sample templates back as plain text rows and then drops the computed flags, so
 * units exist only after a later check has built them. The name listing and the usage search both
 * rest on one convention: "-" separates a template's name from a structure part, and the rows of
 * one template stand together as a run. Display settings are created the first time a part is
 * looked up, so that lookup changes the model.
 */
#include "bridge/bridge.h"

#include <limits>

namespace {

// A pier's or a variable-section template's structure text names a pier template whole, or one
// structure part of it as "name-part" (with an empty part: any part).
bool NamesTemplate(const CString& text, const CString& name, const CString& namePart)
{
    // The second test is a prefix match, which is what lets an empty part stand for any part: "A-"
    // begins "A-墩身".
    return text == name || text.Find(namePart) == 0;
}

struct SampleTemplateRow {
    const char* name;
    const char* part;
    const char* form;
    const char* sizes;
};

// Rows of one template must stay adjacent, since templates are recognised as runs of equal names.
// Serials of the four-cornered shapes step by four, the number of their corners: *D1, *D5, up to
// *D29.
const SampleTemplateRow kSampleTemplates[] = {
    {"示例铁路桥墩", "桩基", "圆形",
     "*Z1;-1.6;-3.75;1|2;-1.6;-1.25;1|3;-1.6;1.25;1|4;-1.6;3.75;1|5;1.6;-3.75;1|6;1.6;-1.25;1|"
     "7;1.6;1.25;1|8;1.6;3.75;1"},
    {"示例铁路桥墩", "承台", "四边形", "*C1;0;0;9.5;5.2"},
    {"示例铁路桥墩", "墩身", "圆端形", "*S1;0;0;4;2.2"},
    {"示例公路桥墩", "桩基", "圆形", "*Z1;0;-3.55;1.6|*Z2;0;3.55;1.6"},
    {"示例公路桥墩", "承台", "四边形", "*C1;0;-3.55;2.5;2.5|*C5;0;3.55;2.5;2.5"},
    {"示例公路桥墩", "系梁", "四边形", "*J1;0;0;4.6;1.2"},
    {"示例公路桥墩", "墩柱", "四边形", "*S1;0;-3.55;1.5;1.1|*S5;0;3.55;1.5;1.1"},
    {"示例公路桥墩", "盖梁", "四边形", "*G1;0;0;12;1.7"},
    {"示例公路桥墩", "垫石", "四边形",
     "*D1;-0.43;-5.1;1;0.65|*D5;-0.43;-1.7;1;0.65|*D9;-0.43;1.7;1;0.65|*D13;-0.43;5.1;1;0.65|"
     "*D17;0.43;-5.1;1;0.65|*D21;0.43;-1.7;1;0.65|*D25;0.43;1.7;1;0.65|*D29;0.43;5.1;1;0.65"},
};

} // namespace

CBridge::CQlJgUnit& CBridge::CQlJgUnit::operator=(const CQlJgUnit& other)
{
    // Without this test a self-assignment would empty the unit's own label below.
    if (this == &other)
        return *this;
    m_strName.Empty();
    m_dSizeA = other.m_dSizeA;
    m_dSizeB = other.m_dSizeB;
    m_dRadius = other.m_dRadius;
    m_strSizeText = other.m_strSizeText;
    m_strPrefix = other.m_strPrefix;
    m_nSerial = other.m_nSerial;
    m_nSerialKind = other.m_nSerialKind;
    m_dHzAzimuth = other.m_dHzAzimuth;
    m_dZzAzimuth = other.m_dZzAzimuth;
    m_ptCenter = other.m_ptCenter;
    m_aCross = other.m_aCross;
    m_aCorner = other.m_aCorner;
    return *this;
}

void CBridge::CQlJgUnit::Reset()
{
    constexpr double unset = std::numeric_limits<double>::quiet_NaN();
    m_dSizeA = m_dSizeB = m_dRadius = 0.0;
    m_strSizeText.Empty();
    m_strPrefix.Empty();
    m_nSerial = 1;
    m_nSerialKind = 1;
    m_dHzAzimuth = kHalfPi;
    m_dZzAzimuth = 0.0;
    m_ptCenter = CPtEx();
    // NaN marks a centre that was never set; zero would pass for a real position at the origin.
    m_ptCenter.x = m_ptCenter.y = m_ptCenter.z = unset;
    m_aCross.RemoveAll();
    m_aCorner.RemoveAll();
}

void CBridge::Reset()
{
    m_aJgMb.RemoveAll();
    m_aQl.RemoveAll();
    m_aJgShow.RemoveAll();
    m_aBjmMb.RemoveAll();
    m_aBjmFy.RemoveAll();
    m_bJgMbChecked = 0;
    m_bBjmMbChecked = 0;
    AddSampleTemplates();
    ClearComputed();
}

void CBridge::ClearComputed()
{
    // Only flags are dropped. Units and placed points stay in memory, so a reader must test the
    // flag before using them.
    m_bJgMbChecked = 0;
    m_bBjmMbChecked = 0;
    for (CQl& bridge : m_aQl)
        bridge.m_bComputed = 0;
}

void CBridge::AddSampleTemplates()
{
    // Rows are appended without looking for existing ones, so a second call would list both
    // templates twice.
    for (const SampleTemplateRow& sample : kSampleTemplates) {
        CQlJg row;
        row.m_strMbName = sample.name;
        row.m_strPart = sample.part;
        row.m_strForm = sample.form;
        row.m_strSize = sample.sizes;
        m_aJgMb.Add(std::move(row));
    }
}

int CBridge::GetTemplateNames(CStringArray& names, BOOL withParts) const
{
    names.RemoveAll();
    // A template of one part is listed by its name alone.
    const auto dropLoneEntry = [&names] {
        // The last two entries belong to the same template here. "A", "A-墩身" loses its second
        // entry, while in "A", "A-承台", "A-墩身" the entry before the last holds a "-" and all stay.
        // The samples thus give 2 names without parts and 11 with them.
        const int count = names.GetSize();
        if (count > 1 && names[count - 2].Find('-') < 0)
            names.RemoveAt(count - 1);
    };
    int first = 0;
    for (int i = 0; i < m_aJgMb.GetSize(); ++i) {
        const CQlJg& row = m_aJgMb[i];
        // Only the previous row is compared, so a name that returns after another template is
        // listed again.
        if (i == 0 || row.m_strMbName != m_aJgMb[i - 1].m_strMbName) {
            if (withParts)
                dropLoneEntry();
            names.Add(row.m_strMbName);
            first = i;
        } else if (!withParts) {
            continue;
        } else {
            bool seen = false;
            // The search for a repeated part starts at the run's first row, so equal parts of
            // other templates don't count.
            for (int k = first; k < i && !seen; ++k)
                seen = m_aJgMb[k].m_strPart == row.m_strPart;
            if (seen)
                continue;
        }
        if (withParts)
            names.Add(row.m_strMbName + "-" + row.m_strPart);
    }
    if (withParts)
        dropLoneEntry();
    return names.GetSize();
}

CString CBridge::DescribeTemplateUse(const CString& name, const CString& part) const
{
    if (name.IsEmpty())
        return CString();
    const CString namePart = name + "-" + part;
    CString use;
    for (const CQl& bridge : m_aQl) {
        // Stays null until the bridge's first match, which writes the bridge name; later matches
        // add only pier names, as in "A桥:1;2".
        const CString* lastPier = nullptr;
        for (const CQlDt& pier : bridge.m_aDt) {
            if (!NamesTemplate(pier.m_strJg, name, namePart))
                continue;
            if (!lastPier) {
                if (!use.IsEmpty())
                    use += " ";
                use += bridge.m_strName + ":" + pier.m_strName;
            } else if (*lastPier != pier.m_strName) {
                // The rows of one pier follow each other: each pier is listed once.
                use += ";" + pier.m_strName;
            }
            lastPier = &pier.m_strName;
        }
    }
    for (const CBjmQlJgMb& varSection : m_aBjmMb)
        if (NamesTemplate(varSection.m_strStartMb, name, namePart) ||
            NamesTemplate(varSection.m_strEndMb, name, namePart))
            use += (use.IsEmpty() ? "变截面:" : " 变截面:") + varSection.m_strName;
    return use;
}

CBridge::CQlJgShow CBridge::FindShowSetting(const CString& part)
{
    for (const CQlJgShow& setting : m_aJgShow)
        if (setting.m_strPart == part)
            return setting;
    // An unknown part gets the defaults: shown, with centre and all corners, without cross lines.
    CQlJgShow setting;
    setting.m_strPart = part;
    m_aJgShow.Add(setting);
    return setting;
}
