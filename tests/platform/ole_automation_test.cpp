// The automation layer: GBK text through UTF-16 strings, conversions that overflow, arrays that
// own their strings and values, and the driver's calls, results, failures and references.

#include "platform/cfile.h"
#include "platform/codepage.h"
#include "platform/ole_dispatch_driver.h"
#include "platform/safe_array_builder.h"
#include "scripted_interaction.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// An object whose one member answers as the test says, counting its references.
class FakeObject : public IDispatch {
public:
    using Answer = std::function<HRESULT(DISPID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*)>;
    explicit FakeObject(Answer answer) : m_answer(std::move(answer)) {}
    ULONG AddRef() override { return ++refs; }
    // Only counts and does not delete, so the object can live on the stack and its count can be
    // read after the last release.
    ULONG Release() override { return --refs; }
    HRESULT Invoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* e) override
    {
        ++calls;
        return m_answer(id, flags, params, result, e);
    }
    // Starts at one, the reference that belongs to whoever created the object.
    ULONG refs = 1;
    int calls = 0;

private:
    Answer m_answer;
};

TEST(OleAutomation, GbkTextCrossesAsUtf16AndBack)
{
    // Covers the empty string, plain ASCII, Chinese, a mix of both, and symbols outside ASCII that
    // are not Chinese.
    for (const char* text : {"", "AcDbLine", "高程标注", "道路中线K0+100", "Ф±°"}) {
        const BSTR wide = GbkToBstr(text);
        EXPECT_EQ(BstrToGbk(wide), text) << GbkToUtf8(text);
        SysFreeString(wide);
    }
    const BSTR road = GbkToBstr("高程");
    // The length counts UTF-16 units, so two characters give 2, although they take four bytes in
    // GBK. The terminator checked below lies outside that count.
    ASSERT_EQ(SysStringLen(road), 2u);
    EXPECT_EQ(road[0], u'高');
    EXPECT_EQ(road[2], u'\0');
    SysFreeString(road);
    // A null BSTR is a valid way to write an empty string.
    EXPECT_EQ(BstrToGbk(nullptr), "");
}

// Builds a VARIANT of the given type from a double. Types the switch does not list, such as
// VT_EMPTY and VT_BSTR, get only their tag, which is enough for the rows that use them.
VARIANT Value(VARTYPE vt, double value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = vt;
    switch (vt) {
    case VT_I2: v.iVal = static_cast<SHORT>(value); break;
    case VT_I4: v.lVal = static_cast<LONG>(value); break;
    case VT_R8: v.dblVal = value; break;
    // VARIANT_TRUE is -1, which is why the table expects -1 wherever a true value is read back as
    // a number.
    case VT_BOOL: v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE; break;
    default: break;
    }
    return v;
}

// Takes the integer directly because a double has 53 significant bits: 0x1234567800000042 would
// lose its low digits on the way through Value.
VARIANT LongLong(LONGLONG value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I8;
    v.llVal = value;
    return v;
}

TEST(OleAutomation, ConversionsRefuseWhatDoesNotFit)
{
    // The low 32 bits of the first value are 0x42, so a conversion that merely cut it would return
    // 66 and look successful. The second row shows that 66 by itself does fit.
    const struct {
        VARIANT from;
        VARTYPE to;
        HRESULT hr;
        double value; // read back as a double where it succeeds
    } cases[] = {
        {LongLong(0x1234567800000042LL), VT_I4, DISP_E_OVERFLOW, 0},
        {LongLong(0x42), VT_I4, S_OK, 66},
        {Value(VT_I4, 70000), VT_I2, DISP_E_OVERFLOW, 0},
        {Value(VT_R8, 2.5), VT_I4, S_OK, 2}, // half to even
        {Value(VT_R8, 3.5), VT_I4, S_OK, 4},
        {Value(VT_R8, 1e300), VT_I8, DISP_E_OVERFLOW, 0},
        {Value(VT_BOOL, 1), VT_I4, S_OK, -1},
        {Value(VT_I4, 5), VT_BOOL, S_OK, -1},
        {Value(VT_EMPTY, 0), VT_R8, S_OK, 0},
        {Value(VT_BSTR, 0), VT_R8, DISP_E_TYPEMISMATCH, 0},
    };
    for (const auto& c : cases) {
        VARIANT to;
        VariantInit(&to);
        EXPECT_EQ(VariantChangeType(&to, &c.from, c.to), c.hr) << c.from.vt << " to " << c.to;
        if (c.hr == S_OK) {
            VARIANT asDouble;
            VariantInit(&asDouble);
            // Reading each result back as a double lets one column of expected values serve all
            // target types.
            ASSERT_EQ(VariantChangeType(&asDouble, &to, VT_R8), S_OK);
            EXPECT_EQ(asDouble.dblVal, c.value);
        }
    }
}

TEST(OleAutomation, ArraysOwnCopiesOfTheirElements)
{
    const CString texts[2] = {"0", "高程"};
    COleVariant values;
    MakeSafeArrayVariant(texts, 1, 2, &values);
    ASSERT_EQ(values.vt, VT_ARRAY | VT_VARIANT);
    const COleVariant copy(values);
    // The source is cleared before the copy is read, so a copy that merely shared the array would
    // fail here.
    values.Clear();
    LONG bound = -1;
    ASSERT_EQ(SafeArrayGetLBound(copy.parray, 1, &bound), S_OK);
    EXPECT_EQ(bound, 0);
    ASSERT_EQ(SafeArrayGetUBound(copy.parray, 1, &bound), S_OK);
    EXPECT_EQ(bound, 1);
    COleVariant second;
    const LONG one = 1;
    // The element comes out as a copy that second owns and frees.
    ASSERT_EQ(SafeArrayGetElement(copy.parray, &one, &second), S_OK);
    EXPECT_EQ(second.vt, VT_BSTR);
    EXPECT_EQ(BstrToGbk(second.bstrVal), "高程");

    const short codes[1] = {60};
    COleVariant filter;
    CSafeArrayBuilder().FromShorts(codes, 1, 1, &filter);
    EXPECT_EQ(filter.vt, VT_ARRAY | VT_I2);
    // One element has the index 0 only, so 1 is the first index past the end.
    const LONG past = 1;
    SHORT code = 0;
    EXPECT_EQ(SafeArrayGetElement(filter.parray, &past, &code), DISP_E_BADINDEX);
}

TEST(OleAutomation, TheDriverPassesArgumentsInOrderAndConvertsTheResult)
{
    std::vector<VARTYPE> types;
    CString text;
    // Runs inside InvokeHelper and captures by reference: it notes what arrived, and the checks on
    // types and text follow after the call.
    FakeObject object([&](DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*) {
        EXPECT_EQ(id, 0x62D);
        EXPECT_EQ(flags, DISPATCH_METHOD);
        for (UINT i = 0; i < params->cArgs; ++i)
            types.push_back(params->rgvarg[i].vt);
        // rgvarg holds the arguments in the order they were passed, so the string, the second one,
        // is at index 1.
        text = BstrToGbk(params->rgvarg[1].bstrVal);
        // Answers with a 64-bit integer where the caller asks for VT_I4, so the driver has to
        // convert the result.
        result->vt = VT_I8;
        result->llVal = 7;
        return S_OK;
    });
    COleDispatchDriver driver(&object, FALSE);
    const COleVariant point(2.5);
    LONG answer = 0;
    // The type list has one entry for each argument. The 1 declared as VTS_R8 arrives as a double,
    // and the variant arrives with its own type, also VT_R8, which is why that type appears twice
    // below.
    driver.InvokeHelper(0x62D, DISPATCH_METHOD, VT_I4, &answer, VTS_I2 VTS_BSTR VTS_R8 VTS_VARIANT VTS_BOOL,
                        3, "高程标注", 1, point, TRUE);
    EXPECT_EQ(answer, 7);
    EXPECT_EQ(types, (std::vector<VARTYPE>{VT_I2, VT_BSTR, VT_R8, VT_R8, VT_BOOL}));
    EXPECT_EQ(text, "高程标注");
}

TEST(OleAutomation, FailuresArriveAsTheClassLibrarysExceptions)
{
    // The fake reads this variable at each call, so assigning to it chooses how the next call
    // ends.
    HRESULT next = DISP_E_EXCEPTION;
    FakeObject object([&](DISPID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO* e) {
        // The description goes with DISP_E_EXCEPTION; the other failure code is returned without
        // any text.
        if (next == DISP_E_EXCEPTION)
            e->bstrDescription = GbkToBstr("选择集已经存在。");
        if (next == S_OK) {
            result->vt = VT_I8;
            result->llVal = 0x1234567800000042LL;
        }
        return next;
    });
    const COleDispatchDriver driver(&object, FALSE);
    LONG handle = 0;
    try {
        driver.GetProperty(0x2c, VT_I4, &handle);
        ADD_FAILURE() << "no exception";
    } catch (const COleDispatchException& e) {
        EXPECT_EQ(e.GetErrorMessage(), "选择集已经存在。");
    }
    next = DISP_E_MEMBERNOTFOUND;
    // A failure without a description arrives as COleException, so callers that catch only
    // COleDispatchException would miss it.
    EXPECT_THROW(driver.GetProperty(0x2c, VT_I4, &handle), COleException);
    // A 64-bit handle does not fit a 32-bit result.
    next = S_OK;
    try {
        driver.GetProperty(0x2c, VT_I4, &handle);
        ADD_FAILURE() << "no exception";
    } catch (const CException& e) {
        EXPECT_NE(e.GetErrorMessage().Find("溢出"), -1);
    }
    // None of the three failed calls has written to the caller's variable.
    EXPECT_EQ(handle, 0);

    // Every error of the class library is reported the same way.
    Responder().ClearEvents();
    const CFileException file(CFileException::diskFull, 28, "甲.dxf");
    // Called through the base class, as a handler that catches CException would do.
    static_cast<const CException&>(file).ReportError();
    COleDispatchException("图层“X”不存在。", "", 0, E_FAIL).ReportError();
    ASSERT_EQ(Responder().Messages().size(), 2u);
    EXPECT_EQ(Responder().Messages()[1], "图层“X”不存在。");
}

TEST(OleAutomation, AnEmptyDriverCallsNothingAndLeavesTheResult)
{
    COleDispatchDriver empty;
    double value = 4.25;
    // With no object attached, both calls return without an exception, and the output variable
    // keeps what the caller put there.
    empty.GetProperty(0xC, VT_R8, &value);
    empty.SetProperty(7, VT_R8, 1.0);
    EXPECT_EQ(value, 4.25);
}

TEST(OleAutomation, DriversGiveBackTheReferencesTheyHold)
{
    FakeObject object([](DISPID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*) { return S_OK; });
    {
        COleDispatchDriver a(&object); // takes over the first reference
        object.AddRef();
        // FALSE means the driver neither adds a reference nor takes one over.
        COleDispatchDriver borrowed(&object, FALSE);
        COleDispatchDriver b = a; // one more
        // One at the start, one from AddRef and one from copying a into b make three; borrowed
        // adds none.
        EXPECT_EQ(object.refs, 3u);
        b.ReleaseDispatch();
        EXPECT_EQ(object.refs, 2u);
        // Detaching returns the pointer without releasing it, so the end of the block gives back
        // only the reference held by a: 2 becomes 1.
        EXPECT_EQ(borrowed.DetachDispatch(), &object);
    }
    EXPECT_EQ(object.refs, 1u); // the reference added for the borrowed one stays with the test
    CDispatchList list;
    // This reference pays for the Release that ReleaseAll makes: the count goes from 1 to 2 and
    // back to 1.
    object.AddRef();
    list.Add(&object);
    CDispatchList::ReleaseAll(&list);
    EXPECT_EQ(list.GetSize(), 0);
    EXPECT_EQ(object.refs, 1u);
}

} // namespace
