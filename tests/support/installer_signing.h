#pragma once
// The fixtures' test signing key, standing in for the release key: signs installers the way the
// release does and makes the update trust it for the scope's lifetime.

#include "platform/cstring.h"

#include <QByteArray>

class InstallerSigningScope {
public:
    InstallerSigningScope();
    ~InstallerSigningScope();
    InstallerSigningScope(const InstallerSigningScope&) = delete;
    InstallerSigningScope& operator=(const InstallerSigningScope&) = delete;
};

// The hexadecimal SHA-256 of the bytes and their Ed25519 signature by the test key.
CString InstallerDigest(const QByteArray& bytes);
CString InstallerSignature(const QByteArray& bytes);
