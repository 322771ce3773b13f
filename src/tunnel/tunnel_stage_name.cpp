#include "tunnel/sui_dao.h"

CString GetTunnelStageName(int stage)
{
    static const char* const kNames[CSuiDao::StageCount] = {"开挖", "初支", "二衬", "附一", "附二"};
    if (stage < 0 || stage >= CSuiDao::StageCount)
        return kNames[0];
    return kNames[stage];
}
