#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include <QByteArray>
#include <QString>

#include "platform/files.h"

// Binary records: little-endian fields without padding, texts in Windows-1252.

namespace tarvone {

static_assert(std::endian::native == std::endian::little,
              "fields are copied as they lie in memory");

inline constexpr int MaxTextLength = 255;

template <class T>
concept BinaryNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

class BinaryWriter {
public:
    template <BinaryNumber T>
    void Write(T value) {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    /// A 32-bit length, then the characters.
    void WriteLongString(const QString& text);

    /// A length byte and `capacity` characters; a longer text is cut, unused bytes are zero.
    void WriteShortString(const QString& text, int capacity);

    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

/// Reads untrusted bytes. Every function throws FileError rather than pass the end.
class BinaryReader {
public:
    explicit BinaryReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

    template <BinaryNumber T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    /// A 32-bit count of records of at least `recordSize` bytes each, all of which must still
    /// follow. A negative count is 0.
    int ReadCount(int recordSize);

    /// Keeps the first `maximum` characters and passes over the rest.
    QString ReadLongString(int maximum = MaxTextLength);

    QString ReadShortString(int capacity);

private:
    QByteArrayView Take(qsizetype count);

    QByteArray bytes_;
    qsizetype position_ = 0;
};

/// Throws FileError unless what was read is `sane`.
void RequireFormat(bool sane);

}  // namespace tarvone
