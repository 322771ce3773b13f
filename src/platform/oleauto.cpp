#include "platform/oleauto.h"

#include "platform/codepage.h"

#include <QString>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace {

// The length prefix takes the room of two characters before the text.
constexpr UINT kPrefixChars = 2;

bool IsAscii(const char* text, int length)
{
    for (int i = 0; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    return true;
}

ULONG ElementSize(VARTYPE vt)
{
    switch (vt) {
    case VT_I2:
    case VT_BOOL: return 2;
    case VT_I4:
    case VT_ERROR: return 4;
    case VT_I8:
    case VT_R8: return 8;
    case VT_BSTR: return sizeof(BSTR);
    case VT_DISPATCH: return sizeof(IDispatch*);
    case VT_VARIANT: return sizeof(VARIANT);
    default: return 0;
    }
}

void* ElementAt(SAFEARRAY* array, LONG index)
{
    return static_cast<char*>(array->pvData) +
           static_cast<std::size_t>(index - array->rgsabound[0].lLbound) * array->cbElements;
}

HRESULT CheckIndex(SAFEARRAY* array, const LONG* index)
{
    if (!array || !index)
        return E_INVALIDARG;
    const LONG low = array->rgsabound[0].lLbound;
    if (*index < low || static_cast<long long>(*index) - low >= array->rgsabound[0].cElements)
        return DISP_E_BADINDEX;
    return S_OK;
}

// Frees what one element holds.
void ClearElement(VARTYPE vt, void* element)
{
    switch (vt) {
    case VT_BSTR: SysFreeString(*static_cast<BSTR*>(element)); break;
    case VT_DISPATCH:
        if (IDispatch* object = *static_cast<IDispatch**>(element))
            object->Release();
        break;
    case VT_VARIANT: VariantClear(static_cast<VARIANT*>(element)); break;
    default: break;
    }
}

// Copies one element's value into an empty place.
HRESULT CopyElement(VARTYPE vt, void* destination, const void* source, ULONG size)
{
    switch (vt) {
    case VT_BSTR: {
        const BSTR text = *static_cast<const BSTR*>(source);
        *static_cast<BSTR*>(destination) = text ? SysAllocStringLen(text, SysStringLen(text)) : nullptr;
        return S_OK;
    }
    case VT_DISPATCH: {
        IDispatch* object = *static_cast<IDispatch* const*>(source);
        if (object)
            object->AddRef();
        *static_cast<IDispatch**>(destination) = object;
        return S_OK;
    }
    case VT_VARIANT:
        VariantInit(static_cast<VARIANT*>(destination));
        return VariantCopy(static_cast<VARIANT*>(destination), static_cast<const VARIANT*>(source));
    default: std::memcpy(destination, source, size); return S_OK;
    }
}

SAFEARRAY* CopyArray(SAFEARRAY* source)
{
    SAFEARRAY* copy = SafeArrayCreate(source->vt, 1, source->rgsabound);
    if (!copy)
        return nullptr;
    for (ULONG i = 0; i < source->rgsabound[0].cElements; ++i) {
        const LONG index = source->rgsabound[0].lLbound + static_cast<LONG>(i);
        CopyElement(source->vt, ElementAt(copy, index), ElementAt(source, index), source->cbElements);
    }
    return copy;
}

// The value of a number-like VARIANT as a double and, for the integer types, exactly.
bool NumberOf(const VARIANT& v, double& value, LONGLONG& integer, bool& isInteger)
{
    isInteger = true;
    switch (v.vt) {
    case VT_EMPTY: integer = 0; break;
    case VT_I2: integer = v.iVal; break;
    case VT_I4: integer = v.lVal; break;
    case VT_I8: integer = v.llVal; break;
    case VT_BOOL: integer = v.boolVal ? -1 : 0; break;
    case VT_R8:
        isInteger = false;
        value = v.dblVal;
        return true;
    default: return false;
    }
    value = static_cast<double>(integer);
    return true;
}

// An integer of the range [low, high] from the number, rounded half to even as automation does.
HRESULT ToInteger(double value, LONGLONG integer, bool isInteger, LONGLONG low, LONGLONG high,
                  LONGLONG& result)
{
    if (!isInteger) {
        if (!std::isfinite(value))
            return DISP_E_OVERFLOW;
        const double rounded = std::nearbyint(value);
        if (rounded < static_cast<double>(low) || rounded >= static_cast<double>(high) + 1.0)
            return DISP_E_OVERFLOW;
        integer = static_cast<LONGLONG>(rounded);
    }
    if (integer < low || integer > high)
        return DISP_E_OVERFLOW;
    result = integer;
    return S_OK;
}

} // namespace

BSTR SysAllocStringLen(const OLECHAR* text, UINT length)
{
    OLECHAR* block = new (std::nothrow) OLECHAR[kPrefixChars + length + 1];
    if (!block)
        return nullptr;
    const std::uint32_t bytes = length * sizeof(OLECHAR);
    std::memcpy(block, &bytes, sizeof bytes);
    BSTR string = block + kPrefixChars;
    if (text)
        std::memcpy(string, text, length * sizeof(OLECHAR));
    else
        std::memset(string, 0, length * sizeof(OLECHAR));
    string[length] = u'\0';
    return string;
}

BSTR SysAllocString(const OLECHAR* text)
{
    if (!text)
        return nullptr;
    UINT length = 0;
    while (text[length])
        ++length;
    return SysAllocStringLen(text, length);
}

void SysFreeString(BSTR text)
{
    if (text)
        delete[] (text - kPrefixChars);
}

UINT SysStringLen(BSTR text)
{
    if (!text)
        return 0;
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, text - kPrefixChars, sizeof bytes);
    return bytes / sizeof(OLECHAR);
}

BSTR GbkToBstr(const CString& text)
{
    const int length = text.GetLength();
    const char* bytes = text.GetString();
    // Names and numbers are mostly ASCII, which is the same in both.
    if (IsAscii(bytes, length)) {
        BSTR string = SysAllocStringLen(nullptr, static_cast<UINT>(length));
        for (int i = 0; i < length; ++i)
            string[i] = static_cast<OLECHAR>(bytes[i]);
        return string;
    }
    const QString wide = ToQString(text);
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(wide.utf16()), static_cast<UINT>(wide.size()));
}

CString BstrToGbk(BSTR text)
{
    const UINT length = SysStringLen(text);
    bool ascii = true;
    for (UINT i = 0; i < length && ascii; ++i)
        ascii = text[i] < 0x80;
    if (ascii) {
        std::string bytes(length, '\0');
        for (UINT i = 0; i < length; ++i)
            bytes[i] = static_cast<char>(text[i]);
        return CString(bytes);
    }
    return FromQString(QString::fromUtf16(text, static_cast<qsizetype>(length)));
}

void VariantInit(VARIANT* v)
{
    v->vt = VT_EMPTY;
    v->llVal = 0;
}

HRESULT VariantClear(VARIANT* v)
{
    if (!v)
        return E_INVALIDARG;
    if (v->vt & VT_ARRAY)
        SafeArrayDestroy(v->parray);
    else if (v->vt == VT_BSTR)
        SysFreeString(v->bstrVal);
    else if (v->vt == VT_DISPATCH && v->pdispVal)
        v->pdispVal->Release();
    VariantInit(v);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* destination, const VARIANT* source)
{
    if (!destination || !source)
        return E_INVALIDARG;
    if (destination == source)
        return S_OK;
    VARIANT copy = *source;
    if (source->vt & VT_ARRAY) {
        copy.parray = source->parray ? CopyArray(source->parray) : nullptr;
        if (source->parray && !copy.parray)
            return E_OUTOFMEMORY;
    } else if (source->vt == VT_BSTR) {
        copy.bstrVal = source->bstrVal ? SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal)) : nullptr;
    } else if (source->vt == VT_DISPATCH && source->pdispVal) {
        source->pdispVal->AddRef();
    }
    VariantClear(destination);
    *destination = copy;
    return S_OK;
}

HRESULT VariantChangeType(VARIANT* destination, const VARIANT* source, VARTYPE vt)
{
    if (!destination || !source)
        return E_INVALIDARG;
    if (source->vt == vt) {
        if (destination == source)
            return S_OK;
        return VariantCopy(destination, source);
    }
    double value = 0.0;
    LONGLONG integer = 0;
    bool isInteger = true;
    if (!NumberOf(*source, value, integer, isInteger))
        return DISP_E_TYPEMISMATCH;
    VARIANT result;
    VariantInit(&result);
    result.vt = vt;
    LONGLONG converted = 0;
    HRESULT hr = S_OK;
    switch (vt) {
    case VT_R8: result.dblVal = value; break;
    case VT_BOOL: result.boolVal = value != 0.0 ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_I2:
        hr = ToInteger(value, integer, isInteger, std::numeric_limits<SHORT>::min(),
                       std::numeric_limits<SHORT>::max(), converted);
        result.iVal = static_cast<SHORT>(converted);
        break;
    case VT_I4:
        hr = ToInteger(value, integer, isInteger, std::numeric_limits<LONG>::min(),
                       std::numeric_limits<LONG>::max(), converted);
        result.lVal = static_cast<LONG>(converted);
        break;
    case VT_I8:
        hr = ToInteger(value, integer, isInteger, std::numeric_limits<LONGLONG>::min(),
                       std::numeric_limits<LONGLONG>::max(), converted);
        result.llVal = converted;
        break;
    default: return DISP_E_TYPEMISMATCH;
    }
    if (FAILED(hr))
        return hr;
    if (destination != source)
        VariantClear(destination);
    *destination = result;
    return S_OK;
}

SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT cDims, const SAFEARRAYBOUND* bounds)
{
    const ULONG size = ElementSize(vt);
    if (cDims != 1 || !bounds || size == 0)
        return nullptr;
    auto* array = new (std::nothrow) SAFEARRAY{1, vt, size, {bounds[0]}, nullptr};
    if (!array)
        return nullptr;
    // Zero bytes are the empty value of every element type.
    array->pvData = std::calloc(bounds[0].cElements ? bounds[0].cElements : 1, size);
    if (!array->pvData) {
        delete array;
        return nullptr;
    }
    return array;
}

HRESULT SafeArrayDestroy(SAFEARRAY* array)
{
    if (!array)
        return S_OK;
    for (ULONG i = 0; i < array->rgsabound[0].cElements; ++i)
        ClearElement(array->vt, ElementAt(array, array->rgsabound[0].lLbound + static_cast<LONG>(i)));
    std::free(array->pvData);
    delete array;
    return S_OK;
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* index, const void* value)
{
    const HRESULT hr = CheckIndex(array, index);
    if (FAILED(hr))
        return hr;
    if (!value)
        return E_INVALIDARG;
    void* element = ElementAt(array, *index);
    ClearElement(array->vt, element);
    return CopyElement(array->vt, element, value, array->cbElements);
}

HRESULT SafeArrayGetElement(SAFEARRAY* array, const LONG* index, void* value)
{
    const HRESULT hr = CheckIndex(array, index);
    if (FAILED(hr))
        return hr;
    if (!value)
        return E_INVALIDARG;
    return CopyElement(array->vt, value, ElementAt(array, *index), array->cbElements);
}

HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound)
{
    if (!array || dimension != 1 || !bound)
        return DISP_E_BADINDEX;
    *bound = array->rgsabound[0].lLbound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound)
{
    if (!array || dimension != 1 || !bound)
        return DISP_E_BADINDEX;
    *bound = array->rgsabound[0].lLbound + static_cast<LONG>(array->rgsabound[0].cElements) - 1;
    return S_OK;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* vt)
{
    if (!array || !vt)
        return E_INVALIDARG;
    *vt = array->vt;
    return S_OK;
}
