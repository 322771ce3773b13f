#pragma once
// The update request: the product and version, raised to the public key of the day, behind the
// date, encoded with alphabet 2 of the text codec. The transform is unpadded RSA and hides nothing;
// it is kept because the server reads this format. Protection comes from HTTPS and the
// installer's signature.

#include "document/base64.h"
#include "document/big_int.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"

class CUpdateKeyTable {
public:
    CUpdateKeyTable();

    // Decodes one entry: a length byte, that many exponent bytes, then the modulus.
    void GetKey(CString entry, CBigInt& exponent, CBigInt& modulus) const;
    // The text cut into blocks of 127 bytes, each raised to the key of entry index; "error" when a
    // step fails. Throws std::invalid_argument for an index outside the table.
    CString Transform(CString text, int index) const;

    CString m_strText;
    CStringArray m_entries;
    CBase64 m_codec;
};

// The key of a day, 0 to 29; the server derives it the same way from the request's date.
int UpdateKeyIndex(int year, int month, int day);

CString BuildUpdateRequest();
// The request as it is built on the given day.
CString BuildUpdateRequest(int year, int month, int day);
