/*
 * Signs test bytes with the fixtures' key and, while a scope object lives, hands that key's public
 * half to the installer check. Scope and signature each load the key anew from its file, so none
 * is kept between calls.
 */
#include "installer_signing.h"

#include "document/installer_check.h"

#include <QCryptographicHash>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <memory>

namespace {

using KeyPointer = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// Null when the file cannot be opened or holds no readable key, so callers test for it before use.
KeyPointer TestSigningKey()
{
    FILE* file = std::fopen(TESSELIN_TEST_FIXTURES "/update_test_signing_key.pem", "r");
    if (!file)
        return KeyPointer(nullptr, EVP_PKEY_free);
    KeyPointer key(PEM_read_PrivateKey(file, nullptr, nullptr, nullptr), EVP_PKEY_free);
    std::fclose(file);
    return key;
}

} // namespace

InstallerSigningScope::InstallerSigningScope()
{
    const KeyPointer key = TestSigningKey();
    unsigned char raw[32];
    size_t length = sizeof raw;
    if (key && EVP_PKEY_get_raw_public_key(key.get(), raw, &length) == 1)
        SetInstallerKeyForTests(QByteArray(reinterpret_cast<const char*>(raw), static_cast<int>(length)));
}

InstallerSigningScope::~InstallerSigningScope()
{
    SetInstallerKeyForTests(QByteArray());
}

CString InstallerDigest(const QByteArray& bytes)
{
    return CString(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().constData());
}

CString InstallerSignature(const QByteArray& bytes)
{
    const KeyPointer key = TestSigningKey();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char signature[64];
    size_t length = sizeof signature;
    // No digest is named because Ed25519 does its own hashing, and OpenSSL signs with it only in
    // this one-shot form. The 64 bytes become 128 hexadecimal digits; a missing key or a failed
    // step gives an empty string.
    if (!key || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), signature, &length,
                       reinterpret_cast<const unsigned char*>(bytes.constData()),
                       static_cast<size_t>(bytes.size())) != 1)
        return CString();
    return CString(QByteArray(reinterpret_cast<const char*>(signature), static_cast<int>(length)).toHex().constData());
}
