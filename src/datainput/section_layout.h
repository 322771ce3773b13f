#pragma once
// What the layouts of the cross-section tables share: a column described in one call, and the
// stations that their station columns offer.

#include "datainput/grid_layout.h"
#include "platform/cstring.h"

#include <utility>
#include <vector>

// A data column: heading, width weight, type code, tooltip, drop-down entries and right-click
// commands; the column's other fields are set on the result.
CGridColumn SectionColumn(const CString& heading, int width, int type, const CString& hint = CString(),
                          std::vector<CString> choices = {}, std::vector<std::pair<int, CString>> menu = {});
// The same for a column of a kept-text table, its heading and type as the table gives them.
CGridColumn SectionColumn(const CInputColumn& column, int width, const CString& hint = CString(),
                          std::vector<CString> choices = {}, std::vector<std::pair<int, CString>> menu = {});

// The station of every cross-section ground-line row, in the table's order, repeats kept.
std::vector<CString> SectionGroundLineStations();
// The station of every row of the whole line's profile ground line, in order.
std::vector<CString> ProfileGroundLineStations();
