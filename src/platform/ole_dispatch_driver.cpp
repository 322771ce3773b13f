#include "platform/ole_dispatch_driver.h"

#include <utility>

COleVariant::COleVariant(const VARIANT& source) : COleVariant()
{
    const HRESULT hr = VariantCopy(this, &source);
    if (FAILED(hr))
        throw COleException(hr);
}

COleVariant::COleVariant(LONG value, VARTYPE type) : COleVariant()
{
    vt = type;
    switch (type) {
    case VT_I2: iVal = static_cast<SHORT>(value); break;
    case VT_BOOL: boolVal = value ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_ERROR: scode = value; break;
    default: vt = VT_I4; lVal = value; break;
    }
}

COleVariant::COleVariant(const CString& text) : COleVariant()
{
    vt = VT_BSTR;
    bstrVal = GbkToBstr(text);
}

COleVariant& COleVariant::operator=(const COleVariant& source)
{
    const HRESULT hr = VariantCopy(this, &source);
    if (FAILED(hr))
        throw COleException(hr);
    return *this;
}

void COleVariant::Attach(VARIANT& source)
{
    VariantClear(this);
    static_cast<VARIANT&>(*this) = source;
    VariantInit(&source);
}

VARIANT MissingArgument()
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_ERROR;
    v.scode = DISP_E_PARAMNOTFOUND;
    return v;
}

COleDispatchDriver::COleDispatchDriver(const COleDispatchDriver& source)
    : m_lpDispatch(source.m_lpDispatch), m_bAutoRelease(TRUE)
{
    if (m_lpDispatch)
        m_lpDispatch->AddRef();
}

COleDispatchDriver::COleDispatchDriver(COleDispatchDriver&& source) noexcept
    : m_lpDispatch(std::exchange(source.m_lpDispatch, nullptr)), m_bAutoRelease(source.m_bAutoRelease)
{
}

COleDispatchDriver& COleDispatchDriver::operator=(const COleDispatchDriver& source)
{
    if (this != &source) {
        if (source.m_lpDispatch)
            source.m_lpDispatch->AddRef();
        AttachDispatch(source.m_lpDispatch, TRUE);
    }
    return *this;
}

COleDispatchDriver& COleDispatchDriver::operator=(COleDispatchDriver&& source) noexcept
{
    if (this != &source) {
        ReleaseDispatch();
        m_lpDispatch = std::exchange(source.m_lpDispatch, nullptr);
        m_bAutoRelease = source.m_bAutoRelease;
    }
    return *this;
}

void COleDispatchDriver::AttachDispatch(IDispatch* dispatch, BOOL autoRelease)
{
    ReleaseDispatch();
    m_lpDispatch = dispatch;
    m_bAutoRelease = autoRelease;
}

IDispatch* COleDispatchDriver::DetachDispatch()
{
    return std::exchange(m_lpDispatch, nullptr);
}

void COleDispatchDriver::ReleaseDispatch()
{
    IDispatch* held = std::exchange(m_lpDispatch, nullptr);
    if (held && m_bAutoRelease)
        held->Release();
}

void COleDispatchDriver::GetProperty(DISPID id, VARTYPE vtProp, void* pvProp) const
{
    InvokeHelper(id, DISPATCH_PROPERTYGET, vtProp, pvProp, VTS_NONE);
}

void COleDispatchDriver::Invoke(DISPID id, WORD flags, VARTYPE vtRet, void* pvRet, VARIANT* args,
                                const bool* owned, UINT count) const
{
    const auto clearArguments = [&] {
        for (UINT i = 0; i < count; ++i)
            if (owned[i])
                VariantClear(&args[i]);
    };
    if (!m_lpDispatch) {
        clearArguments();
        return;
    }
    DISPPARAMS params{args, count};
    VARIANT result;
    VariantInit(&result);
    EXCEPINFO info{0, nullptr, nullptr, 0};
    HRESULT hr = m_lpDispatch->Invoke(id, flags, &params, vtRet == VT_EMPTY ? nullptr : &result, &info);
    clearArguments();
    if (hr == DISP_E_EXCEPTION) {
        const CString description = BstrToGbk(info.bstrDescription);
        const CString source = BstrToGbk(info.bstrSource);
        SysFreeString(info.bstrDescription);
        SysFreeString(info.bstrSource);
        VariantClear(&result);
        throw COleDispatchException(description, source, info.wCode, info.scode ? info.scode : hr);
    }
    if (FAILED(hr)) {
        VariantClear(&result);
        throw COleException(hr);
    }
    if (vtRet == VT_EMPTY)
        return;
    if (vtRet != VT_VARIANT) {
        hr = VariantChangeType(&result, &result, vtRet);
        if (FAILED(hr)) {
            VariantClear(&result);
            throw COleException(hr);
        }
    }
    switch (vtRet) {
    case VT_I2: *static_cast<SHORT*>(pvRet) = result.iVal; break;
    case VT_I4: *static_cast<LONG*>(pvRet) = result.lVal; break;
    case VT_I8: *static_cast<LONGLONG*>(pvRet) = result.llVal; break;
    case VT_R8: *static_cast<double*>(pvRet) = result.dblVal; break;
    case VT_BOOL: *static_cast<BOOL*>(pvRet) = result.boolVal ? TRUE : FALSE; break;
    case VT_BSTR:
        *static_cast<CString*>(pvRet) = BstrToGbk(result.bstrVal);
        VariantClear(&result);
        break;
    case VT_DISPATCH: *static_cast<IDispatch**>(pvRet) = result.pdispVal; break;
    case VT_VARIANT: *static_cast<VARIANT*>(pvRet) = result; break;
    default:
        VariantClear(&result);
        throw COleException(DISP_E_BADVARTYPE);
    }
}

void CDispatchList::ReleaseAll(CArray<IDispatch*, IDispatch*>* list)
{
    for (int i = 0; i < list->GetSize(); ++i)
        if (IDispatch* object = (*list)[i])
            object->Release();
    list->RemoveAll();
}
