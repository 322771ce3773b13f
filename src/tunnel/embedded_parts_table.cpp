// The embedded parts of the tunnel listed in the whole line's result table, after every row's
// name and station were checked.

#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "tunnel/input_columns.h"
#include "tunnel/sui_dao.h"

namespace {

struct EmbeddedPartsColumn {
    const char* heading;
    const char* unit;
};

// An entry's index is its table column less one. The count of six is repeated in the CreateTable
// call and the heading loop, so a new column has to be added in all three and in the row filling.
constexpr EmbeddedPartsColumn kEmbeddedPartsColumns[] = {
    {"序号", ""}, {"名称", ""}, {"桩号", ""}, {"偏距", "(m)"}, {"高差", "(m)"}, {"备注", ""},
};

} // namespace

// Returns 1 once the table is filled and 0 otherwise. The input checks finish before CreateTable
// is reached, so faulty rows put up a message and no table is begun.
int CSuiDao::MakeEmbeddedPartsTable()
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line)
        return 0;
    if (const CString untaken = FirstUntakenRowFault<CSdAlert>(m_arAlert, tunnel_input_columns::kEmbeddedParts,
                                                              "隧道预埋数据", "名称",
                                                              [](const CSdAlert& part) { return part.m_strName; });
        !untaken.IsEmpty()) {
        line->ActivateTable("", untaken);
        return 0;
    }
    CString faults;
    for (int i = 0; i < m_arAlert.GetSize(); ++i) {
        CSdAlert& part = m_arAlert[i];
        const CString number = "第" + FormatInt(i + 1);
        if (part.m_strName.IsEmpty() || part.m_strStation.IsEmpty()) {
            faults += number + "行数据桩号与预埋构件名称必须输入。\r\n";
            continue;
        }
        // The parsed station is stored in the row itself, where the filling loop reads it; rows
        // that parse keep theirs even if another row's fault stops the table.
        part.m_dStation = line->ParseStation(part.m_strStation);
        if (part.m_dStation < -1e9)
            faults += number + "行数据桩号不存在。\r\n";
    }
    // The faults of all rows are gathered first, at most one per row, so that a single message
    // names every row to correct.
    if (!faults.IsEmpty()) {
        line->ActivateTable("", faults);
        return 0;
    }
    // The table view refuses a table without rows.
    const int n = m_arAlert.GetSize();
    if (n == 0 || !line->CreateTable(n, 6, "隧道预埋构件表", TRUE)) {
        line->ActivateTable("", "请先输入隧道预埋构件数据。");
        return 0;
    }
    line->ActivateTable("", CString());
    for (int c = 0; c < 6; ++c)
        line->SetColumn(c + 1, kEmbeddedPartsColumns[c].heading, kEmbeddedPartsColumns[c].unit, 1, 4);
    for (int i = 0; i < n; ++i) {
        const CSdAlert& part = m_arAlert[i];
        const int row = i + 1;
        line->SetItemRow(i, row);
        line->SetCellInt(row, 1, row, 0);
        line->SetCellText(row, 2, part.m_strName);
        // The station is written from its parsed value, not as typed, while offset, height
        // difference and remark are passed on as the row holds them.
        line->SetCellText(row, 3, line->FormatStation(part.m_dStation));
        line->SetCellText(row, 4, part.m_strOffset);
        line->SetCellText(row, 5, part.m_strHeightDiff);
        line->SetCellText(row, 6, part.m_strRemark);
    }
    return 1;
}
