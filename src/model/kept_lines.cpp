/*
 * Holds lines undeciphered until they are written, since only then is the target file's key known
 * to compare with the old one.
 */
#include "model/kept_lines.h"

#include "model/crypt_file.h"

void CKeptLines::Reset(const CString& key)
{
    m_strKey = key;
    m_lines.clear();
}

void CKeptLines::Add(const CString& line, bool plainRow)
{
    m_lines.push_back(Line{line, plainRow});
}

void CKeptLines::Write(CCryptFile& file) const
{
    const CString& key = file.GetKey();
    CString text;
    for (const Line& line : m_lines) {
        // The key and plainRow tests come first, so Decipher runs only on a key change, and text
        // is used only once it succeeded.
        if (key != m_strKey && !line.plainRow && CCryptFile::Decipher(line.text, m_strKey, text))
            file.WriteString(CCryptFile::Encipher(text, key) + "\n", FALSE);
        else
            file.WriteString(line.text + "\n", FALSE);
    }
}
