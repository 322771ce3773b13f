#pragma once
// Lines of a project file kept for an owner that cannot read them yet: each line exactly as it
// stands in the file, and the key of the file they were read from. Written to a file with the same
// key they come back byte for byte. Under another key (a new password, the password removed) a
// line that deciphers under the old key is written with the new one, so that its owner reads the
// same text; a line that does not (a row written plain, a damaged line) stays as it stood.

#include "platform/cstring.h"

#include <vector>

class CCryptFile;

class CKeptLines {
public:
    // Forgets every line; the lines added next come from a file read with key.
    void Reset(const CString& key = CString());
    // plainRow: a row that its owner writes with the cipher off, so that it stands plain in every
    // file, a file read without a key included; it is never enciphered.
    void Add(const CString& line, bool plainRow = false);
    void RemoveLast() { m_lines.pop_back(); }

    int GetCount() const { return static_cast<int>(m_lines.size()); }
    bool IsEmpty() const { return m_lines.empty(); }

    // Every line, each ended by a line end.
    void Write(CCryptFile& file) const;

private:
    struct Line {
        CString text;
        bool plainRow;
    };

    CString m_strKey;
    std::vector<Line> m_lines;
};
