// Pier rows of older project files: their centre texts and pile descriptions in today's forms.

#include "bridge/bridge.h"
#include "geometry/number_text.h"
#include "geometry/serial_names.h"
#include "model/kept_columns.h"

#include <cmath>

namespace {

// A list of positions; an empty text is the single position 0.
CStringArray OldPositions(const CString& text)
{
    CStringArray positions;
    SplitString(text, positions, ';');
    if (positions.IsEmpty())
        positions.Add("0");
    return positions;
}

} // namespace

void CBridge::CQlDt::ConvertOldCenterText(const CString& oldText)
{
    CString mode, offset, angle, azimuth, axis;
    SplitInto(oldText, ';', {&mode, &offset, &angle, &azimuth, &axis});
    m_strOffsetMode = mode.IsEmpty() || mode == "相交中线" ? "斜向偏移" : "垂直偏移";
    // Built in place: older projects hold thousands of pier rows.
    m_strCenter = m_strOffsetMode;
    m_strCenter += ';';
    m_strCenter += offset.IsEmpty() ? "0" : offset.GetString();
    if (!azimuth.IsEmpty()) {
        m_strCenter += ";方位角;";
        m_strCenter += azimuth;
    } else {
        m_strCenter += ";夹角;";
        m_strCenter += angle.IsEmpty() ? "90" : angle.GetString();
    }
    if (axis.IsEmpty() || axis == "垂直横轴") {
        m_strCenter += ";夹角;90";
    } else if (axis == "平行中线") {
        m_strCenter += ";平行中线;90";
    } else {
        m_strCenter += ";方位角;";
        m_strCenter += axis;
    }
}

CString CBridge::ConvertOldStructure(const CString& part, const CString& longitudinal,
                                     const CString& transverse, const CString& sizes,
                                     const CString& firstSerial)
{
    CString prefix;
    int serial = 1;
    int kind = 0;
    SplitSerialName(firstSerial, prefix, serial, kind);
    CStringArray along = OldPositions(longitudinal);
    CStringArray across = OldPositions(transverse);

    CString form = "圆形";
    CString sizeFields = sizes;
    if (sizes.Find('*') >= 0) {
        CStringArray pieces;
        SplitString(sizes, pieces, '*');
        if (pieces.GetSize() > 1 && !pieces[1].IsEmpty()) {
            form = "四边形";
            sizeFields = pieces[0] + ";" + pieces[1];
        } else {
            sizeFields = pieces[0];
        }
    } else if (const int semicolon = sizes.Find(';'); semicolon >= 0) {
        form = sizes.Left(semicolon);
        form.Trim();
        if (form.Find("形") < 0)
            form += "形";
        sizeFields = sizes.Mid(semicolon + 1);
    }

    // Older files gave a cap, a shaft or a cap beam by its two extents each way; extents that do
    // not read whole are kept as they stood, for the structure's check to name.
    double l1 = 0.0, l2 = 0.0, t1 = 0.0, t2 = 0.0;
    if (along.GetSize() == 2 && across.GetSize() == 2 && form == "圆形" &&
        (part.Find("承台") >= 0 || part.Find("墩身") >= 0 || part.Find("盖梁") >= 0) &&
        ReadTextNumber(along[0], l1).IsEmpty() && ReadTextNumber(along[1], l2).IsEmpty() &&
        ReadTextNumber(across[0], t1).IsEmpty() && ReadTextNumber(across[1], t2).IsEmpty()) {
        form = "四边形";
        sizeFields = FormatDouble(std::fabs(t1 - t2), -4) + ";" + FormatDouble(std::fabs(l1 - l2), -4);
        along.RemoveAll();
        along.Add(FormatDouble((l1 + l2) / 2, -4));
        across.RemoveAll();
        across.Add(FormatDouble((t1 + t2) / 2, -4));
    }

    int step = 1;
    if (form.Find("四边") == 0)
        step = 4;
    else if (form.Find("圆端") == 0)
        step = 6;
    else if (form.Find("圆角") == 0)
        step = 8;
    // Appended in place: a pile group lists many units.
    CString text = part.IsEmpty() ? CString("未定") : part;
    text += ';';
    text += form;
    int k = 0;
    for (const CString& l : along) {
        for (const CString& t : across) {
            text += '|';
            text += MakeSerialName(prefix, serial, kind, k++ * step);
            text += ';';
            text += l;
            text += ';';
            text += t;
            text += ';';
            text += sizeFields;
        }
    }
    return text;
}
