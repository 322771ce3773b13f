#pragma once
// What the sample measured-data dialog asks for, kept by the tunnel model from one opening to the
// next. The model is built before the application object, so it keeps the values and the dialog
// window is made only when it is shown.

#include "platform/cstring.h"

class CGenSdClDataValues {
public:
    CString m_strStartStation;
    CString m_strEndStation;
    double m_dOverUnderFrom = -0.05;
    double m_dOverUnderTo = 0.05;
    int m_bHeightRange = 0;
    double m_dStationDeviation = 0.05;
    double m_dMinHeightDiff = -100.0;
    double m_dMaxHeightDiff = 100.0;
    double m_dPointSpacing = 1.0;
    double m_dSpacingDeviation = 0.05;
    double m_dStationInterval = 5.0;
    int m_bCustomStations = 0;
    CString m_strCustomStations;    // one station text a line, each ended by "\r\n"
    int m_bFeaturePoints = 1;
    CString m_strHint = "提示:1、自定义桩号。可以按不同起止桩及间隔多次添加，也可以自行输入桩号，每行一个桩号。\r\n"
                        "  2、点间距控制，软件按不大于这个控制值在全断面或指定的高差范围内均匀分布测量点，"
                        "当输入较大时则只计算断面特征点。\n"
                        "  3、指定高差范围，以仰拱为例，设仰拱最高点相对隧中的高差为 -1, "
                        "则仰拱数据范围最小高差可输入 - 100（相当于不限最小），最大可输入为-1，"
                        "即只生成相对隧中-1米以下的部分。拱部输入如：最小高差为5，最大为100（相当于不限最大高差)，"
                        "即只生成5米以上的部分。";
    int m_bLeftSide = 1;
    int m_bRightSide = 1;
};
