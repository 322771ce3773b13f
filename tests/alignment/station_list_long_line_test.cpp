// The station list of a long line with many structures, junctions and chain breaks, entry for
// entry against the list the sorted insertion gave before it was made to grow with the stations
// only: the change of algorithm must not move, merge or label a single station differently.

#include "structure_line_fixture.h"

#include "alignment/profile_records.h"
#include "alignment/station_records.h"
#include "platform/codepage.h"

#include <QFile>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class StationListLongLineTest : public StructureLineTest {
protected:
    // Eight legs of 700 m turning left and right in turn, each corner a spiral curve.
    void AddLongLine()
    {
        const auto points = Traverse({0, 0}, {{90, 700}, {120, 700}, {85, 700}, {130, 700},
                                              {95, 700}, {60, 700}, {100, 700}, {70, 700}});
        AddJd("QD", "K0+000", points[0]);
        const Curve curves[] = {{"60", "400", "60"}, {"50", "500", "50"}, {"40", "350", "40"},
                                {"", "600", ""},     {"70", "450", "70"}, {"60", "380", "80"},
                                {"50", "420", "50"}};
        for (int i = 0; i < 7; ++i) {
            CString name;
            name.Format("JD%d", i + 1);
            AddJd(name, "", points[i + 1], curves[i]);
        }
        AddJd("ZD", "", points[8]);
    }

    void AddStructures()
    {
        AddStructure("桥梁", "一号桥", "K0+400", "K0+540", "20m+4*25m+20m");
        AddStructure("隧道", "一号隧道", "K0+540", "K0+900", "");
        AddStructure("桥梁", "二号桥", "K2+000", "K2+090", "3*30m");
        AddStructure("隧道", "二号隧道", "K2+500", "K3+050", "");
        AddStructure("桥梁", "三号桥", "K3+300", "K3+390.5", "20m+50.5m+20m");
        AddStructure("桥梁", "四号桥", "K4+100", "K4+160", "3*20m");
        AddStructure("隧道", "三号隧道", "K4+160", "K4+700", "");
    }

    // J0 reaches back to the line's start, J4's zone is cut by its end; J3 lies past the short
    // chain break. J5 stands on an arc, where a junction has no zone and so leaves no station.
    void AddJunctions()
    {
        const CString side = "1;90;50;15;-10;15;-10;3.5;5;3.5;5";
        const struct {
            const char* name;
            const char* station;
            CString data;
        } rows[] = {{"J0", "K0+010", side},        {"J1", "K0+300", side + "|" + side},
                    {"J2", "K1+700", side + "|0"}, {"J3", "K3+800", "0|" + side},
                    {"J4", "K5+580", side + "|" + side}, {"J5", "K4+950", side + "|" + side}};
        for (const auto& r : rows) {
            CPmZdView::CJchk row;
            row.m_strName = r.name;
            row.m_strStation = r.station;
            row.m_strData = r.data;
            View().m_arrJchk.Add(row);
        }
    }

    // Ground points every 37.5 m: some fall on whole stations, the rest between them.
    void AddGroundPoints()
    {
        CArray<CPmZdView::CZdmDmx>& rows = View().m_arrZdmDmx;
        rows.SetSize(140);
        for (int i = 0; i < rows.GetSize(); ++i) {
            rows[i].m_dMileage = kOrigin + 37.5 * i;
            rows[i].m_dElevation = 98.0 + (i % 7) * 0.5;
        }
        View().m_bGroundLineDone = 1;
    }

    // One line per entry: station, kind, source, profile code, sides, structures, label.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> lines;
        for (const CZh& zh : m_pView->m_arrZh) {
            char head[160];
            std::snprintf(head, sizeof head, "%.9f %#x %d %d %d [", zh.station - kOrigin, zh.kind, zh.sourceIndex,
                          zh.profileCode, zh.sideMask);
            std::string line = head;
            for (int i = 0; i < zh.indexList.GetSize(); ++i)
                line.append(i ? "," : "").append(std::to_string(zh.indexList[i]));
            line += "]";
            if (!zh.text.IsEmpty())
                line.append(" ").append(GbkToUtf8(zh.text.GetString()));
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(StationListLongLineTest, EveryEntryIsAsBefore)
{
    View().m_BzhHdm.SetDefaultsForType(1);
    View().m_bWidthsDone = 0;
    View().m_dStationInterval = 20.0;
    AddLongLine();
    // A long chain (20 m counted twice) and a short one (80.5 m skipped).
    AddChainBreak("1250", "1230");
    AddChainBreak("3100", "3180.5");
    AddGradeRows({"K0+000,100", "K0+600,106,8000", "K1+150,101,6000", "K2+200,108,9000", "K2+800,102,7000",
                  "K3+700,107,8000", "K4+400,103,6000", "K5+200,104"});
    View().m_bProfileDesignDone = 0;
    AddStructures();
    AddJunctions();
    AddGroundPoints();
    ASSERT_EQ(View().BuildStationList(), 1) << Reported();

    QFile file(TESSELIN_FIXTURES "/station_list/long_line.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<std::string> expected;
    while (!file.atEnd())
        expected.push_back(file.readLine().trimmed().toStdString());
    const std::vector<std::string> entries = Entries();
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i], expected[i]) << "entry " << i;
}

} // namespace
