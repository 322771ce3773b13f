#pragma once
// The fields of a row of a project-file block, shared by the section readers and writers that
// describe their rows once.

#include "model/kept_columns.h"
#include "platform/cstring.h"

#include <algorithm>
#include <span>
#include <string_view>

// The fields of one row, read or written through one description of the row. Writing appends
// each field in its form, texts brought into their safe form in the record itself; reading takes
// the fields of a split row in turn. Fields beyond the block's count are neither written nor read.
class SectionRowFields {
public:
    // Writing a row of at most count fields into line, texts kept free of what flags name; or
    // with makeTextsSafe false, texts as they stand, for a writer that tests the joined row.
    SectionRowFields(CString& line, int count, int safeFlags, bool makeTextsSafe = true);
    // Reading the fields of a row, already cut or padded to the block's count. A field need not
    // end in a zero: its number is read up to the separator, which no number reads through. Where
    // the split found the classes of the fields' bytes, one for each field, the texts read from
    // the first kClassedFields fields are judged from them.
    explicit SectionRowFields(std::span<const std::string_view> fields, const CByteClasses* classes = nullptr);

    // Inline for reading: section reads take millions of fields through it.
    SectionRowFields& Text(CString& member)
    {
        if (!m_pRead)
            return WriteText(member);
        if (m_pClasses && m_nNext < kClassedFields)
            m_pTexts[m_nNext] = &member;
        if (const std::string_view* field = NextRead())
            member.SetString(field->data(), static_cast<int>(field->size()));
        return *this;
    }
    SectionRowFields& Trimmed(double& member);   // eight decimals, trailing zeros dropped
    SectionRowFields& Fixed3(double& member);    // three decimals
    SectionRowFields& Int(int& member);

    // Reading: the record's kept texts, read, are judged as typing them into their columns
    // would be; one that its column does not take counts as a number that did not read.
    template <class T>
    SectionRowFields& Judged(const T& record, std::span<const CKeptColumn<T>> columns)
    {
        if (m_pRead && FirstUntakenText(record, columns, [this](size_t, const CString& text) { return ClassesOf(text); }))
            m_bUnreadNumber = true;
        return *this;
    }

    // Reading: a kept text that is no record's member, judged by its column and, for a compound
    // text, its parts.
    SectionRowFields& JudgedText(const CInputColumn& column, std::span<const CInputColumn> parts, const CString& text)
    {
        if (m_pRead && !TakesKeptText(column, parts, text))
            m_bUnreadNumber = true;
        return *this;
    }

    bool Changed() const { return m_bChanged; }
    // A field read as a number held something else (the member took what it read as).
    bool UnreadNumber() const { return m_bUnreadNumber; }

private:
    static constexpr int kClassedFields = 16;

    // The classes of the bytes of the field a text read was set from, or null.
    const CByteClasses* ClassesOf(const CString& text) const
    {
        for (int i = 0; m_pClasses && i < std::min(m_nNext, kClassedFields); ++i)
            if (m_pTexts[i] == &text)
                return &m_pClasses[i];
        return nullptr;
    }
    // The next field to read, or null when it is not to be read or written.
    const std::string_view* NextRead() { return m_nNext < m_nCount ? &m_pRead[m_nNext++] : nullptr; }
    SectionRowFields& WriteText(CString& member);
    // The next field to read as a number, or null.
    const char* NextNumber();
    bool NextWrite();
    void Append(const CString& field);

    const std::string_view* m_pRead = nullptr;
    const CByteClasses* m_pClasses = nullptr;
    // The text read from each field, null for a number, where classes are known; set as it is read.
    const CString* m_pTexts[kClassedFields];
    CString* m_pLine = nullptr;
    int m_nCount;
    int m_nSafeFlags = 0;
    bool m_bMakeTextsSafe = false;
    int m_nNext = 0;
    bool m_bChanged = false;
    bool m_bUnreadNumber = false;
};
