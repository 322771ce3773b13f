/*
 * Runs one description of a row in both directions: a set m_pRead means the members are filled
 * from the fields, otherwise they are appended to the line. m_nNext is the shared position, so
 * calls must follow the column order.
 */
#include "alignment/file/section_row_fields.h"

#include "alignment/file/whole_line_section_format.h"
#include "geometry/number_text.h"
#include "platform/c_locale.h"

SectionRowFields::SectionRowFields(CString& line, int count, int safeFlags, bool makeTextsSafe)
    : m_pLine(&line), m_nCount(count), m_nSafeFlags(safeFlags), m_bMakeTextsSafe(makeTextsSafe)
{
    line.Empty();
}

SectionRowFields::SectionRowFields(std::span<const std::string_view> fields, const CByteClasses* classes)
    : m_pRead(fields.data()), m_pClasses(classes), m_nCount(static_cast<int>(fields.size()))
{
}

const char* SectionRowFields::NextNumber()
{
    // Must come before NextRead moves m_nNext on: the slots start unset, and ClassesOf compares
    // every slot already passed.
    if (m_pClasses && m_nNext < kClassedFields)
        m_pTexts[m_nNext] = nullptr;
    const std::string_view* field = NextRead();
    if (!field)
        return nullptr;
    if (IsUnreadableNumber(*field))
        m_bUnreadNumber = true;
    return field->data();
}

bool SectionRowFields::NextWrite()
{
    if (m_nNext >= m_nCount)
        return false;
    // The comma goes before each field but the first, so a row of 3 fields gets 2 and no trailing
    // one.
    if (m_nNext++ > 0)
        *m_pLine += ',';
    return true;
}

void SectionRowFields::Append(const CString& field)
{
    *m_pLine += field;
}

SectionRowFields& SectionRowFields::WriteText(CString& member)
{
    if (NextWrite()) {
        // With SafeComma "a,b" becomes "a，b", which would otherwise read back as two fields. A
        // text beyond the count is never altered, as NextWrite has already refused it.
        if (m_bMakeTextsSafe && MakeSectionTextSafe(member, m_nSafeFlags))
            m_bChanged = true;
        Append(member);
    }
    return *this;
}

SectionRowFields& SectionRowFields::Trimmed(double& member)
{
    if (m_pRead) {
        if (const char* field = NextNumber())
            member = atof_c(field);
    } else if (NextWrite()) {
        Append(FormatDouble(member, -8));
    }
    return *this;
}

SectionRowFields& SectionRowFields::Fixed3(double& member)
{
    if (m_pRead) {
        if (const char* field = NextNumber())
            member = atof_c(field);
    } else if (NextWrite()) {
        // Zeros are kept here: 2.5 is written as 2.500, where Trimmed writes 2.5.
        Append(FormatDouble(member, 3));
    }
    return *this;
}

SectionRowFields& SectionRowFields::Int(int& member)
{
    if (m_pRead) {
        if (const char* field = NextNumber())
            member = atoi_c(field);
    } else if (NextWrite()) {
        Append(FormatInt(member));
    }
    return *this;
}
