// The stores of the tunnel tables: each grid column goes into one field of its row's record, as
// typed or converted; the fields the tunnel model computes stay as they were. The tunnel model
// judges the texts when it computes, so a store accepts anything.

#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "datainput/grid_rows.h"
#include "tunnel/sui_dao.h"

#include <initializer_list>

namespace {

// How a cell becomes its field: as typed, its leading number, or a flag set only by an exact
// "是" (yes flag) or cleared only by an exact "否" (no flag).
enum class TunnelCell { Text, Number, YesFlag, NoFlag };

template <class T>
struct TunnelColumn {
    int column;
    TunnelCell cell;
    CString T::*text = nullptr;
    double T::*number = nullptr;
    int T::*flag = nullptr;
};

template <class T>
TunnelColumn<T> AsText(int column, CString T::*field)
{
    return {column, TunnelCell::Text, field};
}

template <class T>
TunnelColumn<T> AsNumber(int column, double T::*field)
{
    return {column, TunnelCell::Number, nullptr, field};
}

template <class T>
TunnelColumn<T> AsYesFlag(int column, int T::*field)
{
    return {column, TunnelCell::YesFlag, nullptr, nullptr, field};
}

template <class T>
TunnelColumn<T> AsNoFlag(int column, int T::*field)
{
    return {column, TunnelCell::NoFlag, nullptr, nullptr, field};
}

template <class T>
int StoreTunnelRows(CArray<T>& list, const CListEx& grid, std::initializer_list<TunnelColumn<T>> columns)
{
    const int n = SizeToDataRows(list, grid);
    for (int r = 0; r < n; ++r) {
        T& record = list[r];
        for (const TunnelColumn<T>& column : columns) {
            const CString& text = grid.GetCellText(r, column.column);
            switch (column.cell) {
            case TunnelCell::Text: record.*column.text = text; break;
            case TunnelCell::Number: record.*column.number = atof_c(text.GetString()); break;
            case TunnelCell::YesFlag: record.*column.flag = text == "是" ? 1 : 0; break;
            case TunnelCell::NoFlag: record.*column.flag = text == "否" ? 0 : 1; break;
            }
        }
    }
    return 1;
}

bool IsLiningStage(int stage)
{
    return stage >= 0 && stage < CSuiDao::StageCount;
}

int StoreBlastHoles(CArray<CSuiDao::CSdDmPy>& holes, const CListEx& grid)
{
    using R = CSuiDao::CSdDmPy;
    return StoreTunnelRows<R>(holes, grid,
                              {AsText(1, &R::m_strStation), AsNumber(2, &R::m_dHoleSpacing),
                               AsNumber(3, &R::m_dRadialOffset), AsNoFlag(4, &R::m_bFeaturePoints)});
}

int StoreChangePoints(CArray<CSuiDao::CSdZhx>& points, const CListEx& grid)
{
    using R = CSuiDao::CSdZhx;
    return StoreTunnelRows<R>(points, grid, {AsText(1, &R::m_strStation), AsText(2, &R::m_strValue)});
}

} // namespace

int CDataView::StoreTunnelEmbeddedParts()
{
    using R = CSuiDao::CSdAlert;
    return StoreTunnelRows<R>(g_pSuiDao->m_arAlert, m_List,
                              {AsText(1, &R::m_strName), AsText(2, &R::m_strStation), AsText(3, &R::m_strOffset),
                               AsText(4, &R::m_strHeightDiff), AsText(5, &R::m_strRemark)});
}

int CDataView::StoreTunnelMeasuredSection()
{
    using R = CSuiDao::CSdDClDm;
    return StoreTunnelRows<R>(g_pSuiDao->m_arDClDm, m_List,
                              {AsText(1, &R::m_strStation), AsText(2, &R::m_strCentreX), AsText(3, &R::m_strCentreY),
                               AsText(4, &R::m_strCentreH), AsText(5, &R::m_strAzimuth),
                               AsNumber(6, &R::m_dTunnelOffset), AsText(7, &R::m_strTunnelName),
                               AsText(8, &R::m_strDesignSection), AsText(9, &R::m_strStage),
                               AsText(10, &R::m_strMeasuredPoints)});
}

int CDataView::StoreSectionBlastHoles()
{
    return StoreBlastHoles(g_pSuiDao->m_arDDmPy, m_List);
}

int CDataView::StoreShieldAttitude()
{
    using R = CSuiDao::CDgZtKzh;
    return StoreTunnelRows<R>(g_pSuiDao->m_arDgZtKzh, m_List,
                              {AsText(1, &R::m_strName), AsText(2, &R::m_strCentreOffset),
                               AsText(3, &R::m_strCentreHeightDiff), AsText(4, &R::m_strInitialAttitude),
                               AsText(5, &R::m_strAttitudeData)});
}

int CDataView::StoreShieldInitialAttitude()
{
    using R = CSuiDao::CDgZtZero;
    return StoreTunnelRows<R>(g_pSuiDao->m_arDgZtZero, m_List,
                              {AsText(1, &R::m_strName), AsText(2, &R::m_strCoordinateData)});
}

int CDataView::StoreTunnelSectionAssignment()
{
    using R = CSuiDao::CSdShjDmSet;
    return StoreTunnelRows<R>(g_pSuiDao->m_arShjDmSet, m_List,
                              {AsText(1, &R::m_strStartStation), AsText(2, &R::m_strEndStation),
                               AsText(3, &R::m_strStartSection), AsText(4, &R::m_strEndSection),
                               AsText(5, &R::m_strTunnelName)});
}

int CDataView::StoreTunnelCoordinateQuery()
{
    using R = CSuiDao::CDzhSdJgwFy;
    return StoreTunnelRows<R>(g_pSuiDao->m_arDzhSdJgwFy, m_List,
                              {AsText(1, &R::m_strName), AsText(2, &R::m_strStation), AsText(3, &R::m_strOffsets),
                               AsText(4, &R::m_strHeightDiff), AsYesFlag(5, &R::m_bWithLift)});
}

int CDataView::StoreTunnelCircleFit()
{
    using R = CSuiDao::CSdFit;
    return StoreTunnelRows<R>(g_pSuiDao->m_arFit, m_List,
                              {AsText(1, &R::m_strCentreOffset), AsText(2, &R::m_strCentreHeightDiff),
                               AsText(3, &R::m_strWithLift), AsText(4, &R::m_strRadius),
                               AsText(5, &R::m_strMeasured), AsText(6, &R::m_strRemark)});
}

int CDataView::StoreTunnelSideChambers()
{
    using R = CSuiDao::CSDFsDsh;
    return StoreTunnelRows<R>(g_pSuiDao->m_arFsDsh, m_List,
                              {AsText(1, &R::m_strName), AsText(2, &R::m_strDesignSection), AsText(3, &R::m_strStage),
                               AsText(4, &R::m_strThickness), AsText(5, &R::m_strStation), AsText(6, &R::m_strAngle),
                               AsText(7, &R::m_strEntranceDistance), AsText(8, &R::m_strEntranceElevation),
                               AsText(9, &R::m_strGrade), AsText(10, &R::m_strMeasured)});
}

int CDataView::StoreSegmentAttitude()
{
    using R = CSuiDao::CGpZtKzh;
    return StoreTunnelRows<R>(g_pSuiDao->m_arGpZtKzh, m_List,
                              {AsText(1, &R::m_strRing), AsText(2, &R::m_strCentreOffset),
                               AsText(3, &R::m_strCentreHeightDiff), AsText(4, &R::m_strStaffHeightDiff),
                               AsText(5, &R::m_strX), AsText(6, &R::m_strY), AsText(7, &R::m_strH)});
}

int CDataView::StoreTunnelMeasuredPoints(int stage)
{
    if (!IsLiningStage(stage))
        return 0;
    using R = CSuiDao::CSdLxClPt;
    // Column 6 shows the station the split found; it is not input.
    return StoreTunnelRows<R>(g_pSuiDao->m_arLxClPt[stage], m_List,
                              {AsText(1, &R::m_strName), AsText(2, &R::m_strX), AsText(3, &R::m_strY),
                               AsText(4, &R::m_strH), AsText(5, &R::m_strCode)});
}

int CDataView::StoreTunnelPointQuery(int stage)
{
    if (!IsLiningStage(stage))
        return 0;
    using R = CSuiDao::CSdDdChx;
    return StoreTunnelRows<R>(g_pSuiDao->m_arLxDdChx[stage], m_List,
                              {AsText(1, &R::m_strName), AsText(2, &R::m_strX), AsText(3, &R::m_strY),
                               AsText(4, &R::m_strH), AsText(5, &R::m_strDesignSection),
                               AsText(6, &R::m_strThickness), AsText(7, &R::m_strStructureOffset),
                               AsText(8, &R::m_strStructureHeightDiff), AsYesFlag(9, &R::m_bStructureWithLift),
                               AsText(10, &R::m_strGradeCorrection), AsText(11, &R::m_strFacing)});
}

int CDataView::StoreTunnelBlastHoles(int stage)
{
    if (!IsLiningStage(stage))
        return 0;
    return StoreBlastHoles(g_pSuiDao->m_arLxDmPy[stage], m_List);
}

int CDataView::StoreTunnelStructureStakeout()
{
    using R = CSuiDao::CLxSdJgwFy;
    return StoreTunnelRows<R>(g_pSuiDao->m_arLxSdJgwFy, m_List,
                              {AsText(1, &R::m_strName), AsText(2, &R::m_strStartStation),
                               AsText(3, &R::m_strEndStation), AsText(4, &R::m_strInterval),
                               AsText(5, &R::m_strIncrementMode), AsText(6, &R::m_strOffsets),
                               AsText(7, &R::m_strHeightDiff), AsYesFlag(8, &R::m_bWithLift),
                               AsText(9, &R::m_strStationPoint), AsText(10, &R::m_strBacksightPoint)});
}

int CDataView::StoreTunnelSectionLibrary()
{
    CArray<CSuiDao::CSdShjDmK>& library = g_pSuiDao->m_arShjDmK;
    const int n = SizeToDataRows(library, m_List);
    for (int r = 0; r < n; ++r) {
        library[r].m_strName = m_List.GetCellText(r, 1);
        for (int stage = 0; stage < CSuiDao::StageCount; ++stage)
            library[r].m_strStage[stage] = m_List.GetCellText(r, 2 + stage);
    }
    return 1;
}

int CDataView::StoreTunnelLift()
{
    return StoreChangePoints(g_pSuiDao->m_arUpDown, m_List);
}

int CDataView::StorePortalSlope()
{
    using R = CSuiDao::CSdYp;
    return StoreTunnelRows<R>(g_pSuiDao->m_arYp, m_List,
                              {AsText(1, &R::m_strName), AsText(2, &R::m_strX), AsText(3, &R::m_strY),
                               AsText(4, &R::m_strH), AsText(5, &R::m_strSlopeData)});
}

int CDataView::StoreTunnelOffset()
{
    return StoreChangePoints(g_pSuiDao->m_arZhx, m_List);
}
