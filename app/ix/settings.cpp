/*
 * Converts the settings to and from the bytes of an .ixd file: two 16-bit signature words, then
 * nine doubles. Writing and reading walk the same table, so their layouts cannot drift apart.
 */
#include "app/ix/settings.h"

#include <array>
#include <cstdint>

#include "platform/binary_file.h"

namespace tarvone {
namespace {

constexpr std::array<std::int16_t, 2> Signature{-1, 32767};

struct Field {
    double IxSettings::*member;
    Range allowed;
};

// The order here is the order in the file: moving, adding or removing an entry makes existing
// files unreadable or misread. The ranges are applied on reading only.
constexpr std::array<Field, 9> Fields{{
    {&IxSettings::PB, IxPressures},
    {&IxSettings::T1, IxTemperatures},
    {&IxSettings::T2, IxTemperatures},
    {&IxSettings::T3, IxTemperatures},
    {&IxSettings::H, IxInclinations},
    {&IxSettings::NH, IxLineCounts},
    {&IxSettings::NT, IxLineCounts},
    {&IxSettings::NX, IxGridCounts},
    {&IxSettings::DRH, IxHumiditySteps},
}};

}  // namespace

QByteArray WriteIxdFile(const IxSettings& settings) {
    BinaryWriter file;
    for (const std::int16_t word : Signature) file.Write(word);
    for (const Field& field : Fields) file.Write(settings.*field.member);
    return file.Bytes();
}

std::optional<IxSettings> ReadIxdFile(const QByteArray& bytes) {
    try {
        BinaryReader file(bytes);
        for (const std::int16_t word : Signature) RequireFormat(file.Read<std::int16_t>() == word);
        IxSettings settings;
        for (const Field& field : Fields) {
            settings.*field.member = file.Read<double>();
            RequireFormat(field.allowed.Contains(settings.*field.member));
        }
        // Reached only when every field has passed, so a partly filled result never gets out.
        return settings;
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace tarvone
