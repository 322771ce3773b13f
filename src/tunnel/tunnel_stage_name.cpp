/*
 * Turns a stage number into its Chinese name and back, with two stages also known by a synonym;
 * anything unknown counts as the first stage.
 */
#include "tunnel/sui_dao.h"

CString GetTunnelStageName(int stage)
{
    static const char* const kNames[CSuiDao::StageCount] = {"开挖", "初支", "二衬", "附一", "附二"};
    if (stage < 0 || stage >= CSuiDao::StageCount)
        return kNames[0];
    return kNames[stage];
}

int GetTunnelStageIndex(const CString& name)
{
    if (name == "初支" || name == "支护")
        return 1;
    if (name == "二衬" || name == "衬砌")
        return 2;
    if (name == "附一")
        return 3;
    if (name == "附二")
        return 4;
    return 0;
}
