#pragma once
// Late-bound automation as the system uses it to drive other programs: objects reached through
// IDispatch by dispatch id and call kind, values in VARIANTs, strings as length-prefixed UTF-16
// BSTRs and vectors of values in one-dimensional SAFEARRAYs. Our own small form: only what the
// system's calls need, with the well-known type numbers and result codes, so that the numbers the
// system's calls name keep their meaning.

#include "platform/cstring.h"
#include "platform/types.h"

#include <cstdint>

using HRESULT = LONG;
using SCODE = LONG;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using DISPID = LONG;
using VARTYPE = std::uint16_t;
using VARIANT_BOOL = SHORT;
using OLECHAR = char16_t;
// A string of OLECHARs whose length in bytes stands in the four bytes before it; null is "".
using BSTR = OLECHAR*;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = static_cast<HRESULT>(0x80020004u);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
inline constexpr HRESULT DISP_E_BADVARTYPE = static_cast<HRESULT>(0x80020008u);
inline constexpr HRESULT DISP_E_EXCEPTION = static_cast<HRESULT>(0x80020009u);
inline constexpr HRESULT DISP_E_OVERFLOW = static_cast<HRESULT>(0x8002000Au);
inline constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000Bu);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000Eu);

constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

enum : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_I8 = 20,
    VT_ARRAY = 0x2000,
};

// Call kinds of Invoke.
enum : WORD {
    DISPATCH_METHOD = 1,
    DISPATCH_PROPERTYGET = 2,
    DISPATCH_PROPERTYPUT = 4,
};

struct SAFEARRAYBOUND {
    ULONG cElements;
    LONG lLbound;
};

// One dimension only: the system never builds or reads another.
struct SAFEARRAY {
    USHORT cDims;
    VARTYPE vt; // of the elements
    ULONG cbElements;
    SAFEARRAYBOUND rgsabound[1];
    void* pvData;
};

class IDispatch;

struct VARIANT {
    VARTYPE vt;
    union {
        LONGLONG llVal;
        LONG lVal;
        SHORT iVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        BSTR bstrVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
    };
};
using VARIANTARG = VARIANT;

// The arguments of one call, in the order the call names them (the first argument first).
struct DISPPARAMS {
    VARIANTARG* rgvarg;
    UINT cArgs;
};

// What an object tells about a failure it reports with DISP_E_EXCEPTION.
struct EXCEPINFO {
    WORD wCode;
    BSTR bstrSource;
    BSTR bstrDescription;
    SCODE scode;
};

// An object of another program. It lives while someone holds a reference: AddRef adds one,
// Release gives one back.
class IDispatch {
public:
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    // Calls member id as a method, a property get or a property put (whose one argument is the
    // new value). result, when given, receives the result (the caller clears it); a failure the
    // object explains itself is DISP_E_EXCEPTION with exception filled (the caller frees its
    // strings).
    virtual HRESULT Invoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                           EXCEPINFO* exception) = 0;

protected:
    ~IDispatch() = default;
};

BSTR SysAllocString(const OLECHAR* text);
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);
// The only conversions between the system's GBK text and the UTF-16 of automation strings.
BSTR GbkToBstr(const CString& text);
CString BstrToGbk(BSTR text);

void VariantInit(VARIANT* v);
// Frees what the VARIANT holds (its string, its array, its object reference) and empties it.
HRESULT VariantClear(VARIANT* v);
// A deep copy: the string and the array copied, the object referenced once more.
HRESULT VariantCopy(VARIANT* destination, const VARIANT* source);
// Converts between the number types, the boolean and the empty value; DISP_E_OVERFLOW when the
// value does not fit, DISP_E_TYPEMISMATCH for anything else. destination may be source.
HRESULT VariantChangeType(VARIANT* destination, const VARIANT* source, VARTYPE vt);

// cDims must be 1. Elements start zeroed (empty strings, empty VARIANTs, null objects).
SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT cDims, const SAFEARRAYBOUND* bounds);
HRESULT SafeArrayDestroy(SAFEARRAY* array);
// Stores a copy of *value (a string or a VARIANT copied, an object referenced) at *index.
HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* index, const void* value);
// Copies the element at *index into *value; a string or a VARIANT the caller frees.
HRESULT SafeArrayGetElement(SAFEARRAY* array, const LONG* index, void* value);
HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound);
HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound);
HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* vt);
