#pragma once
// A row of the soil and rock class table ("土石分类").

#include "crosssection/hdm.h"

class CHdm::CTshFlBl {
public:
    CString m_strStation;
    double m_dStation = -1e10;  // continuous; resolved by the model's check
    // Shares in percent of soil classes Ⅰ, Ⅱ, Ⅲ and rock classes Ⅳ, Ⅴ, Ⅵ.
    double m_dPercent[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};
