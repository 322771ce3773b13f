#pragma once
// The tables of the 26 survey calculation tools: title, columns and input count of each, as data.
// Two tools follow a setting: the trigonometric heights ("SJGCH") the distance type, the detail
// survey ("SBCLDATA") the observation mode.

#include "geometry/input_text.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"

#include <span>
#include <string_view>
#include <vector>

struct CToolColumn {
    CString line1;      // empty under an earlier column's span
    int span = 1;
    CString line2;
    int width = 4;      // minimum characters
    int inputType = 8;  // 3 number, 4 signed number, 7 angle text, 8 any text
    int carry = 0;
    CString hint;       // default part, then "|row|text" parts
};

struct CToolLayout {
    CString key;
    CString title;
    int inputCount = 0;    // columns 1..n are typed and stored
    int clearsNotes = 0;   // the transformation tools show no title notes
    int hasDrawing = 1;    // 0: the "图形" button is disabled
    std::vector<CToolColumn> columns;
    std::vector<CString> headings;   // each column's two lines, as its cells judge input

    // Column c (from 0) as its cells judge input.
    CInputColumn InputColumn(size_t c) const { return {headings[c].GetString(), columns[c].inputType}; }
};

// How a tool's input cells judge their texts, found once for all the rows of its table. The layout
// must outlive it.
class CToolCellRules {
public:
    explicit CToolCellRules(const CToolLayout& layout);
    CToolCellRules(const CToolCellRules&) = delete;
    CToolCellRules& operator=(const CToolCellRules&) = delete;
    // Whether input cell c (from 1) takes the text as typing into it would; a cell that is no
    // input takes any.
    bool Takes(int c, std::string_view text) const { return !Judges(c) || m_rules[static_cast<size_t>(c - 1)].Takes(text); }
    // Whether input cell c can refuse a text at all.
    bool Judges(int c) const { return c >= 1 && c <= static_cast<int>(m_judges.size()) && m_judges[static_cast<size_t>(c - 1)]; }

private:
    std::vector<CInputColumn> m_columns;   // the rules point at them
    std::vector<CKeptFieldRule> m_rules;
    std::vector<char> m_judges;
};

// The layout of a tool key; FALSE for a key that is no tool.
BOOL GetToolLayout(const CString& key, int distanceType, int observationMode, CToolLayout* layout);

// The cells of a row of a tool as the project file keeps it (its cells joined by commas).
void ToolRowCells(const CString& key, const CString& row, CStringArray& cells);
// Whether every field of a row of a tool as the project file keeps it (its cells joined by
// commas) is one the field's column takes, as typing into the cell would judge it.
bool ToolRowTakesItsTexts(const CToolLayout& layout, const CString& row);
// The refusal of the first of a row's input cells that its column does not take ("“4OO”不是有效的
// 数值"); empty when it takes them all.
CString ToolCellsFault(const CToolLayout& layout, const CStringArray& cells);

// The fields of a common point of the four- and the seven-parameter transformation, as the
// common-point grid takes them: the coordinates before the transformation, then after. The
// settings keep a point as its cells joined by ",".
inline constexpr CInputColumn kFourParamPointFields[] = {
    {"转换前X", 4}, {"转换前Y", 4}, {"转换后X", 4}, {"转换后Y", 4},
};
inline constexpr CInputColumn kSevenParamPointFields[] = {
    {"转换前X", 4}, {"转换前Y", 4}, {"转换前Z", 4}, {"转换后X", 4}, {"转换后Y", 4}, {"转换后Z", 4},
};
// The refusal of the first field of a kept common point that its column does not take ("“4OO”不是
// 有效的数值"); empty when it takes them all. Fields beyond the columns are not read.
CString CommonPointFault(std::span<const CInputColumn> fields, const CString& point);
