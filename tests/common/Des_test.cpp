/*
 * Tests the DES routines from common/Des.h: raw single-block encryption and decryption against
 * published vectors, and the hex and byte wrappers that add PKCS #5 padding. Further tests cover
 * how the key is reduced to eight bytes, the GBK encoding of text, the DesError messages for
 * rejected input, and HexToInt parsing. The helpers block and hex convert between 16-digit hex
 * strings and 8-byte DesBlock values, so that vectors can be written as text.
 */
#include "common/Des.h"

#include <gtest/gtest.h>

namespace {

// Reads the first 16 hex digits two at a time, so the first pair becomes byte 0; for example
// "0123456789ABCDEF" gives bytes 0x01, 0x23 and so on.
DesBlock block(const char* hex)
{
    DesBlock b{};
    for (int i = 0; i < 8; ++i)
        b[size_t(i)] = uint8_t(HexToInt(QString::fromLatin1(hex + 2 * i, 2)));
    return b;
}

// Produces 16 uppercase hex digits, so results compare directly with the uppercase literals in the
// vectors.
QString hex(const DesBlock& b)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(b.data()), 8).toHex().toUpper());
}

// Only its first eight bytes affect results, as OnlyTheFirstEightKeyBytesCount shows.
const QString kKey = QStringLiteral("73pqwsuTMgZbaxx");

}  // namespace

// Raw single-block vectors: FIPS 46-3 worked example, FIPS 81 ECB example, NBS SP 500-20 known answers
// (weak key 01..01 and the variable-key rows, which depend on the parity bits being ignored).
TEST(DesCryptBlock, PublishedVectors)
{
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    } cases[] = {
        {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
        {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},
        {"0123456789ABCDEF", "68652074696D6520", "6A271787AB8883F9"},
        {"0123456789ABCDEF", "666F7220616C6C20", "893D51EC4B563B53"},
        {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
        {"0101010101010101", "4000000000000000", "DD7F121CA5015619"},
        {"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},
        {"4001010101010101", "0000000000000000", "0EEC1487DD8C26D5"},
        {"7CA110454A1A6E57", "01A1D6D039776742", "690F5B0D9A26939B"},
        {"0131D9619DC1376E", "5CD54CA83DEF57DA", "7A389D10354BD271"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + c.plain);
        // The third argument selects direction, 0 to encrypt and 1 to decrypt, so each vector is
        // checked both ways.
        EXPECT_EQ(hex(DesCryptBlock(block(c.plain), block(c.key), 0)), QString::fromLatin1(c.cipher));
        EXPECT_EQ(hex(DesCryptBlock(block(c.cipher), block(c.key), 1)), QString::fromLatin1(c.plain));
    }
}

// Expected texts made by an independent DES-ECB with PKCS #5 padding under the key bytes "73pqwsuT".
TEST(DesEncryptHex, PaddingLengths)
{
    // Padding always adds 1 to 8 bytes: seven characters become one block, and eight become two,
    // the second matching the empty text's block.
    struct Case {
        const char* text;
        const char* stored;
    } cases[] = {
        {"", "4FE22A7BC1577FD3"},
        {"1234567", "FD87E7B4FAE4EB45"},
        {"12345678", "8E0843A8F1C055224FE22A7BC1577FD3"},
        {"123456789", "8E0843A8F1C055221A3C8556CE5D2352"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DesEncryptHex(QString::fromLatin1(c.text), kKey), QString::fromLatin1(c.stored));
        EXPECT_EQ(DesDecryptHex(QString::fromLatin1(c.stored), kKey), QString::fromLatin1(c.text));
    }
}

TEST(DesEncryptHex, OnlyTheFirstEightKeyBytesCount)
{
    EXPECT_EQ(DesEncryptHex("999", kKey), DesEncryptHex("999", "73pqwsuT"));
    EXPECT_EQ(DesEncryptHex("999", kKey), DesEncryptHex("999", "73pqwsuTxyz"));
    // Changing the eighth byte from 'T' to 'V' alters a bit other than the ignored lowest one.
    EXPECT_NE(DesEncryptHex("999", kKey), DesEncryptHex("999", "73pqwsuV"));
    // DES ignores the lowest bit of each key byte: 'T' and 'U' differ only there.
    EXPECT_EQ(DesEncryptHex("999", kKey), DesEncryptHex("999", "73pqwsuU"));
    // A short key is padded with zero bytes.
    EXPECT_EQ(DesEncrypt("abc", "short"), DesEncryptBytes("abc", QByteArray("short\0\0\0", 8)));
    EXPECT_EQ(DesEncrypt("abc", ""), DesEncryptBytes("abc", QByteArray(8, '\0')));
}

TEST(DesEncryptHex, ChinesePasswordTravelsAsGbk)
{
    const QString password = QStringLiteral("密码12");  // 6 GBK bytes -> one block
    const QString stored = DesEncryptHex(password, kKey);
    // The six bytes pad to one 8-byte block, which is 16 hex digits.
    EXPECT_EQ(stored.size(), 16);
    EXPECT_EQ(DesEncryptBytes(QByteArray("\xC3\xDC\xC2\xEB" "12"), "73pqwsuT").toHex().toUpper(),
              stored.toLatin1());
    EXPECT_EQ(DesDecryptHex(stored, kKey), password);
    // Decryption accepts lowercase hex digits.
    EXPECT_EQ(DesDecryptHex(stored.toLower(), kKey), password);
}

TEST(DesDecrypt, StripsTrailingBytesUpToEightWithThePadding)
{
    // Four padding bytes are added, yet the round trip is expected to return only "ab", dropping
    // the plaintext's own trailing 0x03 and 0x08.
    const QByteArray plain("ab\x03\x08", 4);
    EXPECT_EQ(DesDecryptBytes(DesEncryptBytes(plain, "k"), "k"), QByteArray("ab"));
}

TEST(DesCipher, Refusals)
{
    // Returns the DesError text, or "no error" if f returns normally; other exception types escape
    // and fail the test.
    const auto message = [](auto&& f) {
        try {
            f();
        } catch (const DesError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // A plaintext ending in a NUL byte is refused.
    EXPECT_EQ(message([] { DesEncryptBytes(QByteArray("ab\0", 3), "k"); }), "Error: the last char is NULL char.");
    EXPECT_EQ(message([] { DesDecryptHex("8E0843A8F1C0552G", kKey); }), "Error: not a Hex String");
    // Seventeen characters are reported as a block-count error, not as a hex error.
    EXPECT_EQ(message([] { DesDecryptHex("8E0843A8F1C05522 ", kKey); }),
              "Error: the cipher text is not a whole number of blocks");
    EXPECT_EQ(message([] { DesDecryptHex("8E0843A8F1C055", kKey); }),
              "Error: the cipher text is not a whole number of blocks");
    EXPECT_EQ(message([] { DesDecryptBytes(QByteArray(9, 'x'), "k"); }),
              "Error: the cipher text is not a whole number of blocks");
    EXPECT_EQ(message([] { HexToInt("12x"); }), "Error: not a Hex String");
    // Seventeen significant digits exceed 64 bits, while leading zeros are allowed, as the last
    // HexToInt case shows.
    EXPECT_EQ(message([] { HexToInt("10000000000000000"); }), "Error: hex value too large");
}

TEST(HexToInt, Values)
{
    // An empty string parses as zero and does not throw.
    EXPECT_EQ(HexToInt(""), 0u);
    EXPECT_EQ(HexToInt("0"), 0u);
    EXPECT_EQ(HexToInt("fF"), 255u);
    EXPECT_EQ(HexToInt("1A2b"), 0x1A2Bu);
    EXPECT_EQ(HexToInt("FFFFFFFFFFFFFFFF"), UINT64_MAX);
    EXPECT_EQ(HexToInt("00000000000000001"), 1u);
}
