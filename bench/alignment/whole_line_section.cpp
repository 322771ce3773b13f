// Writing and reading the whole-line section of a 100 km project with 2,000 rows in every table,
// through a real file, in MB/s of section text.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "platform/file_paths.h"
#include "support/widget_benchmarks.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace whole_line_section_bench {

// Also the divisor that spaces the stations: 100000 m over 2000 rows puts a row every 50 m.
constexpr int kRows = 2000;
constexpr double kLineLength = 100000.0;

// The station text of row i: row 3 stands at 150 m and the last row, 1999, at 99950 m, so the
// line's end itself gets no row.
CString Station(int i)
{
    // The double comes first, so the product and the division are both done in floating point; i /
    // kRows on its own would be an integer division and give 0 for every row.
    return FormatDouble(kLineLength * i / kRows, -3);
}

// Appends one row per pass to each table and clears nothing beforehand, so it expects a fresh
// view; a second call on the same view would double the tables.
void Fill(CPmZdView& v)
{
    v.m_strProjectName = "百公里高速公路";
    v.m_BzhHdm.SetDefaultsForType(0);
    for (int i = 0; i < kRows; ++i) {
        const CString s = Station(i);
        // Coordinates move on with the row, so the texts differ: row 2 has x 4200075 and y
        // 500024.5.
        const CString x = FormatDouble(4200000.0 + 37.5 * i, -3);
        const CString y = FormatDouble(500000.0 + 12.25 * i, -3);

        CPmZdView::CDuanLian chain;
        chain.m_strBackStation = s;
        chain.m_strAheadStation = s;
        v.m_arrDuanLian.Add(chain);
        CPmZdView::CJd jd;
        jd.m_strName = "JD" + FormatInt(i);
        jd.m_strX = x;
        jd.m_strY = y;
        jd.m_strLs1 = "120";
        jd.m_strRadius = "1500";
        jd.m_strLs2 = "120";
        v.m_arrJd.Add(jd);
        CPmZdView::CZdmDmx ground;
        ground.m_strStation = s;
        ground.m_strElevation = "1234.567";
        v.m_arrZdmDmx.Add(ground);
        CPmZdView::CZdmShj grade;
        grade.m_strStation = s;
        grade.m_strElevation = "1230.5";
        grade.m_strRadius = "15000";
        v.m_arrZdmShj.Add(grade);
        CPmZdView::CLkHpData width;
        width.m_strStation = s;
        // The cells must exist before the loop below assigns to them by index.
        width.m_arrLeft.SetSize(4);
        width.m_arrRight.SetSize(4);
        for (int j = 0; j < 4; ++j)
            width.m_arrLeft[j].m_strText = width.m_arrRight[j].m_strText = "3.75";
        width.m_strTransition = "线性";
        v.m_arrLkData.Add(width);
        // Widths and crossfalls share one row type, so the same record fills both tables.
        v.m_arrHpData.Add(width);
        CDlBx edge;
        // An edge row is a single comma-separated text that begins with the station, not a set of
        // separate fields.
        edge.m_strInput = s + ",3.75,,,线性,";
        v.m_arrDlBxLeft.Add(edge);
        v.m_arrDlBxRight.Add(edge);
        CPmZdView::CQlSdData bridge;
        bridge.m_strStartStation = s;
        bridge.m_strEndStation = s;
        bridge.m_strName = "大桥";
        bridge.m_strSpans = "20m+4*25m+20m";
        v.m_arrQlSd.Add(bridge);
        CPmZdView::CJchk junction;
        junction.m_strName = "路口";
        junction.m_strStation = s;
        junction.m_strData = "1;90;3.75;15;;;;3.5;;;|0;;;;;;;;;;";
        v.m_arrJchk.Add(junction);
        CPmZdView::CKzd point;
        point.m_strName = "GPS" + FormatInt(i);
        point.m_strX = x;
        point.m_strY = y;
        point.m_strH = "1200.123";
        v.m_arrKzd.Add(point);
        CPmZdView::CJzh extra;
        extra.m_strStation = s;
        extra.m_strName = "涵洞";
        v.m_arrJzh.Add(extra);
        v.m_arrBkChx.Add(extra);
        CPmZdView::CDzhChx query;
        query.m_strStation = s;
        query.m_strOffsets = "-3;3";
        v.m_arrDzhChx.Add(query);
        CPmZdView::CDdChx pointQuery;
        pointQuery.m_strX = x;
        pointQuery.m_strY = y;
        v.m_arrDdChx.Add(pointQuery);
        // Rows left as their constructor makes them; they count towards the 2,000 but carry no
        // values from here.
        v.m_arrZhxQj.Add(CPmZdView::CZhxQj());
        v.m_arrZhxQjFy.Add(CPmZdView::CZhxQjFy());
        CPmZdView::CJzbFy polar;
        polar.m_strStartStation = s;
        v.m_arrJzbFy.Add(polar);
        CPmZdView::CSbxJgw quad;
        quad.m_strStation = s;
        v.m_arrSbxJgw.Add(quad);
        CQhBody body;
        body.m_strCenterStation = s;
        v.m_QhData.m_arrBody.Add(body);
        CQhBzq wall;
        wall.m_strCenterStation = s;
        wall.m_dWallTopWidth = 0.5;
        v.m_QhData.m_arrBzq.Add(wall);
        CQhZhp cone;
        cone.m_strCenterStation = s;
        v.m_QhData.m_arrZhp.Add(cone);
        CPmZdView::CDzhFyD single;
        single.m_strStation = s;
        v.m_arrDzhFyD.Add(single);
        CPmZdView::CDzhFyLx range;
        range.m_strStartStation = s;
        v.m_arrDzhFyLx.Add(range);
        CPmZdView::CDzhFyFz group;
        group.m_strData = s + "|-3;3";
        v.m_arrDzhFyFz.Add(group);
        CPmZdView::CJgwZb outline;
        outline.m_strStation = s;
        v.m_arrJgwZb.Add(outline);
        CPmZdView::CDdFy stake;
        stake.m_strX = x;
        v.m_arrDdFy.Add(stake);
        CPmZdView::CGdJzhCht pile;
        pile.m_strX = x;
        v.m_arrGdJzhCht.Add(pile);
        v.m_arrJchkFy.Add(CPmZdView::CJchkFy());
        CPmZdView::CZhpFy coneStake;
        coneStake.m_strCenterStation = s;
        v.m_arrZhpFy.Add(coneStake);
        v.m_arrZhpChqw.Add(CPmZdView::CZhpChqw());
    }
}

// The filled view, the objects it works beside and the file they are written to. Construction does
// all the filling, so neither benchmark times it.
struct Project {
    Project()
    {
        // The globals are set before the view is made, so that its constructor and Fill already
        // run with them in place.
        g_pDoc = &doc;
        g_pBridge = &bridge;
        g_pHdm = &hdm;
        view = std::make_unique<CPmZdView>();
        Fill(*view);
        // The file lies in the temporary directory, which is deleted with its contents when the
        // project is destroyed.
        path = FromQtPath(dir.path()) + "\\bench.kvf";
    }

    // Bytes written.
    long long Write(CPmZdView& v, const CString& password)
    {
        CCryptFile file;
        // modeCreate empties a file left by an earlier call, so repeated writes replace the
        // section instead of lengthening it.
        file.Open(path, CFile::modeCreate | CFile::modeWrite);
        // The key is set once the file is open and before any text passes through; Read keeps the
        // same order.
        file.SetKey(password);
        v.WriteProjectSection(&file);
        // The position has to be taken before Close, while the file is still open.
        const long long bytes = static_cast<long long>(file.GetPosition());
        file.Close();
        return bytes;
    }

    // Needs a file left by Write under the same password. Opening, keying and closing the file are
    // part of the time measured, as they are for writing.
    void Read(CPmZdView& v, const CString& password)
    {
        CCryptFile file;
        file.Open(path, CFile::modeRead);
        file.SetKey(password);
        CString marker;
        // Takes the first string off the file, so that ReadProjectSection starts behind it.
        file.ReadString(marker, TRUE);
        v.ReadProjectSection(&file);
        file.Close();
    }

    CVazaDoc doc;
    CBridge bridge;
    CHdm hdm;
    QTemporaryDir dir;
    CString path;
    // Declared last and therefore destroyed first, while doc, bridge and hdm, to which the globals
    // point, still exist.
    std::unique_ptr<CPmZdView> view;
};

// Holds views, which must end before the application object: main releases it.
std::unique_ptr<Project> g_project;

// Built on first use and then shared by all the benchmarks here, so the tables are filled once and
// a run that selects none of them builds nothing.
Project& TheProject()
{
    if (!g_project)
        g_project = std::make_unique<Project>();
    return *g_project;
}

// The project is fetched ahead of the loop to keep its first construction out of the timing.
void BM_WriteWholeLineSection(benchmark::State& state, const char* password)
{
    Project& p = TheProject();
    long long bytes = 0;
    for (auto _ : state)
        bytes = p.Write(*p.view, password);
    state.SetBytesProcessed(state.iterations() * bytes);
}

// The file is written once, untimed, with the password used for reading; that also supplies the
// byte count for the rate.
void BM_ReadWholeLineSection(benchmark::State& state, const char* password)
{
    Project& p = TheProject();
    const long long bytes = p.Write(*p.view, password);
    // One view takes every read, so later iterations read into a view that already holds the rows
    // of the one before.
    CPmZdView target;
    for (auto _ : state)
        p.Read(target, password);
    state.SetBytesProcessed(state.iterations() * bytes);
    // Compare with kRows: another figure means that rows were lost or piled up over the repeated
    // reads.
    state.counters["rows"] = static_cast<double>(target.m_arrJd.GetSize());
}

// The last argument of each capture is the password; the middle one only names the variant in the
// results.
BENCHMARK_CAPTURE(BM_WriteWholeLineSection, plain, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteWholeLineSection, enciphered, "abc")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadWholeLineSection, plain, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadWholeLineSection, enciphered, "abc")->Unit(benchmark::kMillisecond);

// The constant exists for its initialiser, which registers the release during start-up, before
// main runs. If no benchmark built the project, the pointer is null and reset does nothing.
const bool g_released = ReleaseBeforeExit([] { g_project.reset(); });

} // namespace whole_line_section_bench
