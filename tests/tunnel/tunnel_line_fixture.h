#pragma once
// A tunnel on a small line, for the tests of the tunnel centre: from (1000, 2000) 200 m due north
// (K0+000 to K0+200), an arc of radius 300 turning right over 300 m, 200 m straight, and the
// chain's zero-length closing element at K0+700. The profile rises 1 % from 100.0 at K0+000.
// Every whole-line table counts as checked; the drawing view and the line are the process's.

#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "alignment/profile_records.h"
#include "app/process_objects.h"
#include "graphics/draw_view.h"
#include "tunnel/sui_dao.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

class TunnelOnALine : public ::testing::Test {
protected:
    static constexpr double kOrigin = 1000000.0;  // K0+000
    static constexpr double kArcStart = kOrigin + 200.0;
    static constexpr double kArcEnd = kOrigin + 500.0;
    static constexpr double kLineEnd = kOrigin + 700.0;
    static constexpr double kRadius = 300.0;
    static constexpr double kStartX = 1000.0;
    static constexpr double kStartY = 2000.0;

    void SetUp() override
    {
        g_pPmZdView = &m_line;
        g_pDrawView = &m_drawing;
        Append('Z', 200.0, 1e10);
        Append('Y', 300.0, kRadius);
        Append('Z', 200.0, 1e10);
        Append(' ', 0.0, 1e10);
        CArray<CPmZdView::CBpd>& grades = m_line.m_arrBpd;
        grades.SetSize(2);
        for (int k = 0; k < 2; ++k) {
            grades[k].m_dMileage = kOrigin - 1000.0 + 3000.0 * k;
            grades[k].m_dElevation = 90.0 + 30.0 * k;
            grades[k].m_dGradeIn = grades[k].m_dGradeOut = 0.01;
            grades[k].m_dCenterMileage = grades[k].m_dMileage;
            grades[k].m_dCenterElevation = grades[k].m_dElevation;
        }
        m_line.m_bPlanDone = m_line.m_bGroundLineDone = m_line.m_bProfileDesignDone = 1;
        m_line.m_bWidthsDone = m_line.m_bCrossfallsDone = m_line.m_bJunctionsDone = 1;
        m_tunnel.m_arShjDmK[0].BuildOutlines();
    }

    void TearDown() override
    {
        g_pPmZdView = nullptr;
        g_pDrawView = nullptr;
    }

    // Layout rows of the sample section by their station texts, checked.
    void SetLayout(std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        m_tunnel.m_arShjDmSet.RemoveAll();
        for (const auto& [start, end] : rows) {
            CSuiDao::CSdShjDmSet row;
            row.m_strStartStation = start;
            row.m_strEndStation = end;
            row.m_strStartSection = "示例隧道";
            row.m_strTunnelName = CString("T") + start;
            m_tunnel.m_arShjDmSet.Add(row);
        }
        m_tunnel.m_bSectionLayoutChecked = 0;
        ASSERT_EQ(m_tunnel.CheckSectionLayout(), 1) << m_drawing.GetShownText();
    }

    // Offset (or lift) rows by station text and value text, the table's check left to run.
    void SetRows(CArray<CSuiDao::CSdZhx>& table, std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        table.RemoveAll();
        for (const auto& [station, value] : rows) {
            CSuiDao::CSdZhx row;
            row.m_strStation = station;
            row.m_strValue = value;
            table.Add(row);
        }
        m_tunnel.m_bOffsetTableChecked = m_tunnel.m_bLiftTableChecked = 0;
    }

    // The riro centre line's point at a mileage on the arc, and the arc's centre: closed forms.
    static std::pair<double, double> ArcCentre() { return {kStartX + 200.0, kStartY + kRadius}; }
    static std::pair<double, double> OnCircle(double mileage, double radius)
    {
        const double angle = (mileage - kArcStart) / kRadius;
        const auto [cx, cy] = ArcCentre();
        return {cx + radius * std::sin(angle), cy - radius * std::cos(angle)};
    }

    CPmZdView m_line;
    CDrawView m_drawing;
    CSuiDao m_tunnel;

private:
    void Append(char type, double length, double radius)
    {
        CArray<CPmZdView::CPmElement>& chain = m_line.m_arrPmElement;
        double x = kStartX, y = kStartY, azimuth = 0.0, station = kOrigin;
        if (chain.GetSize() > 0) {
            const CPmZdView::CPmElement& last = chain[chain.GetSize() - 1];
            x = last.m_dEndX;
            y = last.m_dEndY;
            azimuth = last.m_dEndAzimuth;
            station = last.m_dStartMileage + last.m_dLength;
        }
        CPmZdView::CPmElement element;
        element.SetElement(type, 1, station, x, y, azimuth, length, radius, radius);
        chain.Add(element);
    }
};
