#pragma once
// The class library's holder of one automation object: it keeps one reference (given back when it
// is cleared, reassigned or destroyed, unless attached without auto-release) and calls members by
// dispatch id. A failed call throws COleDispatchException or COleException; a call on an empty
// driver does nothing and leaves the result untouched.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/ole_exception.h"
#include "platform/oleauto.h"

#include <cstring>
#include <type_traits>

// Argument kinds of InvokeHelper, one character each, written one after the other.
#define VTS_NONE ""
#define VTS_I2 "\x02"
#define VTS_I4 "\x03"
#define VTS_R8 "\x05"
#define VTS_BSTR "\x08"
#define VTS_DISPATCH "\x09"
#define VTS_BOOL "\x0B"
#define VTS_VARIANT "\x0C"
#define VTS_I8 "\x14"

// A VARIANT that frees what it holds.
class COleVariant : public VARIANT {
public:
    COleVariant() { VariantInit(this); }
    COleVariant(const VARIANT& source);
    COleVariant(const COleVariant& source) : COleVariant(static_cast<const VARIANT&>(source)) {}
    COleVariant(double value) : COleVariant() { vt = VT_R8; dblVal = value; }
    // vt one of VT_I2, VT_I4, VT_BOOL, VT_ERROR.
    COleVariant(LONG value, VARTYPE type);
    COleVariant(const CString& text);
    COleVariant(const char* text) : COleVariant(CString(text)) {}
    ~COleVariant() { VariantClear(this); }
    COleVariant& operator=(const COleVariant& source);
    // Takes over what source holds, leaving it empty.
    void Attach(VARIANT& source);
    void Clear() { VariantClear(this); }
};

// The missing optional argument: VT_ERROR holding DISP_E_PARAMNOTFOUND.
VARIANT MissingArgument();

class COleDispatchDriver {
public:
    COleDispatchDriver() = default;
    explicit COleDispatchDriver(IDispatch* dispatch, BOOL autoRelease = TRUE)
        : m_lpDispatch(dispatch), m_bAutoRelease(autoRelease)
    {
    }
    COleDispatchDriver(const COleDispatchDriver& source);
    COleDispatchDriver(COleDispatchDriver&& source) noexcept;
    COleDispatchDriver& operator=(const COleDispatchDriver& source);
    COleDispatchDriver& operator=(COleDispatchDriver&& source) noexcept;
    ~COleDispatchDriver() { ReleaseDispatch(); }

    // Holds the object in place of the one held before, taking over the caller's reference.
    void AttachDispatch(IDispatch* dispatch, BOOL autoRelease = TRUE);
    // Lets the object go without giving its reference back; returns it.
    IDispatch* DetachDispatch();
    // Gives the reference back (with auto-release) and holds nothing.
    void ReleaseDispatch();

    // Calls member id with the arguments paramInfo names (VTS_ kinds), storing a result of type
    // vtRet into *pvRet: SHORT, LONG, LONGLONG, double, BOOL, CString, IDispatch* (the caller's
    // reference) or VARIANT (the caller clears it). Arguments: numbers for the number kinds and
    // VTS_BOOL, a GBK text (const char* or CString) for VTS_BSTR, an IDispatch* for VTS_DISPATCH,
    // and a VARIANT, passed by value, for VTS_VARIANT or for the kind it holds.
    template <class... Args>
    void InvokeHelper(DISPID id, WORD flags, VARTYPE vtRet, void* pvRet, const char* paramInfo,
                      const Args&... args) const;
    void GetProperty(DISPID id, VARTYPE vtProp, void* pvProp) const;
    template <class T>
    void SetProperty(DISPID id, VARTYPE vtProp, const T& value) const;

    IDispatch* m_lpDispatch = nullptr;
    BOOL m_bAutoRelease = TRUE;

private:
    // Arguments in call order; the ones marked owned are cleared after the call.
    void Invoke(DISPID id, WORD flags, VARTYPE vtRet, void* pvRet, VARIANT* args, const bool* owned,
                UINT count) const;
    template <class T>
    static void PutArgument(VARTYPE kind, const T& value, VARIANT& arg, bool& owned);
};

template <class T>
void COleDispatchDriver::PutArgument(VARTYPE kind, const T& value, VARIANT& arg, bool& owned)
{
    VariantInit(&arg);
    owned = false;
    if constexpr (std::is_arithmetic_v<T>) {
        switch (kind) {
        case VT_I2: arg.vt = VT_I2; arg.iVal = static_cast<SHORT>(value); return;
        case VT_I4: arg.vt = VT_I4; arg.lVal = static_cast<LONG>(value); return;
        case VT_I8: arg.vt = VT_I8; arg.llVal = static_cast<LONGLONG>(value); return;
        case VT_R8: arg.vt = VT_R8; arg.dblVal = static_cast<double>(value); return;
        case VT_BOOL: arg.vt = VT_BOOL; arg.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE; return;
        default: break;
        }
    } else if constexpr (std::is_convertible_v<const T&, const char*> || std::is_same_v<T, CString>) {
        if (kind == VT_BSTR) {
            arg.vt = VT_BSTR;
            arg.bstrVal = GbkToBstr(CString(value));
            owned = true;
            return;
        }
    } else if constexpr (std::is_base_of_v<VARIANT, T>) {
        if (kind == VT_VARIANT || value.vt == kind) {
            arg = value;
            return;
        }
    } else if constexpr (std::is_convertible_v<T, IDispatch*>) {
        if (kind == VT_DISPATCH) {
            arg.vt = VT_DISPATCH;
            arg.pdispVal = value;
            return;
        }
    }
    throw COleException(DISP_E_TYPEMISMATCH);
}

template <class... Args>
void COleDispatchDriver::InvokeHelper(DISPID id, WORD flags, VARTYPE vtRet, void* pvRet,
                                      const char* paramInfo, const Args&... args) const
{
    constexpr UINT count = sizeof...(Args);
    if (std::strlen(paramInfo) != count)
        throw COleException(DISP_E_BADPARAMCOUNT);
    VARIANT list[count + 1];
    bool owned[count + 1] = {};
    UINT i = 0;
    try {
        ((PutArgument(static_cast<VARTYPE>(paramInfo[i]), args, list[i], owned[i]), ++i), ...);
    } catch (...) {
        for (UINT k = 0; k < i; ++k)
            if (owned[k])
                VariantClear(&list[k]);
        throw;
    }
    Invoke(id, flags, vtRet, pvRet, list, owned, count);
}

template <class T>
void COleDispatchDriver::SetProperty(DISPID id, VARTYPE vtProp, const T& value) const
{
    const char info[2] = {static_cast<char>(vtProp), '\0'};
    InvokeHelper(id, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, info, value);
}

// A list of object references that belong to it: it gives them back when it is destroyed or
// released.
class CDispatchList : public CArray<IDispatch*, IDispatch*> {
public:
    CDispatchList() = default;
    CDispatchList(const CDispatchList&) = delete;
    CDispatchList& operator=(const CDispatchList&) = delete;
    ~CDispatchList() { ReleaseAll(this); }

    // Gives back every reference of the list and empties it.
    static void ReleaseAll(CArray<IDispatch*, IDispatch*>* list);
};
