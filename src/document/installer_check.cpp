/*
 * Accepts an installer only when its length, SHA-256 digest and Ed25519 signature all match the
 * values given. VerifyInstaller decodes the three texts, compares the size, then maps the file and
 * lets OpenSSL hash it and check the signature. The public key comes from InstallerKey, where a
 * test key takes precedence over the built-in one.
 */
#include "document/installer_check.h"

#include "platform/file_paths.h"

#include <QFile>
#include <QMutex>

#include <openssl/evp.h>

#include <memory>

namespace {

// The release key's public half (raw Ed25519).
const unsigned char kInstallerReleaseKey[32] = {
    0xfc, 0x31, 0xad, 0x58, 0xb8, 0x1a, 0x44, 0x98, 0x8c, 0xb4, 0xac, 0xd7, 0x56, 0x95, 0x57, 0xfc,
    0x37, 0x8d, 0x98, 0xb6, 0x66, 0x3f, 0x8c, 0x1a, 0xd3, 0x39, 0x60, 0x74, 0x0d, 0xc6, 0x77, 0x10};

QMutex g_installerKeyMutex;
QByteArray g_installerTestKey;

// Returns a copy, so the mutex is not held during the verification.
QByteArray InstallerKey()
{
    QMutexLocker lock(&g_installerKeyMutex);
    if (!g_installerTestKey.isEmpty())
        return g_installerTestKey;
    return QByteArray(reinterpret_cast<const char*>(kInstallerReleaseKey), sizeof kInstallerReleaseKey);
}

bool SignatureMatches(const unsigned char* data, qint64 size, const QByteArray& signature)
{
    const QByteArray key = InstallerKey();
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> publicKey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(key.constData()),
                                    static_cast<size_t>(key.size())),
        EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 does its own hashing, so the digest argument must stay null. A key of the wrong
    // length gives a null publicKey and ends here.
    if (!publicKey || !context ||
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publicKey.get()) != 1)
        return false;
    // Only 1 means a match; 0 and negative results are a mismatch or an error.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()), data, static_cast<size_t>(size)) == 1;
}

QByteArray Sha256(const unsigned char* data, qint64 size)
{
    unsigned char digest[32];
    unsigned int length = 0;
    // The empty result on failure cannot equal the 32-byte digest expected by the caller.
    if (EVP_Digest(data, static_cast<size_t>(size), digest, &length, EVP_sha256(), nullptr) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(length));
}

} // namespace

bool VerifyInstaller(const CString& path, const CString& size, const CString& sha256,
                     const CString& signature)
{
    bool sizeRead = false;
    const qint64 expectedSize = QByteArray(size.GetString()).trimmed().toLongLong(&sizeRead);
    const QByteArray expectedDigest = QByteArray::fromHex(QByteArray(sha256.GetString()).trimmed());
    const QByteArray signatureBytes = QByteArray::fromHex(QByteArray(signature.GetString()).trimmed());
    // 64 hexadecimal digits make the 32 bytes and 128 make the 64; an empty text fails here.
    if (!sizeRead || expectedSize <= 0 || expectedDigest.size() != 32 || signatureBytes.size() != 64)
        return false;
    QFile file(ToQtPath(path));
    // An equal size also ensures that the mapping covers the whole file.
    if (!file.open(QIODevice::ReadOnly) || file.size() != expectedSize)
        return false;
    // Mapped, not read: an installer can be large.
    const unsigned char* data = file.map(0, expectedSize);
    if (!data)
        return false;
    const bool good = Sha256(data, expectedSize) == expectedDigest &&
                      SignatureMatches(data, expectedSize, signatureBytes);
    file.unmap(const_cast<unsigned char*>(data));
    return good;
}

void SetInstallerKeyForTests(const QByteArray& rawPublicKey)
{
    QMutexLocker lock(&g_installerKeyMutex);
    g_installerTestKey = rawPublicKey;
}
