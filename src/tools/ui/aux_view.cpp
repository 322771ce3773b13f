#include "tools/ui/aux_view.h"

const char* const CAuxView::kToolKeys[ToolCount] = {
    "XYZTOBLH",  "BLHTOXYZ",     "GSZHSH",    "GSFSH", "ZBHD1", "ZBHD2",  "FXBCHGH",
    "PMZBZHSH",  "PMZBFSH",      "JZB",       "ZBZHH4CSH", "ZBZHH4CSHFSH", "ZBZHH7CSH",
    "ZBXZH",     "JJZHJ",        "SJGCH",     "MJJSH", "ZHDX",  "JDZHH",  "QFJH",
    "CFJH",      "FWJH",         "BCHJH",     "HFJH",  "BJHFJH", "SBCLDATA",
};

int CAuxView::FindTool(const CString& key)
{
    for (int i = 0; i < ToolCount; ++i)
        if (key == kToolKeys[i])
            return i;
    return -1;
}

int CAuxView::GetRowCount(const CString& key) const
{
    const int tool = FindTool(key);
    return tool >= 0 ? m_arrToolRows[tool].GetSize() : 0;
}

void CAuxView::SelectTool(CString key)
{
    m_strToolKey = key;
}
