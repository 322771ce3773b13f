// The update request as the server reads it: the date in front, then a block that the private key
// of the day (the fixture holds one of the thirty) turns back into the product and version.

#include "app/startup_objects.h"
#include "document/update_request.h"

#include <QDate>
#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

// A day whose key is the fixture's.
constexpr int kFixtureKeyIndex = 27;
// Year, month and day, in the order UpdateKeyIndex() and BuildUpdateRequest() take them.
const int kFixtureDay[] = {2024, 2, 29};

// The block raised to the fixture's private exponent.
CString ApplyFixturePrivateKey(const CString& block)
{
    // A missing or unreadable key ends in an empty string, so the comparison in the caller fails
    // without a crash here.
    FILE* file = std::fopen(TESSELIN_FIXTURES "/update_request_key_27.pem", "r");
    if (!file)
        return CString();
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_PrivateKey(file, nullptr, nullptr, nullptr), EVP_PKEY_free);
    std::fclose(file);
    // EVP_PKEY_get_bn_param() allocates a number when the pointer it is given is null, so n and d
    // belong to this function and are freed below.
    BIGNUM* n = nullptr;
    BIGNUM* d = nullptr;
    if (!key || !EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_N, &n) ||
        !EVP_PKEY_get_bn_param(key.get(), OSSL_PKEY_PARAM_RSA_D, &d))
        return CString();
    BIGNUM* c = BN_bin2bn(reinterpret_cast<const unsigned char*>(block.GetString()),
                          block.GetLength(), nullptr);
    BIGNUM* m = BN_new();
    BN_CTX* context = BN_CTX_new();
    // Plain modular exponentiation, m = c^d mod n, with no padding scheme taken off afterwards:
    // the number itself is the text.
    BN_mod_exp(m, c, d, n, context);
    // BN_num_bytes() counts no leading zero bytes, so the eleven characters of "vaza,13500," come
    // back as exactly eleven bytes.
    std::string plain(BN_num_bytes(m), '\0');
    BN_bn2bin(m, reinterpret_cast<unsigned char*>(plain.data()));
    BN_CTX_free(context);
    BN_free(m);
    BN_free(c);
    BN_free(d);
    BN_free(n);
    return CString(plain);
}

TEST(UpdateRequest, TheFixtureKeyTurnsTheBlockBackIntoProductAndVersion)
{
    CProcessObjects objects;
    // The block opens only with the private key that belongs to its day, so any other index would
    // make the comparison below meaningless.
    ASSERT_EQ(UpdateKeyIndex(kFixtureDay[0], kFixtureDay[1], kFixtureDay[2]), kFixtureKeyIndex);
    const CString request = BuildUpdateRequest(kFixtureDay[0], kFixtureDay[1], kFixtureDay[2]);
    const CString decoded = objects.m_Codec.Decode(request, 2);
    // The date takes ten characters, and the binary block starts right behind it at position 10.
    EXPECT_EQ(decoded.Left(10), CString("2024-02-29"));
    EXPECT_EQ(ApplyFixturePrivateKey(decoded.Mid(10)), CString("vaza,13500,"));
}

TEST(UpdateRequest, TodaysRequestCarriesTodaysDateAndTheKeyOfTheDay)
{
    CProcessObjects objects;
    const QDate today = QDate::currentDate();
    const CString decoded = objects.m_Codec.Decode(BuildUpdateRequest(), 2);
    CString date;
    date.Format("%04d-%02d-%02d", today.year(), today.month(), today.day());
    EXPECT_EQ(decoded.Left(10), date);
    const CUpdateKeyTable table;
    const int index = UpdateKeyIndex(today.year(), today.month(), today.day());
    // There is no private key for an arbitrary day, so the block is compared with one made afresh.
    // That works because the same text and key give the same block.
    EXPECT_EQ(decoded.Mid(10), table.Transform("vaza,13500,", index));
}

TEST(UpdateRequest, KeyTableHoldsThirtyDistinctKeysAndRefusesOthers)
{
    const CUpdateKeyTable table;
    ASSERT_EQ(table.m_entries.GetSize(), 30);
    for (int i = 0; i < 30; ++i) {
        CBigInt exponent, modulus;
        table.GetKey(table.m_entries[i], exponent, modulus);
        EXPECT_EQ(modulus.BitLength(), 2048) << i;
        EXPECT_EQ(exponent.m_words[0], 65537u) << i;
    }
    EXPECT_NE(table.Transform("vaza,13500,", 0), table.Transform("vaza,13500,", 1));
    // Valid indices run from 0 to 29; 30 and -1 are the nearest values outside.
    EXPECT_THROW(table.Transform("x", 30), std::invalid_argument);
    EXPECT_THROW(table.Transform("x", -1), std::invalid_argument);
    // Every day of a leap year maps into the table.
    for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1)) {
        const int index = UpdateKeyIndex(day.year(), day.month(), day.day());
        ASSERT_TRUE(index >= 0 && index < 30) << day.toString().toStdString();
    }
}

TEST(UpdateRequest, LongTextsAreCutIntoBlocksAndBadKeysGiveError)
{
    CUpdateKeyTable table;
    const CString longText(std::string(200, 'a'));
    const CString joined = table.Transform(longText, 3);
    // The 200 characters are cut into 127 and 73, each transformed by itself and then joined.
    // Taking the length of the second result off the joined text leaves the first block.
    EXPECT_EQ(joined.Left(joined.GetLength() - table.Transform(longText.Mid(127), 3).GetLength()),
              table.Transform(longText.Left(127), 3));
    table.m_entries.SetAt(3, "");
    // An entry without a usable key gives the text "error", whereas an index outside the table
    // throws.
    EXPECT_EQ(table.Transform("vaza,13500,", 3), CString("error"));
}

} // namespace
