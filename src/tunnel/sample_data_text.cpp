/*
 * Puts a fixed example of measured points, with notes on how to type them, in the result pane. The
 * arguments are ignored, so each call shows the same text, and the string handed back is empty.
 */
#include "model/model_host.h"
#include "tunnel/sui_dao.h"

namespace {

// Two sections of three points each, as a surveyor would type them.
constexpr const char* kSampleMeasuredPoints =
    "连续断面实测数据示例（各列依次为：点号、X、Y、H、编码或桩号）：\r\n"
    "1,3489.512,5120.317,102.654,1500\r\n"
    "2,3490.871,5121.604,105.118,\r\n"
    "3,3492.430,5123.052,102.673,\r\n"
    "4,3484.966,5124.789,102.701,1505\r\n"
    "5,3486.322,5126.081,105.160,\r\n"
    "6,3487.884,5127.527,102.709,\r\n"
    "\r\n"
    "说明：\r\n"
    "1、每个断面的点连续输入，先输完里程小的断面，再输下一断面；\r\n"
    "2、按指定桩号区分断面时，在每个断面第一个点的“编码或桩号”列输入该断面的桩号；\r\n"
    "3、点的顺序不对时，可在表格中按右键选择“按里程排序”。";

} // namespace

CString CSuiDao::ShowSampleDataText(void*, CString, int)
{
    model_host::ShowResultPaneText(kSampleMeasuredPoints);
    return CString();
}
