// The inspection tables: the layered kinds lay out on the layering, made first, and offer the
// layers, stations, check positions and instrument points of the project; each kind and its spot
// check keep lists of their own; structure rows get IDs that never repeat one already given.

#include "data_view_fixture.h"

#include "alignment/control_point_row.h"
#include "alignment/pm_element.h"
#include "platform/local_date.h"

namespace {

using Batch = CJcView::CFcJc;
using Inspection = CJcView::CJgwJc;

// Each test sets up the project through m_inspection, m_sections and m_line, shows a kind in
// m_view, then checks the grid's column attributes and cells or the lists a store has written.
class InspectionKinds : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        // A fixed day makes the offered dates predictable. Its one-digit month and day also show
        // the padding: 3 and 5 become "03" and "05".
        SetLocalDateSource([] { return CLocalDate{2024, 3, 5}; });
    }

    void TearDown() override
    {
        // The date source is set through a free function and not held by the fixture, so it has to
        // be taken back here or later tests would run on the fixed day.
        SetLocalDateSource(nullptr);
        DataViewFixture::TearDown();
    }

    // A layering of three layers in two zones over two sections, top layer number 10.
    void Layered()
    {
        // The flag marks the layering as made, so that showing a layered kind goes straight to its
        // columns. Zone 96 has two layers and zone 94 has one, which together make the total of 3;
        // these numbers have to agree.
        m_inspection.m_layeringReady = 1;
        m_inspection.m_layerTotal = 3;
        m_inspection.m_builtLayerCount = 10;
        m_inspection.m_zones.Add({96, 0, 2});
        m_inspection.m_zones.Add({94, 2, 1});
        // The array gets its final size before the loop below stores pointers to its elements.
        // Resizing it later could leave m_section dangling.
        m_sections.m_arDDmSj.SetSize(2);
        // Continuous mileage counts from 1e6 at K0 while there is no chain break.
        m_sections.m_arDDmSj[0].m_Zh.station = 1e6 + 1200;
        // Less the 1e6 of K0 this is 1250.5, shown as K1+250.500.
        m_sections.m_arDDmSj[1].m_Zh.station = 1e6 + 1250.5;
        // The section is taken by reference because its address is kept; the address of a loop
        // copy would be invalid after each pass.
        for (const CHdm::CDDmSj& section : m_sections.m_arDDmSj) {
            CJcView::CFcDm layered;
            layered.m_section = &section;
            m_inspection.m_sections.Add(layered);
        }
    }

    // Coordinates are text here, so an empty string can stand for one that was not entered.
    void AddControlPoint(const char* name, const char* x, const char* y)
    {
        CPmZdView::CKzd point;
        point.m_strName = name;
        point.m_strX = x;
        point.m_strY = y;
        m_line.m_arrKzd.Add(point);
    }

    // Plates are appended, so the order of the calls gives the indices that m_nLeftMedian,
    // m_nLeftCarriageway and their right-hand counterparts refer to.
    void AddPlate(bool left, const char* name, const char* kind)
    {
        CPmZdView::CBzhHdm::CBk plate;
        plate.m_strName = name;
        plate.m_strKind = kind;
        (left ? m_line.m_BzhHdm.m_arrLeft : m_line.m_BzhHdm.m_arrRight).Add(plate);
    }

    // The choices are copied, so a list taken from one kind can still be compared after another
    // kind is shown.
    std::vector<CString> Choices(int col) const
    {
        const CStringArray& choices = m_view.m_List.m_arrColAttrib[col].m_arrChoices;
        return std::vector<CString>(choices.begin(), choices.end());
    }

    std::vector<CString> Headings()
    {
        std::vector<CString> headings;
        for (int col = 1; col < m_view.m_List.GetColumnCount(); ++col)
            headings.push_back(m_view.m_List.GetColumnTitle(col));
        return headings;
    }

    CString Cell(int row, int col) const { return m_view.m_List.GetCellText(row, col); }
};

TEST_F(InspectionKinds, LayeredKindsNeedTheLayering)
{
    // The layering is made first; without sections to cap, its one reason is told.
    m_inspection.LayerRows(CJcView::LayerCrossSlope, false).SetSize(2);
    m_view.ShowDataType("LJFC_HP");
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"分层填筑需先进行横断面戴帽。\n请先在横断工程下生成横断面图。"});
    // Only the label column is left, so the grid has no data columns to store from.
    EXPECT_EQ(m_view.m_List.GetColumnCount(), 1);
    // 计算 on the empty table keeps the rows it could not show.
    EXPECT_EQ(m_view.StoreGridToDoc(FALSE), 0);
    // Storing from a grid without columns must not be taken for a table the user emptied, or these
    // two rows would be lost.
    EXPECT_EQ(m_inspection.LayerRows(CJcView::LayerCrossSlope, false).GetSize(), 2);
}

TEST_F(InspectionKinds, LayerStationAndDateChoicesComeFromTheLayering)
{
    Layered();
    m_view.ShowDataType("LJFC_HP");
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(Headings(), (std::vector<CString>{"层名", "起点桩号", "终点桩号", "检测位置", "检测数据", "表格名称", "日期"}));
    // The zone names come first, from the top layer down, then the plain numbers: the top is 10
    // and there are three layers, hence 10, 9, 8.
    EXPECT_EQ(Choices(1), (std::vector<CString>{"96区第2层", "96区第1层", "94区第1层", "10", "9", "8"}));
    EXPECT_EQ(Choices(2), (std::vector<CString>{"K1+200.000", "K1+250.500"}));
    EXPECT_EQ(Choices(3), Choices(2));
    EXPECT_EQ(m_view.m_List.m_arrColAttrib[5].m_nType, 11);
    EXPECT_EQ(m_view.m_List.m_arrColAttrib[5].m_arrMenuId[0], 2033);
    EXPECT_EQ(Choices(6), std::vector<CString>{"纵断高程与横坡检测表"});
    EXPECT_EQ(Choices(7), (std::vector<CString>{"2024.03.05", "2024年03月05日"}));
    // No rows are stored yet, so the one row is the blank one for entry.
    EXPECT_EQ(m_view.m_List.GetRowCount(), 1);

    m_view.ShowDataType("LJFC_SHZH_JL");
    EXPECT_EQ(Choices(6), (std::vector<CString>{"路基高程测量记录表(监理抽检)", "水准仪高程测量记录表(监理抽检)"}));
}

TEST_F(InspectionKinds, CheckPositionsFollowTheCarriagewaysAndTheMedian)
{
    Layered();
    CPmZdView::CBzhHdm& plates = m_line.m_BzhHdm;
    plates.Reset();
    // Passing through the empty kind lays the table out again, so each call reads the choices for
    // the plates as they are at that moment.
    const auto positions = [&] {
        m_view.ShowDataType("");
        m_view.ShowDataType("LJFC_PM");
        return Choices(4);
    };
    const std::vector<CString> fixed = {"左路基;左内侧;右内侧;右路基", "左路基;中桩;右路基"};
    EXPECT_EQ(positions(), fixed);

    AddPlate(true, "左中分带", "中分带");
    AddPlate(true, "左行车道", "车道");
    // The indices follow the order of the two AddPlate calls above: the median is 0 and the
    // carriageway is 1.
    plates.m_nLeftMedian = 0;
    plates.m_nLeftCarriageway = 1;
    std::vector<CString> expected = fixed;
    expected.push_back("左路基;左行车道;中桩;右路基");
    EXPECT_EQ(positions(), expected);   // a median on one side only is no median

    AddPlate(false, "右中分带", "中分带");
    AddPlate(false, "右行车道", "车道");
    plates.m_nRightMedian = 0;
    plates.m_nRightCarriageway = 1;
    // With a carriageway on both sides the third entry names both, so it replaces the left-only
    // text instead of joining it. The two entries with the median follow, which makes five in all.
    expected.back() = "左路基;左行车道;中桩;右行车道;右路基";
    expected.push_back("左路基;左中分带;右中分带;右路基");
    expected.push_back("左路基;左行车道;左中分带;右中分带;右行车道;右路基");
    EXPECT_EQ(positions(), expected);

    // The stake-out record offers the carriageways, under the heading of the setting.
    m_view.ShowDataType("LJFC_QZHY");
    EXPECT_EQ(m_view.m_List.GetColumnTitle(4), "指定放样点");
    EXPECT_EQ(Choices(4), (std::vector<CString>{"左行车道;右行车道", "-10;10"}));
    m_inspection.m_showAllPoints = 1;
    // An index of -1 means there is no such plate, though the plate itself is still in the list.
    // The choice then names the right carriageway alone.
    plates.m_nLeftCarriageway = -1;
    m_view.ShowDataType("");
    m_view.ShowDataType("LJFC_QZHY");
    EXPECT_EQ(m_view.m_List.GetColumnTitle(4), "添加放样点");
    EXPECT_EQ(Choices(4), (std::vector<CString>{"右行车道", "-10;10"}));
}

TEST_F(InspectionKinds, InstrumentPointsAreControlPointsWithCoordinatesAndThePlanStart)
{
    Layered();
    AddControlPoint("K1", "100", "200");
    AddControlPoint("K2", "", "200");
    AddControlPoint("K3", "100", "");
    AddControlPoint("K4", "1", "2");
    m_line.m_arrPmElement.SetSize(1);
    m_line.m_arrPmElement[0].m_dStartX = 3500123.4;
    m_line.m_arrPmElement[0].m_dStartY = 500456.6;
    m_view.ShowDataType("JGWJC_PM");
    // K2 lacks X and K3 lacks Y, and a point needs both to be offered. The start of the single
    // plan element adds no entry here.
    EXPECT_EQ(Choices(4), (std::vector<CString>{"K1", "K4"}));
    EXPECT_EQ(Choices(5), Choices(4));

    m_line.m_arrPmElement.SetSize(2);
    m_line.m_arrPmElement[1].m_dStartX = 3500200;
    m_line.m_arrPmElement[1].m_dStartY = 500500;
    m_view.ShowDataType("");
    m_view.ShowDataType("LJFC_PM_JL");
    // The start of the first element is offered for the station with its coordinates rounded to
    // whole numbers: 3500123.4 becomes 3500123 and 500456.6 becomes 500457.
    EXPECT_EQ(Choices(6), (std::vector<CString>{"K1", "K4", "自定义A;3500123;500457"}));
    // The backsight column takes the start of the second element, so the two columns no longer
    // offer the same list.
    EXPECT_EQ(Choices(7), (std::vector<CString>{"K1", "K4", "自定义B;3500200;500500"}));
}

TEST_F(InspectionKinds, EachLayeredListKeepsItsOwnRowsAndUnshownFields)
{
    Layered();
    // The width table has no columns for the positions and the two points. These values therefore
    // test that a store updates the row already in the list and does not build a new one from the
    // cells.
    Batch kept;
    kept.m_layerName = "1";
    kept.m_positions = "左路基;右路基";
    kept.m_stationPoint = "K1";
    kept.m_backsightPoint = "K2";
    m_inspection.LayerRows(CJcView::LayerWidth, false).Add(kept);
    m_inspection.LayerRows(CJcView::LayerCrossSlope, false).Add(kept);

    m_view.ShowDataType("LJFC_KD");
    EXPECT_EQ(Headings(), (std::vector<CString>{"层名", "起点桩号", "终点桩号", "检测数据", "表格名称", "日期"}));
    CListEx& grid = m_view.m_List;
    grid.SetCellText(0, 1, "96区第1层");
    grid.SetCellText(0, 4, "1200;12.5");
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    // The reference is taken after the store, since the store may rebuild the list and move its
    // rows.
    const Batch& width = m_inspection.LayerRows(CJcView::LayerWidth, false)[0];
    EXPECT_EQ(width.m_layerName, "96区第1层");
    EXPECT_EQ(width.m_data, "1200;12.5");
    EXPECT_EQ(width.m_positions, "左路基;右路基");
    EXPECT_EQ(width.m_stationPoint, "K1");
    EXPECT_EQ(width.m_backsightPoint, "K2");

    // The spot check of the cross-slope kind stores into its own list only.
    m_view.ShowDataType("LJFC_HP_JL");
    EXPECT_EQ(grid.GetRowCount(), 1);
    // Three grid rows are two rows of data and the blank one at the end, so two are stored.
    grid.SetRowCount(3);
    grid.SetCellText(0, 1, "2");
    grid.SetCellText(1, 4, " -3; 3 ");
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    ASSERT_EQ(m_inspection.LayerRows(CJcView::LayerCrossSlope, true).GetSize(), 2);
    // Free text is stored as typed, with its spaces.
    EXPECT_EQ(m_inspection.LayerRows(CJcView::LayerCrossSlope, true)[1].m_positions, " -3; 3 ");
    ASSERT_EQ(m_inspection.LayerRows(CJcView::LayerCrossSlope, false).GetSize(), 1);
    EXPECT_EQ(m_inspection.LayerRows(CJcView::LayerCrossSlope, false)[0].m_positions, "左路基;右路基");

    // Here the columns are laid out, so a grid without rows does mean an empty list, and the store
    // succeeds.
    grid.SetRowCount(0);
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_inspection.LayerRows(CJcView::LayerCrossSlope, true).GetSize(), 0);
}

TEST_F(InspectionKinds, ContractorRowsGetTheNextIdOfTheirKind)
{
    m_view.ShowDataType("JGWJC_PM");
    EXPECT_EQ(Headings(), (std::vector<CString>{"工程部位", "限差", "检测数据", "测站点", "后视点", "表格名称", "日期", "ID"}));
    CListEx& grid = m_view.m_List;
    EXPECT_EQ(grid.m_arrColAttrib[8].m_nType, 13);
    EXPECT_EQ(grid.m_arrColAttrib[2].m_arrMenuId[0], 2374);
    EXPECT_EQ(Choices(6), std::vector<CString>{"平面位置检测记录表"});
    grid.SetRowCount(3);
    grid.SetCellText(0, 1, "桥1#墩");
    // The separators are full-width semicolons, as a Chinese input method types them. The store
    // turns them into ";", so "5；-10；10" is kept as "5;-10;10".
    grid.SetCellText(1, 2, "5；-10；10");
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    // This refers to the list itself and not to a row, so it stays valid while stores change the
    // contents.
    CArray<Inspection>& plan = m_inspection.StructureRows(CJcView::StructurePlan, false);
    ASSERT_EQ(plan.GetSize(), 2);
    EXPECT_EQ(plan[0].m_id, 1);
    EXPECT_EQ(plan[1].m_id, 2);
    // The new ID is also written back to the grid, so the next store finds it in the row and gives
    // no second one.
    EXPECT_EQ(Cell(1, 8), "2");
    EXPECT_EQ(plan[1].m_tolerance, "5;-10;10");
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(plan[1].m_id, 2);
    // Despite its name the counter holds the last ID given: after IDs 1 and 2 it is 2, and storing
    // the same rows again leaves it there.
    EXPECT_EQ(m_inspection.m_nextIdPlan, 2);

    // The stake-out kind keeps a count of its own.
    m_view.ShowDataType("JGWJC_QZHY");
    grid.SetCellText(0, 1, "涵洞");
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_inspection.StructureRows(CJcView::StructureStakeout, false)[0].m_id, 1);

    // Rows read with IDs above the counter: a new row takes the next above them all.
    CArray<Inspection>& level = m_inspection.StructureRows(CJcView::StructureLevelling, false);
    level.SetSize(1);
    level[0].m_id = 7;
    level[0].m_workElement = "桥0#台";
    level[0].m_stationPoint = "K1";
    // The counter is behind the ID 7 already in the list. Counting on from 3 would give 4 and
    // later reach 7 a second time; the new row must get 7 + 1 = 8.
    m_inspection.m_nextIdLevel = 3;
    m_view.ShowDataType("JGWJC_SHZH");
    EXPECT_EQ(Headings(), (std::vector<CString>{"工程部位", "限差", "检测数据", "表格名称", "日期", "ID"}));
    EXPECT_EQ(Cell(0, 6), "7");
    grid.SetRowCount(3);
    grid.SetCellText(1, 1, "挡土墙");
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(level[1].m_id, 8);
    EXPECT_EQ(level[0].m_id, 7);
    // This layout has no station column, so the point has to survive from the stored row.
    EXPECT_EQ(level[0].m_stationPoint, "K1");
}

TEST_F(InspectionKinds, SpotChecksReferToTheContractorsIds)
{
    CArray<Inspection>& contractor = m_inspection.StructureRows(CJcView::StructureStakeout, false);
    contractor.SetSize(2);
    contractor[0].m_id = 4;
    contractor[1].m_id = 9;
    m_view.ShowDataType("JGWJC_QZHY_JL");
    CListEx& grid = m_view.m_List;
    EXPECT_EQ(grid.GetColumnTitle(8), "关联自检ID");
    EXPECT_EQ(Choices(8), (std::vector<CString>{"4", "9"}));
    EXPECT_EQ(Choices(6), std::vector<CString>{"全站仪放样记录表(监理抽检)"});
    grid.SetRowCount(3);
    grid.SetCellText(0, 1, "桥0#台");
    // The leading space must not keep the entry from matching contractor ID 9.
    grid.SetCellText(1, 8, " 9");
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CArray<Inspection>& spot = m_inspection.StructureRows(CJcView::StructureStakeout, true);
    // 0 means that the row is linked to no contractor row, and the grid shows it as an empty cell,
    // not as "0".
    EXPECT_EQ(spot[0].m_id, 0);
    EXPECT_EQ(spot[1].m_id, 9);
    EXPECT_EQ(Cell(0, 8), "");
    // Spot checks only refer to IDs and are given none, so the counter does not move.
    EXPECT_EQ(m_inspection.m_nextIdStakeout, 0);

    m_view.ShowDataType("");
    m_view.ShowDataType("JGWJC_QZHY_JL");
    EXPECT_EQ(Cell(0, 8), "");
    EXPECT_EQ(Cell(1, 8), "9");

    // An ID no contractor row has is refused, as reading the project refuses it.
    Responder().ClearEvents();
    grid.SetCellText(0, 8, "5");
    // The store still succeeds and keeps the row. Only the link is dropped: with contractor IDs 4
    // and 9 the entry 5 becomes 0, its cell is emptied, and the other row keeps its 9.
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(spot[0].m_id, 0);
    EXPECT_EQ(spot[1].m_id, 9);
    EXPECT_EQ(Cell(0, 8), "");
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"自检资料中没有ID为5的记录，这些抽检记录未关联自检ID。"});
}

} // namespace
