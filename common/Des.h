// Password cipher: single DES in ECB mode with PKCS #5 padding; the stored form of an operator password is
// the upper-case hex of DesEncrypt under the password key (InstallSettings::PasswordKey).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <stdexcept>

// Raised by the routines below with the texts the callers show unchanged.
class DesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using DesBlock = std::array<uint8_t, 8>;

// The 8 key bytes: the first 8 bytes of KeyBytes, zero-padded when shorter.
DesBlock DesKeyBytes(QByteArrayView KeyBytes);

// One raw DES block under an 8-byte key; Mode 0 enciphers, 1 deciphers.
DesBlock DesCryptBlock(const DesBlock& Block, const DesBlock& Key, int Mode);

// Byte-level forms. DesEncryptBytes pads as PKCS #5 (a whole block of 8s for a length that is a multiple
// of 8) and refuses a plain text whose last byte is 0 ("Error: the last char is NULL char.").
// DesDecryptBytes refuses a cipher text that is not whole blocks, then strips every trailing byte of value
// 0 to 8, so a genuine trailing byte of that range goes with the padding.
QByteArray DesEncryptBytes(QByteArrayView Plain, QByteArrayView KeyBytes);
QByteArray DesDecryptBytes(QByteArrayView Data, QByteArrayView KeyBytes);

// Text forms: Text and Key travel as GBK bytes.
QByteArray DesEncrypt(const QString& Text, const QString& Key);
QString DesEncryptHex(const QString& Text, const QString& Key);
QString DesDecrypt(const QByteArray& Data, const QString& Key);
// Refuses an odd number of digits and any character that is not a hex digit.
QString DesDecryptHex(const QString& Hex, const QString& Key);

// Value of a hexadecimal digit string ("0"-"9", "A"-"F", "a"-"f"); "" is 0. Other characters raise
// "Error: not a Hex String"; a value beyond 64 bits raises "Error: hex value too large".
uint64_t HexToInt(const QString& Digits);
