#pragma once
// The texts a record keeps as typed, each with the column of the input table it is typed in.
// One table per data kind serves the grid's layout and store, the project file's reader, which
// judges what it reads as typing would, and the model's computations, which read their numbers
// through it.

#include "geometry/input_text.h"
#include "geometry/number_text.h"
#include "platform/cstring.h"

#include <algorithm>
#include <span>
#include <type_traits>

// A column whose cell dialog writes a compound text ("L1;X;Y;H|L2;…": records split by '|',
// fields by ';') has the columns of the dialog's fields as its parts.
template <class T>
struct CKeptColumn {
    constexpr CKeptColumn(CString T::*text, CInputColumn column, std::span<const CInputColumn> parts = {})
        : text(text), column(column), parts(parts),
          judged(parts.empty() ? JudgesKeptTexts(column) : std::ranges::any_of(parts, JudgesKeptTexts))
    {
        plain = parts.empty() && plain_number::Rules(column.type, sign, point);
    }

    CString T::*text;
    CInputColumn column;
    std::span<const CInputColumn> parts;
    bool judged;   // whether a text of the column, or of a part, can be refused at all
    // Whether a plain number stands in the column as it is, and the sign and point it may have:
    // readers judge millions of texts against one table.
    bool plain = false;
    InputSign sign = InputSign::Either;
    bool point = true;
};

// The first of the record's texts that its column does not take, or null. classesOf(index, text)
// gives the classes of the bytes of the text of columns[index] where a reader found them splitting
// its row, or null.
template <class T, class ClassesOf>
const CString* FirstUntakenText(const T& record, std::span<const CKeptColumn<T>> columns, ClassesOf classesOf)
{
    for (size_t index = 0; index < columns.size(); ++index) {
        const CKeptColumn<T>& kept = columns[index];
        const CString& text = record.*kept.text;
        // Every column takes an empty text, and rows hold many.
        if (!kept.judged || text.IsEmpty())
            continue;
        // A plain number, which most judged texts are, is taken as TakesKeptText takes it first.
        if (kept.plain) {
            const CByteClasses* bytes = classesOf(index, text);
            if (bytes ? plain_number::IsShort(text.view(), *bytes, kept.sign, kept.point)
                      : plain_number::IsShort(text.view(), kept.sign, kept.point))
                continue;
        }
        if (!TakesKeptText(kept.column, kept.parts, text))
            return &text;
    }
    return nullptr;
}

template <class T>
const CString* FirstUntakenText(const T& record, std::span<const CKeptColumn<T>> columns)
{
    return FirstUntakenText(record, columns, [](size_t, const CString&) -> const CByteClasses* { return nullptr; });
}

// The refusal of the record's text of one column, or empty.
template <class T>
CString UntakenTextFault(const T& record, const CKeptColumn<T>& kept)
{
    return kept.judged ? KeptTextFault(kept.column, kept.parts, record.*kept.text) : CString();
}

// The refusal of the first of the record's texts that its column does not take, or empty.
template <class T>
CString FirstUntakenTextFault(const T& record, std::span<const CKeptColumn<T>> columns)
{
    for (const CKeptColumn<T>& kept : columns)
        if (CString fault = UntakenTextFault(record, kept); !fault.IsEmpty())
            return fault;
    return CString();
}

// The refusals of every text of the record its column does not take, one line each after an
// indent, as the row checks list their faults ("  “4OO”不是有效的数值；\n").
template <class T>
CString UntakenTextFaults(const T& record, std::span<const CKeptColumn<T>> columns)
{
    CString faults;
    for (const CKeptColumn<T>& kept : columns)
        if (const CString fault = UntakenTextFault(record, kept); !fault.IsEmpty())
            faults += "  " + fault + "；\n";
    return faults;
}

// A cell of signed numbers, the widest of the number columns: a text any number column takes, it
// takes and reads alike.
inline constexpr CInputColumn kSignedNumberInput{"", 4};

// A number of a text the model reads as one but keeps in a free-text column, for the forms its
// column allows besides ("*300", "2;3", "D-2" hold such numbers), read whole as a signed number's
// cell reads it: empty when it reads, else its refusal, value 0.
inline CString ReadTextNumber(const CString& text, double& value)
{
    value = 0.0;
    return ReadKeptNumber(kSignedNumberInput, text, value) ? CString() : KeptTextFault(kSignedNumberInput, text);
}

// A number that may be written as a percentage, a number followed by one '%' (a grade "-2%", a
// compaction "96%"), read whole as ReadTextNumber reads one, the percent sign aside: empty when
// it reads, else the refusal of the whole text, value 0; percent tells whether it was one.
inline CString ReadPercentText(const CString& text, double& value, bool& percent)
{
    percent = text.Right(1) == "%";
    const CString number = percent ? text.Left(text.GetLength() - 1) : text;
    if ((percent && number.IsEmpty()) || !ReadTextNumber(number, value).IsEmpty()) {
        value = 0.0;
        return ReadTextNumber(text, value);
    }
    return CString();
}

// The head under which a check lists the faults of a row, naming the table, the row's number
// and, when it has one, what the row is known by: "平面数据第2行(交点:JD1)处发现错误：".
inline CString RowFaultHead(const CString& table, int number, const CString& what, const CString& name)
{
    const CString known = name.IsEmpty() ? CString() : "(" + what + ":" + name + ")";
    return table + "第" + FormatInt(number) + "行" + known + "处发现错误：";
}

// The refusal of the first of the rows that holds a text its column does not take: the row's head
// (nameOf gives what the row is known by), then its faults; empty when every text is taken.
template <class T, class Rows, class NameOf>
CString FirstUntakenRowFault(const Rows& rows, std::span<const CKeptColumn<T>> columns, const CString& table,
                             const CString& what, NameOf nameOf)
{
    for (int i = 0; i < rows.GetSize(); ++i)
        if (const CString faults = UntakenTextFaults<T>(rows[i], columns); !faults.IsEmpty())
            return RowFaultHead(table, i + 1, what, nameOf(rows[i])) + "\n" + faults;
    return CString();
}

// The number of a kept text that its column was found to take, read through the one reader; 0
// for an empty text.
inline double TakenNumber(const CInputColumn& column, const CString& text)
{
    double value = 0.0;
    ReadKeptNumber(column, text, value);
    return value;
}

// The same for a text that a number column, whichever, was found to take.
inline double TakenNumber(const CString& text)
{
    return TakenNumber(kSignedNumberInput, text);
}

// The number of a record's text that its column was found to take, read through the column the
// table lays out for that text; 0 for an empty text.
template <class T>
double TakenNumber(const T& record, CString T::*text, std::type_identity_t<std::span<const CKeptColumn<T>>> columns)
{
    for (const CKeptColumn<T>& kept : columns)
        if (kept.text == text)
            return TakenNumber(kept.column, record.*text);
    return 0.0;
}
