#include "platform/ole_exception.h"

namespace {

CString MeaningOf(SCODE sc)
{
    switch (sc) {
    case DISP_E_MEMBERNOTFOUND: return "成员未找到。";
    case DISP_E_PARAMNOTFOUND: return "参数未找到。";
    case DISP_E_TYPEMISMATCH: return "类型不匹配。";
    case DISP_E_BADVARTYPE: return "变量类型无效。";
    case DISP_E_EXCEPTION: return "发生异常。";
    case DISP_E_OVERFLOW: return "溢出。";
    case DISP_E_BADINDEX: return "索引无效。";
    case DISP_E_BADPARAMCOUNT: return "参数数目无效。";
    case E_INVALIDARG: return "参数错误。";
    case E_OUTOFMEMORY: return "内存不足。";
    default: return "未指定的错误。";
    }
}

} // namespace

CString COleException::GetErrorMessage() const
{
    CString text;
    text.Format("%s（0x%08X）", MeaningOf(m_sc).GetString(), static_cast<unsigned>(m_sc));
    return text;
}

CString COleDispatchException::GetErrorMessage() const
{
    return m_strDescription.IsEmpty() ? COleException(m_scError).GetErrorMessage() : m_strDescription;
}
