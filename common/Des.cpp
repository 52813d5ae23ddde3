// DES itself is nettle's; this unit fixes the key, padding and hex form that decide the stored text.
#include "common/Des.h"

#include "platform/text/Gbk.h"

#include <nettle/des.h>

namespace {

// Each call builds a fresh key schedule; the block routine and both byte routines share it, so all
// of them use the same key handling.
des_ctx makeContext(const DesBlock& key)
{
    des_ctx ctx;
    // nettle reports weak keys but schedules them all the same; a weak password key still has to work.
    nettle_des_set_key(&ctx, key.data());
    return ctx;
}

// Indexed by a nibble value 0 to 15; the upper-case letters are what DesEncryptHex emits.
const char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

// Example: a 10-byte key keeps bytes 0 to 7, and a 3-byte key is followed by five zero bytes.
DesBlock DesKeyBytes(QByteArrayView KeyBytes)
{
    DesBlock key{};
    for (qsizetype i = 0; i < KeyBytes.size() && i < 8; ++i)
        key[size_t(i)] = uint8_t(KeyBytes[i]);
    return key;
}

DesBlock DesCryptBlock(const DesBlock& Block, const DesBlock& Key, int Mode)
{
    const des_ctx ctx = makeContext(Key);
    DesBlock out{};
    // Only 0 enciphers; every other Mode value deciphers.
    if (Mode == 0)
        nettle_des_encrypt(&ctx, out.size(), out.data(), Block.data());
    else
        nettle_des_decrypt(&ctx, out.size(), out.data(), Block.data());
    return out;
}

QByteArray DesEncryptBytes(QByteArrayView Plain, QByteArrayView KeyBytes)
{
    // An empty plain text passes this check and encrypts to one block of padding.
    if (!Plain.empty() && Plain.back() == '\0')
        throw DesError("Error: the last char is NULL char.");
    const des_ctx ctx = makeContext(DesKeyBytes(KeyBytes));
    QByteArray data(Plain.data(), Plain.size());
    // pad is always 1 to 8, so the length becomes a whole number of blocks, as nettle needs: 5
    // bytes get three 3s (8 in all), and 8 bytes get eight 8s (16 in all).
    const int pad = 8 - int(data.size() % 8);
    data.append(pad, char(pad));
    QByteArray out(data.size(), '\0');
    // One call over the whole buffer enciphers each 8-byte block on its own under the same
    // schedule, which is ECB.
    nettle_des_encrypt(&ctx, size_t(data.size()), reinterpret_cast<uint8_t*>(out.data()),
                       reinterpret_cast<const uint8_t*>(data.constData()));
    return out;
}

QByteArray DesDecryptBytes(QByteArrayView Data, QByteArrayView KeyBytes)
{
    // Empty data passes and decrypts to an empty result.
    if (Data.size() % 8 != 0)
        throw DesError("Error: the cipher text is not a whole number of blocks");
    const des_ctx ctx = makeContext(DesKeyBytes(KeyBytes));
    QByteArray out(Data.size(), '\0');
    nettle_des_decrypt(&ctx, size_t(Data.size()), reinterpret_cast<uint8_t*>(out.data()),
                       reinterpret_cast<const uint8_t*>(Data.data()));
    // Padding is removed by value rather than by the count in the last byte: "abc" padded with
    // five 5s loses all five here.
    while (!out.isEmpty() && uint8_t(out.back()) <= 8)
        out.chop(1);
    return out;
}

QByteArray DesEncrypt(const QString& Text, const QString& Key)
{
    // The key's 8 bytes are GBK bytes, so a Chinese character in the key takes two of them.
    return DesEncryptBytes(text::toGbk(Text), text::toGbk(Key));
}

QString DesEncryptHex(const QString& Text, const QString& Key)
{
    const QByteArray bytes = DesEncrypt(Text, Key);
    QString hex;
    hex.reserve(bytes.size() * 2);
    // High nibble first: byte 0x3A gives "3A".
    for (char c : bytes) {
        hex.append(QChar(kHexDigits[uint8_t(c) >> 4]));
        hex.append(QChar(kHexDigits[uint8_t(c) & 0x0F]));
    }
    return hex;
}

QString DesDecrypt(const QByteArray& Data, const QString& Key)
{
    return text::fromGbk(DesDecryptBytes(Data, text::toGbk(Key)));
}

QString DesDecryptHex(const QString& Hex, const QString& Key)
{
    // Only the digit count is checked here; an even count that is not a multiple of 16 digits is
    // refused later by DesDecryptBytes.
    if (Hex.size() % 2 != 0)
        throw DesError("Error: the cipher text is not a whole number of blocks");
    QByteArray data;
    data.reserve(Hex.size() / 2);
    for (qsizetype i = 0; i + 1 < Hex.size(); i += 2)
        data.append(char(HexToInt(Hex.mid(i, 2))));
    return DesDecrypt(data, Key);
}

uint64_t HexToInt(const QString& Digits)
{
    uint64_t value = 0;
    for (QChar ch : Digits) {
        const char16_t c = ch.unicode();
        int d;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else
            throw DesError("Error: not a Hex String");
        // Stops before the top nibble would be shifted out: sixteen digits always fit, and a
        // further digit fails once the top nibble is nonzero, while leading zeros never fail.
        if (value >> 60)
            throw DesError("Error: hex value too large");
        value = value * 16 + uint64_t(d);
    }
    return value;
}
