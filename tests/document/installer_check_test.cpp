// The installer check: a file signed with the trusted key passes; a changed byte, another size, a
// wrong digest or a signature by another key fail.

#include "document/installer_check.h"
#include "installer_signing.h"
#include "test_support.h"

#include "platform/codepage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(InstallerCheck, OnlyTheSignedBytesPass)
{
    QTemporaryDir folder;
    const CString path = FromQString(folder.filePath("setup.run"));
    const QByteArray installer(70000, 'i');
    WriteFileBytes(path, installer.toStdString());
    const CString size = "70000";

    {
        InstallerSigningScope signing;
        const CString digest = InstallerDigest(installer);
        const CString signature = InstallerSignature(installer);
        EXPECT_TRUE(VerifyInstaller(path, size, digest, signature));
        EXPECT_FALSE(VerifyInstaller(path, "69999", digest, signature));
        EXPECT_FALSE(VerifyInstaller(path, size, InstallerDigest("other"), signature));
        EXPECT_FALSE(VerifyInstaller(path, size, digest, InstallerSignature("other")));
        EXPECT_FALSE(VerifyInstaller(path, size, digest, ""));

        QByteArray tampered = installer;
        tampered[35000] = 'j';
        WriteFileBytes(path, tampered.toStdString());
        EXPECT_FALSE(VerifyInstaller(path, size, digest, signature));
        // Digest and signature made for the tampered bytes still need the trusted key.
        EXPECT_TRUE(VerifyInstaller(path, size, InstallerDigest(tampered), InstallerSignature(tampered)));
    }
    // The release key does not trust the test key's signatures.
    QByteArray tampered = installer;
    tampered[35000] = 'j';
    EXPECT_FALSE(VerifyInstaller(path, size, InstallerDigest(tampered), InstallerSignature(tampered)));
    EXPECT_FALSE(VerifyInstaller(FromQString(folder.filePath("none")), size,
                                 InstallerDigest(tampered), InstallerSignature(tampered)));
}

} // namespace
