/*
 * Packs numbers and texts into a growing byte array and reads them back in the order written. Each
 * read goes through Take, which checks the bytes left before it moves the position. A failed check
 * throws, so callers need no end test.
 */
#include "platform/binary_file.h"

#include <algorithm>

#include "platform/windows1252.h"

namespace tarvone {

void BinaryWriter::WriteLongString(const QString& text) {
    const QByteArray characters = ToWindows1252(text);
    Write(static_cast<std::int32_t>(characters.size()));
    bytes_ += characters;
}

void BinaryWriter::WriteShortString(const QString& text, int capacity) {
    const QByteArray characters = ToWindows1252(text).left(capacity);
    Write(static_cast<std::uint8_t>(characters.size()));
    bytes_ += characters.leftJustified(capacity, '\0');
}

int BinaryReader::ReadCount(int recordSize) {
    const int count = std::max(Read<std::int32_t>(), 0);
    // Widened before multiplying, since a large count times recordSize could overflow an int.
    RequireFormat(qsizetype{count} * recordSize <= bytes_.size() - position_);
    return count;
}

QString BinaryReader::ReadLongString(int maximum) {
    const int length = ReadCount(1);
    // With length 300 and maximum 255, 300 bytes are consumed and 255 kept.
    return FromWindows1252(Take(length).first(std::min(length, maximum)));
}

QString BinaryReader::ReadShortString(int capacity) {
    const int length = Read<std::uint8_t>();
    RequireFormat(length <= capacity);
    // Three characters in a capacity of 10 still consume 10 bytes, which keeps the next field
    // aligned.
    return FromWindows1252(Take(capacity).first(length));
}

QByteArrayView BinaryReader::Take(qsizetype count) {
    RequireFormat(count <= bytes_.size() - position_);
    position_ += count;
    return {bytes_.constData() + position_ - count, count};
}

void RequireFormat(bool sane) {
    if (!sane) throw FileError("Wrong file format!");
}

}  // namespace tarvone
