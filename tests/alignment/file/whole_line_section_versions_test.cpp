// Every version conversion of the whole-line reader at its boundary: the same rows read from a
// file of the last version that wrote them the old way and from the first that did not. An
// off-by-one in a threshold would convert one version too many or too few.

#include "whole_line_section_fixture.h"

#include "geometry/number_text.h"

#include <functional>

// Runs a table of section texts through the reader, each row twice with the same bytes, so that
// only the version number passed to ReadSection can change the outcome. After each read, the row's
// accessor reduces the result to one text, which must equal the old value at the last old version
// and the current value one version later. A threshold that is off by one in either direction
// therefore fails one of the two reads.
TEST_F(WholeLineSectionTest, EveryVersionConversionAtItsBoundary)
{
    struct Case {
        int last;           // the last version of the old layout; last + 1 reads the new one
        // Carries its own opening and closing section lines and ends in a newline, because the
        // loop appends the terminator directly behind it.
        const char* body;   // the lines between the marker and the terminator
        // Turns one observed field into text, so strings, integers and list sizes share one
        // comparison. Rows whose list is empty after one of the two reads ask for GetSize()
        // instead of indexing element 0.
        std::function<CString(CPmZdView&)> read;
        const char* old;    // what the old layout gives
        // Must differ from old, or the row would pass wherever the threshold lay.
        const char* current;
    };
    // A local name that the last row's lambda can capture by reference; that row checks a list in
    // this object and ignores the view.
    CHdm& hdm = m_hdm;
    // Some bodies recur because their section changed more than once. The remark of
    // "0,100,a,90,80,5,e,f,g,h,i,j" is the twelfth field (j) at version 540, the tenth (h) at 541
    // and still at 1021, and the eleventh (i) at 1022.
    const Case cases[] = {
        {219, "[斜交边桩数据]\nK1+000,90,1;2,3,备注\n[斜交边桩数据结束]\n",
         [](CPmZdView& v) { return v.m_arrDzhFyD[0].m_strRemark; }, "3", "备注"},
        {431, "[项目设置]\n逐桩表显示:3\n[项目设置结束]\n",
         [](CPmZdView& v) { return FormatInt(v.m_nStationTableStations); }, "771", "3"},
        {431, "[项目设置]\n纵断面显示:3\n[项目设置结束]\n",
         [](CPmZdView& v) { return FormatInt(v.m_nProfileStations); }, "771", "3"},
        {510, "[项目设置]\n区间起点桩号:K1-200\n[项目设置结束]\n",
         [](CPmZdView& v) { return v.m_strIntervalStart; }, "K1*200", "K1-200"},
        {510, "[纵断面地面线数据]\n-1200,5\n[纵断面地面线数据结束]\n",
         [](CPmZdView& v) { return v.m_arrZdmDmx[0].m_strStation; }, "*1200", "-1200"},
        {540, "[极坐标放样数据]\nA,B,100,200,300,1,F\n[极坐标放样数据结束]\n",
         [](CPmZdView& v) { return v.m_arrJzbFy[0].m_strStationPoint; }, "A;B", "A"},
        {540, "[连续定桩放样数据]\n0,100,a,90,80,5,e,f,g,h,i,j\n[连续定桩放样数据结束]\n",
         [](CPmZdView& v) { return v.m_arrDzhFyLx[0].m_strRemark; }, "j", "h"},
        {582, "[定桩查询数据]\nK1+000,桥头,1\n[定桩查询数据结束]\n",
         [](CPmZdView& v) { return FormatInt(v.m_arrJzh.GetSize()); }, "1", "0"},
        {650, "[交点数据]\nJD1,1000,10,20,30,400,50,,\n[交点数据结束]\n",
         [](CPmZdView& v) { return v.m_arrJd[0].m_strX; }, "1000", "10"},
        {650, "[项目设置]\n起点坐标X:100\n[项目设置结束]\n[线元数据]\nK0+000,1,2,3,4,5,6\n[线元数据结束]\n",
         [](CPmZdView& v) { return v.m_arrJm[0].m_strX + "/" + v.m_arrJm[0].m_strKind; }, "100/2",
         "1/5"},
        {691, "[定点放样数据]\nP,1,2,3,4,5,全按板块,是,7,8\n[定点放样数据结束]\n",
         [](CPmZdView& v) { return v.m_arrDdFy[0].m_strCrossfallMode; }, "按各板块", "全按板块"},
        {691, "[路基施工高程数据]\n0,100,r,0.5,0,1,2,全按车道,x,1\n[路基施工高程数据结束]\n",
         [](CPmZdView& v) { return v.m_arrDzhFyLx[0].m_strMedianMode; }, "从中线起算", "不变"},
        {850, "[项目设置]\n分页纸张类型:5\n[项目设置结束]\n",
         [](CPmZdView& v) { return FormatInt(v.m_nPaperType); }, "6", "5"},
        {1021, "[斜交边桩数据]\nK1+000,90,1;2,3,备注\n[斜交边桩数据结束]\n",
         [](CPmZdView& v) { return FormatInt(v.m_arrDzhFyD.GetSize()); }, "1", "0"},
        {1021, "[连续定桩放样数据]\n0,100,a,90,80,5,e,f,g,h,i,j\n[连续定桩放样数据结束]\n",
         [](CPmZdView& v) { return v.m_arrDzhFyLx[0].m_strRemark; }, "h", "i"},
        {1021, "[分组定桩放样数据]\nG,2,3,4,5,6,7,8\n[分组定桩放样数据结束]\n",
         [](CPmZdView& v) { return FormatInt(v.m_arrDzhFyFz[0].m_nCount); }, "9", "2"},
        {1021, "[定点查询数据]\nP1,1,2,3,K5\n[定点查询数据结束]\n",
         [](CPmZdView& v) { return v.m_arrDdChx[0].m_strZoneStation; }, "K5", "3"},
        {1110, "[线元数据]\nK0+000,1,2,3,4,5,6\n[线元数据结束]\n",
         [](CPmZdView& v) { return v.m_arrJm[0].m_strKind; }, "5", "4"},
        {1122, "[定点查询数据]\nP1,1,2,3,K5\n[定点查询数据结束]\n",
         [](CPmZdView& v) { return v.m_arrDdChx[0].m_strZoneStation; }, "3", "K5"},
        {1161, "[定桩查询数据]\nK1+000,90,1,x\n[定桩查询数据结束]\n",
         [](CPmZdView& v) { return v.m_arrDzhChx[0].m_strRemark; }, "90", "x"},
        {1212, "[小桥涵主体数据]\nK1+000,90,0,2,3,5,6,备注,2,100,2,盖板涵,\n[小桥涵主体数据结束]\n",
         [](CPmZdView& v) { return v.m_QhData.m_arrBody[0].m_strOpeningDirection; }, "斜交正做", "2"},
        {1213, "[小桥涵主体数据]\nK1+000,90,0,2,3,5,6,备注,2,100,2,盖板涵,\n[小桥涵主体数据结束]\n",
         [](CPmZdView& v) { return v.m_QhData.m_arrBody[0].m_strLeftElevation; }, "99.9", "100"},
        {1220, "[小桥涵主体数据]\nK1+000,90,0,2,3,5,6,备注,2,100,2,盖板涵,\n[小桥涵主体数据结束]\n",
         [](CPmZdView& v) { return v.m_QhData.m_arrBody[0].m_strWidth; }, "2;3", "2"},
        {12510, "[项目设置]\n图框类型:2\n[项目设置结束]\n",
         [](CPmZdView& v) { return FormatInt(v.m_nFrameType); }, "0", "2"},
        {13099, "[桥梁隧道数据]\nK1+270,K1+200,K1+340,桥梁,大桥,90,3*20,12,12\n[桥梁隧道数据结束]\n",
         [&hdm](CPmZdView&) { return FormatInt(hdm.m_arFlKchQj.GetSize()); }, "1", "0"},
    };
    for (const Case& c : cases) {
        // For last = 219 this reads as 219, then 220; being adjacent, they leave no version
        // between them untested.
        for (const int version : {c.last, c.last + 1}) {
            SCOPED_TRACE(testing::Message() << "version " << version << ": " << c.body);
            // Gives both reads the same starting state, so the bridge row counted at 13099 cannot
            // carry over into the count of 0 expected at 13100.
            hdm.SetDefaults();
            // Converting body to CString first makes + join text. A failed expectation does not
            // stop the loop, so the remaining rows still run.
            EXPECT_EQ(ReadSection(CString(c.body) + kSectionTerminator + "\n", version), TRUE);
            EXPECT_EQ(c.read(View()), version == c.last ? c.old : c.current);
        }
    }
}
