#pragma once
// Whether a downloaded installer is the one the update server announced: its size, its SHA-256
// and an Ed25519 signature over its bytes by the program's release key, whose public half is built
// into the program.

#include "platform/cstring.h"

#include <QByteArray>

// size is the decimal byte count; digest and signature are hexadecimal.
bool VerifyInstaller(const CString& path, const CString& size, const CString& sha256,
                     const CString& signature);

// Tests sign their installers with a key of their own; an empty key restores the release key.
void SetInstallerKeyForTests(const QByteArray& rawPublicKey);
