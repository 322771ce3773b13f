// The writer of the whole-line section of the project file: the settings block and every input
// table of the whole line, one row a record, fields joined without quoting.

#include "alignment/file/whole_line_section_format.h"
#include "alignment/file/whole_line_settings.h"
#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "platform/cstringarray.h"

namespace {

// Couples the output file with the list of places whose texts had to be altered, so the block
// writers below take one argument for both. The file pointer is borrowed: nothing here closes or
// deletes it, and it has to stay valid as long as this object writes. Lines reach the file in the
// order of the calls, so the order of calls is the layout of the section.
class SectionWriter {
public:
    explicit SectionWriter(CCryptFile* file) : m_file(file) {}

    // The line break is added here, so callers pass text without one; a break inside the text
    // would split one record into two lines.
    void Line(const CString& text) { m_file->WriteString(text + "\n", TRUE); }
    void Note(const CString& place) { m_places.Note(place); }
    // The row number is meant for people and counts from 1; callers pass their loop index plus
    // one.
    void NoteRow(const char* block, int row) { m_places.NoteRow(block, row); }
    void ReportChangedTexts() const { m_places.Report("全线测设数据"); }

private:
    CCryptFile* m_file;
    CChangedTextPlaces m_places;
};

// One data row: texts are brought into their safe form in the record itself, so that the model
// holds what the file holds.
class Row {
public:
    // The flags hold for each Text call on the row, so cells that need different treatment need a
    // Row of their own, as PlateValues does. The separator changes only where a cell itself
    // contains commas.
    explicit Row(int flags, char separator = ',') : m_flags(flags), m_separator(separator) {}

    Row& Text(CString& member)
    {
        // The member is edited in place and the call tells whether it had to be. The mark is set
        // and never cleared, so one altered text among many clean ones is still reported for the
        // row.
        if (MakeSectionTextSafe(member, m_flags))
            m_changed = true;
        return Append(member);
    }
    Row& Int(int value) { return Append(FormatInt(value)); }
    Row& Real(double value) { return Append(FormatDouble(value, -8)); }
    // Joins a field exactly as given, without the safety step of Text. Whoever calls it directly
    // answers for the field holding neither the separator nor a line break.
    Row& Append(const CString& field)
    {
        // A flag is used rather than a test for an empty line, because the first field may itself
        // be empty: the fields "" and "5" must give ",5", while a test on the line would give "5"
        // and shift the columns.
        if (!m_first)
            m_line += m_separator;
        m_first = false;
        m_line += field;
        return *this;
    }

    const CString& GetLine() const { return m_line; }
    bool Changed() const { return m_changed; }
    void MarkChanged() { m_changed = true; }

private:
    int m_flags;
    char m_separator;
    CString m_line;
    bool m_first = true;
    bool m_changed = false;
};

// Writes the opening line, one line a record and the closing line; an empty list still gives both
// frame lines. The callback gets the record by non-const reference, which is what lets Row::Text
// correct the model. The order of calls inside the callback is the column order of the file, so
// moving one changes the format.
template <class T, class Fields>
void WriteBlock(SectionWriter& out, const char* name, CArray<T>& list, int flags, Fields fields)
{
    out.Line(CString("[") + name + "]");
    for (int i = 0; i < list.GetSize(); ++i) {
        Row row(flags);
        fields(row, list[i]);
        // Asked only after the callback has run, since the mark is set while the fields are being
        // added.
        if (row.Changed())
            out.NoteRow(name, i + 1);
        out.Line(row.GetLine());
    }
    out.Line(CString("[") + name + "结束]");
}

void WritePlates(SectionWriter& out, const char* name, CArray<CPmZdView::CBzhHdm::CBk>& plates)
{
    // The flags are given directly here, while most other blocks look theirs up by a table name.
    WriteBlock(out, name, plates, SafeComma, [](Row& row, CPmZdView::CBzhHdm::CBk& plate) {
        row.Text(plate.m_strName).Text(plate.m_strKind).Int(plate.m_bShown ? 1 : 0);
        row.Real(plate.m_dWidth).Real(plate.m_dCrossfall).Real(plate.m_dKerbHeight);
    });
}

// The per-plate texts of one side, sized to the side's standard plates (the model keeps that size).
CString PlateValues(CArray<CPmZdView::CLkHpData::CBk>& values, int count, bool& changed)
{
    // Alters the model, not just the output: surplus values are cut off and missing ones added as
    // new items, and a negative count is taken as 0. With a count of 3 the cell always has two
    // commas, so a value's position tells its plate; with 0 the cell is empty.
    values.SetSize(count > 0 ? count : 0);
    Row part(kPlateValueFlags);
    for (int j = 0; j < values.GetSize(); ++j)
        part.Text(values[j].m_strText);
    // Set but never cleared, so the caller can pass the same flag for the left and the right side
    // and learn whether either changed.
    if (part.Changed())
        changed = true;
    return part.GetLine();
}

// Serves both the width and the crossfall table, which share a record type. A row reads
// station|left values|right values|transition, for example "100|3.75,0.5|3.75,0.5|x" with two
// plates a side; the crossfall table has one more cell before the transition.
void WriteWidthRows(SectionWriter& out, const char* name, CArray<CPmZdView::CLkHpData>& rows,
                    const CPmZdView::CBzhHdm& plates, bool crossfall)
{
    out.Line(CString("[") + name + "]");
    for (int i = 0; i < rows.GetSize(); ++i) {
        CPmZdView::CLkHpData& data = rows[i];
        // The outer separator is a bar because the two plate cells are comma lists; with a comma
        // here, the end of the left side could not be told from the start of the right.
        Row row(kPlateRowTextFlags, '|');
        row.Text(data.m_strStation);
        // PlateValues works with a Row of its own, so its changes do not show in this row's mark
        // and need this second flag.
        bool changed = false;
        // Append and not Text: each value has already been made safe in the model, and the joined
        // cell is a temporary whose commas must stay.
        row.Append(PlateValues(data.m_arrLeft, plates.m_nLeftCount, changed));
        row.Append(PlateValues(data.m_arrRight, plates.m_nRightCount, changed));
        if (crossfall)
            row.Text(data.m_strCircleImprovement);
        row.Text(data.m_strTransition);
        if (changed || row.Changed())
            out.NoteRow(name, i + 1);
        out.Line(row.GetLine());
    }
    out.Line(CString("[") + name + "结束]");
}

// An edge line is stored as a whole line. A text that the reader would take for a line of the
// section's frame gets an empty last cell, which the edge line's own rows ignore.
void WriteEdgeLines(SectionWriter& out, const char* name, CArray<CDlBx>& lines)
{
    // Built once, as it serves both as the last line of the block and as a text that no stored
    // line may equal.
    const CString closing = CString("[") + name + "结束]";
    out.Line(CString("[") + name + "]");
    for (int i = 0; i < lines.GetSize(); ++i) {
        // A reference, so the corrections below also land in the model, which then matches the
        // file.
        CString& text = lines[i].m_strInput;
        bool changed = MakeSectionTextSafe(text, SafeKeepSpaces);
        // Compared after the safety step, because the altered text is what gets written. A line
        // equal to "[左道路边线数据结束]" becomes "[左道路边线数据结束],", which no longer equals the closing line
        // and so cannot end the block early.
        if (text == kSectionTerminator || text == closing || IsSectionMarkerLine(text) ||
            IsWholeLineBlockOpening(text)) {
            text += ",";
            changed = true;
        }
        if (changed)
            out.NoteRow(name, i + 1);
        out.Line(text);
    }
    out.Line(closing);
}

} // namespace

// Writes in a fixed order: marker, settings, tables, terminator, then the report. Saving can alter
// the view, since texts are made safe in place and plate value lists are resized.
int CPmZdView::WriteProjectSection(CCryptFile* file)
{
    SectionWriter out(file);
    out.Line(kWholeLineSectionMarker);

    out.Line("[项目设置]");
    for (const WholeLineSetting& setting : WholeLineSettings()) {
        // Such settings are still in the table so that older files can be read, but they get no
        // line in a new file.
        if (setting.flags & SettingNotWritten)
            continue;
        bool changed = false;
        const CString value = WholeLineSettingText(*this, setting, changed);
        // Settings are reported by their key, as they have no row number.
        if (changed)
            out.Note(CString("项目设置“") + setting.key + "”");
        // A station interval of 20 gives "桩号间隔:20.000000". The value is the rest of the line, so a
        // colon inside it does no harm as long as the first one is taken as the divider.
        out.Line(CString(setting.key) + ":" + value);
    }
    out.Line("[项目设置结束]");

    WritePlates(out, "左标准板块数据", m_BzhHdm.m_arrLeft);
    WritePlates(out, "右标准板块数据", m_BzhHdm.m_arrRight);
    // The "PMZD_" name only selects the safety flags for the row's texts and does not reach the
    // file; the block's name in the file is the second argument.
    WriteBlock(out, "断链数据", m_arrDuanLian, WholeLineRowSafeFlags("PMZD_DUANLIAN"), [](Row& row, CDuanLian& r) {
        row.Text(r.m_strBackStation).Text(r.m_strAheadStation).Text(r.m_strPrefix);
    });
    // One of the two plan blocks is written, never both: type 0 gives the "交点数据" block, any other
    // value the "线元数据" block. The list of the type not chosen is left out of the section.
    if (m_nPlanDataType == 0) {
        WriteBlock(out, "交点数据", m_arrJd, WholeLineRowSafeFlags("PMZD_PM"), [](Row& row, CJd& r) {
            row.Text(r.m_strName).Text(r.m_strStation).Text(r.m_strX).Text(r.m_strY);
            row.Text(r.m_strLs1).Text(r.m_strRadius).Text(r.m_strLs2);
            row.Text(r.m_strStartRadius).Text(r.m_strEndRadius);
        });
    } else {
        WriteBlock(out, "线元数据", m_arrJm, WholeLineRowSafeFlags("PMZD_PM"), [](Row& row, CJm& r) {
            row.Text(r.m_strStation).Text(r.m_strX).Text(r.m_strY).Text(r.m_strAzimuth);
            row.Text(r.m_strKind).Text(r.m_strStartRadius).Text(r.m_strEndRadius);
        });
    }
    WriteBlock(out, "纵断面地面线数据", m_arrZdmDmx, WholeLineRowSafeFlags("PMZD_ZDMDMX"), [](Row& row, CZdmDmx& r) {
        row.Text(r.m_strStation).Text(r.m_strElevation);
    });
    WriteBlock(out, "纵断面设计数据", m_arrZdmShj, WholeLineRowSafeFlags("PMZD_ZDMSHJ"), [](Row& row, CZdmShj& r) {
        row.Text(r.m_strStation).Text(r.m_strElevation).Text(r.m_strRadius);
    });
    // The number of values a side comes from m_nLeftCount and m_nRightCount, not from the lengths
    // of the plate lists written above.
    WriteWidthRows(out, "路幅宽度数据", m_arrLkData, m_BzhHdm, false);
    WriteEdgeLines(out, "左道路边线数据", m_arrDlBxLeft);
    WriteEdgeLines(out, "右道路边线数据", m_arrDlBxRight);
    // The last argument adds the m_strCircleImprovement cell, which the width table does not have.
    WriteWidthRows(out, "路幅横坡数据", m_arrHpData, m_BzhHdm, true);
    WriteBlock(out, "桥梁隧道数据", m_arrQlSd, WholeLineRowSafeFlags("PMZD_QLSD"), [](Row& row, CQlSdData& r) {
        row.Text(r.m_strLabelStation).Text(r.m_strStartStation).Text(r.m_strEndStation);
        row.Text(r.m_strType).Text(r.m_strName).Text(r.m_strAngle).Text(r.m_strSpans);
        row.Text(r.m_strLeftWidth).Text(r.m_strRightWidth);
    });
    WriteBlock(out, "交叉口数据", m_arrJchk, WholeLineRowSafeFlags("PMZD_JCHK"), [](Row& row, CJchk& r) {
        row.Text(r.m_strName).Text(r.m_strStation).Text(r.m_strData);
    });
    WriteBlock(out, "控制点数据", m_arrKzd, WholeLineRowSafeFlags("PMZD_KZD"), [](Row& row, CKzd& r) {
        row.Text(r.m_strName).Text(r.m_strX).Text(r.m_strY).Text(r.m_strH);
        row.Text(r.m_strRemark).Text(r.m_strStation);
    });
    WriteBlock(out, "加桩数据", m_arrJzh, WholeLineRowSafeFlags("PMZD_JZH"), [](Row& row, CJzh& r) {
        row.Text(r.m_strStation).Text(r.m_strName);
    });

    WriteBlock(out, "定桩查询数据", m_arrDzhChx, WholeLineRowSafeFlags("PMZD_ZHCHX"), [](Row& row, CDzhChx& r) {
        row.Text(r.m_strStation).Text(r.m_strAngle).Text(r.m_strOffsets).Text(r.m_strRemark);
    });
    WriteBlock(out, "定点查询数据", m_arrDdChx, WholeLineRowSafeFlags("PMZD_ZBCHX"), [](Row& row, CDdChx& r) {
        row.Text(r.m_strName).Text(r.m_strX).Text(r.m_strY).Text(r.m_strH).Text(r.m_strZoneStation);
    });
    // This list shares its record type with the "加桩数据" block but has its own block name and its
    // own flags.
    WriteBlock(out, "板块宽度横坡查询数据", m_arrBkChx, WholeLineRowSafeFlags("PMZD_BKCHX"), [](Row& row, CJzh& r) {
        row.Text(r.m_strStation).Text(r.m_strName);
    });
    WriteBlock(out, "直线求交1数据", m_arrZhxQj, WholeLineRowSafeFlags("PMZD_ZHXQJ1"), [](Row& row, CZhxQj& r) {
        row.Text(r.m_strStartX).Text(r.m_strStartY).Text(r.m_strEndX).Text(r.m_strEndY);
        row.Text(r.m_strAzimuth).Text(r.m_strRemark);
    });
    WriteBlock(out, "直线求交2数据", m_arrZhxQjFy, WholeLineRowSafeFlags("PMZD_ZHXQJ2"), [](Row& row, CZhxQjFy& r) {
        row.Text(r.m_strStationX).Text(r.m_strStationY).Text(r.m_strBacksightX);
        row.Text(r.m_strBacksightY).Text(r.m_strStartAngle).Text(r.m_strStartDistance);
        row.Text(r.m_strEndAngle).Text(r.m_strEndDistance).Text(r.m_strRemark);
    });
    WriteBlock(out, "极坐标放样数据", m_arrJzbFy, WholeLineRowSafeFlags("PMZD_JZBFY"), [](Row& row, CJzbFy& r) {
        row.Text(r.m_strStationPoint).Text(r.m_strBacksightPoint).Text(r.m_strStartStation);
        row.Text(r.m_strEndStation).Text(r.m_strRemark).Int(r.m_bShowSideStakes);
    });
    WriteBlock(out, "四边形结构放样数据", m_arrSbxJgw, WholeLineRowSafeFlags("PMZD_SBXJGW"), [](Row& row, CSbxJgw& r) {
        row.Text(r.m_strStation).Text(r.m_strAngle).Text(r.m_strOffset).Text(r.m_strFront);
        row.Text(r.m_strBack).Text(r.m_strLeft).Text(r.m_strRight).Text(r.m_strRemark);
        row.Text(r.m_strMode).Text(r.m_strCenterElevation).Text(r.m_strCrossSlope);
        row.Text(r.m_strDisplay);
    });
    WriteBlock(out, "小桥涵主体数据", m_QhData.m_arrBody, WholeLineRowSafeFlags("PMZD_QH_BODY"), [](Row& row, CQhBody& r) {
        row.Text(r.m_strCenterStation).Text(r.m_strAngle).Text(r.m_strCenterOffset);
        row.Text(r.m_strWidth).Text(r.m_strEdgeLines).Text(r.m_strLeftLength);
        row.Text(r.m_strRightLength).Text(r.m_strRemark).Text(r.m_strOpeningDirection);
        row.Text(r.m_strLeftElevation).Text(r.m_strRightElevation).Text(r.m_strStructureForm);
        row.Text(r.m_strDisplay);
    });
    // Text and number columns are mixed here; the numbers go through Real and so never mark the
    // row as changed.
    WriteBlock(out, "八字墙数据", m_QhData.m_arrBzq, WholeLineRowSafeFlags("PMZD_QH_BZQ"), [](Row& row, CQhBzq& r) {
        row.Text(r.m_strCenterStation).Text(r.m_strWingWallPosition).Text(r.m_strFlareAngle);
        row.Text(r.m_strWingWallLength).Real(r.m_dWallTopWidth).Real(r.m_dWallBackSlope);
        row.Real(r.m_dRearWallHeight).Real(r.m_dFrontWallHeight).Real(r.m_dFoundationThickness);
        row.Real(r.m_dFrontApronWidth).Real(r.m_dBackApronWidth).Text(r.m_strDisplay);
        row.Text(r.m_strFlowGrade).Text(r.m_strOpeningHeightDiff);
    });
    WriteBlock(out, "小桥涵锥坡数据", m_QhData.m_arrZhp, WholeLineRowSafeFlags("PMZD_QH_ZHP"), [](Row& row, CQhZhp& r) {
        row.Text(r.m_strCenterStation).Text(r.m_strConePosition).Text(r.m_strConeHeight);
        row.Text(r.m_strLongAxisLength).Text(r.m_strTransAxisLength).Text(r.m_strPointSpacing);
    });
    WriteBlock(out, "单桩号定桩放样数据", m_arrDzhFyD, WholeLineRowSafeFlags("PMZD_DZHFY_D"), [](Row& row, CDzhFyD& r) {
        row.Text(r.m_strStation).Text(r.m_strAngle).Text(r.m_strOffsets).Text(r.m_strHeightDiff);
        row.Text(r.m_strCrossfallMode).Text(r.m_strMedianMode).Text(r.m_strRotation);
        row.Text(r.m_strRemark).Text(r.m_strMeasuredElevation);
    });
    WriteBlock(out, "连续定桩放样数据", m_arrDzhFyLx, WholeLineRowSafeFlags("PMZD_DZHFY_LX"), [](Row& row, CDzhFyLx& r) {
        row.Text(r.m_strStartStation).Text(r.m_strEndStation).Text(r.m_strIncrement);
        row.Text(r.m_strAngle).Text(r.m_strOffsets).Text(r.m_strHeightDiff);
        row.Text(r.m_strCrossfallMode).Text(r.m_strMedianMode).Text(r.m_strRotation);
        row.Text(r.m_strDisplayMode).Text(r.m_strRemark);
    });
    // The count is written as the record holds it; it is not worked out from m_strData.
    WriteBlock(out, "分组定桩放样数据", m_arrDzhFyFz, WholeLineRowSafeFlags("PMZD_DZHFY_FZ"), [](Row& row, CDzhFyFz& r) {
        row.Text(r.m_strName).Int(r.m_nCount).Text(r.m_strDisplayMode).Text(r.m_strHeightDiff);
        row.Text(r.m_strCrossfallMode).Text(r.m_strMedianMode).Text(r.m_strRotation);
        row.Text(r.m_strData);
    });
    WriteBlock(out, "结构物坐标数据", m_arrJgwZb, WholeLineRowSafeFlags("PMZD_JGWZB"), [](Row& row, CJgwZb& r) {
        row.Text(r.m_strStation).Text(r.m_strAnglesDistances).Text(r.m_strName).Int(r.m_bShow);
    });
    WriteBlock(out, "定点放样数据", m_arrDdFy, WholeLineRowSafeFlags("PMZD_DDFY"), [](Row& row, CDdFy& r) {
        row.Text(r.m_strName).Text(r.m_strX).Text(r.m_strY).Text(r.m_strH);
        row.Text(r.m_strDesignOffset).Text(r.m_strHeightDiff).Text(r.m_strCrossfallMode);
        row.Text(r.m_strMedianMode).Text(r.m_strRotation).Text(r.m_strZoneStation);
    });
    WriteBlock(out, "轨道粗调数据", m_arrGdJzhCht, WholeLineRowSafeFlags("PMZD_GDJZHCHT"), [](Row& row, CGdJzhCht& r) {
        row.Text(r.m_strName).Text(r.m_strX).Text(r.m_strY).Text(r.m_strH);
        row.Text(r.m_strFormworkOffset).Text(r.m_strHeightDiff);
    });
    WriteBlock(out, "交叉口放样数据", m_arrJchkFy, WholeLineRowSafeFlags("PMZD_JCHKFY"), [](Row& row, CJchkFy& r) {
        row.Text(r.m_strStationPoint).Text(r.m_strBacksightPoint).Text(r.m_strJunctionName);
        row.Real(r.m_dCurveSpacing).Real(r.m_dStraightSpacing);
    });
    WriteBlock(out, "锥坡放样数据", m_arrZhpFy, WholeLineRowSafeFlags("PMZD_ZHPFY"), [](Row& row, CZhpFy& r) {
        row.Text(r.m_strName).Text(r.m_strCenterStation).Text(r.m_strPosition).Text(r.m_strAngle);
        row.Real(r.m_dEdgeOffset).Real(r.m_dTransLength).Real(r.m_dLongLength);
        row.Real(r.m_dPointSpacing);
    });
    WriteBlock(out, "锥坡超欠挖数据", m_arrZhpChqw, WholeLineRowSafeFlags("PMZD_ZHPCHQW"), [](Row& row, CZhpChqw& r) {
        row.Text(r.m_strName).Text(r.m_strApexX).Text(r.m_strApexY).Text(r.m_strApexH);
        row.Text(r.m_strAAzimuth).Text(r.m_strBAngle).Text(r.m_strASlope).Text(r.m_strBSlope);
        row.Text(r.m_strBSlopeDirection).Text(r.m_strMeasured);
    });

    // The terminator comes after the last block, and the report after that, when the list of
    // altered places is complete.
    out.Line(kSectionTerminator);
    out.ReportChangedTexts();
    return TRUE;
}
