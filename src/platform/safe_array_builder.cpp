/*
 * Three builders share one template that creates the array, has the caller's put store each
 * element, and only then hands the array to the VARIANT.
 */
#include "platform/safe_array_builder.h"

#include "platform/ole_dispatch_driver.h"

namespace {

template <class Put>
void MakeSafeArray(VARTYPE elementType, int count, VARIANT* out, Put put)
{
    // A negative count gives an empty array, as zero does; the lower bound is 0.
    const SAFEARRAYBOUND bound{static_cast<ULONG>(count > 0 ? count : 0), 0};
    SAFEARRAY* array = SafeArrayCreate(elementType, 1, &bound);
    if (!array)
        throw COleException(E_OUTOFMEMORY);
    for (LONG i = 0; i < count; ++i)
        put(array, i);
    out->vt = static_cast<VARTYPE>(VT_ARRAY | elementType);
    out->parray = array;
}

} // namespace

void MakeSafeArrayR8(const double* values, int /*dimensions*/, int count, VARIANT* out)
{
    MakeSafeArray(VT_R8, count, out, [&](SAFEARRAY* array, LONG i) { SafeArrayPutElement(array, &i, &values[i]); });
}

void MakeSafeArrayI2(const short* values, int /*dimensions*/, int count, VARIANT* out)
{
    MakeSafeArray(VT_I2, count, out, [&](SAFEARRAY* array, LONG i) { SafeArrayPutElement(array, &i, &values[i]); });
}

void MakeSafeArrayVariant(const CString* values, int /*dimensions*/, int count, VARIANT* out)
{
    // Leaves out a valid empty VARIANT if creating the array throws.
    VariantInit(out);
    MakeSafeArray(VT_VARIANT, count, out, [&](SAFEARRAY* array, LONG i) {
        // SafeArrayPutElement copies the VARIANT and its string, so this temporary may free its
        // own.
        const COleVariant text(values[i]);
        SafeArrayPutElement(array, &i, &text);
    });
}
