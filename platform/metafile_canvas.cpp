/*
 * Turns drawing calls into a placeable Windows metafile held in memory. Lines, rectangles and
 * texts first select their pen, brush or font, which writes records only if the definition has
 * changed; then the drawing record itself is appended. Record does all the appending and tracks
 * the longest record for the header. FileBytes wraps the records in headers and an end record
 * without changing any state, so drawing can go on after it.
 */
#include "platform/metafile_canvas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

#include <QFontMetrics>

#include "platform/binary_file.h"
#include "platform/numbers.h"
#include "platform/windows1252.h"

namespace tarvone {

enum class TMetafileCanvas::Function : std::uint16_t {
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    DeleteObject = 0x01F0,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    CreatePen = 0x02FA,
    CreateFont = 0x02FB,
    CreateBrush = 0x02FC,
    Polyline = 0x0325,
    Rectangle = 0x041B,
    SetPixel = 0x041F,
    TextOut = 0x0521,
};

namespace {

constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr int MemoryMetafile = 1;
constexpr int HeaderWords = 9;
constexpr int FormatVersion = 0x0300;
// Two words for the record's size and one for its function number.
constexpr int RecordHeadWords = 3;
constexpr int ObjectTableSize = 4;  // pen, brush, font, and the one that replaces one of them
constexpr int AnisotropicMapping = 8;
constexpr int TransparentBackground = 1;
constexpr int AlignToBaseline = 24;
constexpr int NormalWeight = 400;
constexpr int BoldWeight = 700;
constexpr int FaceNameBytes = 32;
// A full piece takes 3 + 1 + 16000 words, or 32008 bytes, and its point count still fits a signed
// 16-bit word.
constexpr std::size_t MaxPolylinePoints = 8000;  // keeps a record below 64 KB, as old readers need

/// 16-bit parameters; what does not fit is brought to the nearest value that does.
QByteArray Words(std::initializer_list<int> values) {
    using Limits = std::numeric_limits<std::int16_t>;
    BinaryWriter writer;
    for (const int value : values) {
        writer.Write(
            static_cast<std::int16_t>(std::clamp<int>(value, Limits::min(), Limits::max())));
    }
    return writer.Bytes();
}

// Each value is written in the width of its own type, so callers cast to the field's width first.
template <BinaryNumber... T>
QByteArray Fields(T... values) {
    BinaryWriter writer;
    (writer.Write(values), ...);
    return writer.Bytes();
}

QByteArray DoubleWord(qsizetype value) {
    return Fields(static_cast<std::uint32_t>(value));
}

QByteArray Rgb(TColor color) {
    return Fields(ToTColor(ToQColor(color)));
}

/// The exclusive or of all 16-bit words.
QByteArray Checksum(const QByteArray& bytes) {
    BinaryReader reader(bytes);
    std::uint16_t sum = 0;
    for (qsizetype i = 0; i < bytes.size() / 2; ++i) sum ^= reader.Read<std::uint16_t>();
    return Fields(sum);
}

}  // namespace

TMetafileCanvas::TMetafileCanvas(QSize size, double pixelsPerInch)
    : Canvas(pixelsPerInch), size_(size) {
    // The mapping mode comes before the window extent, because a reader ignores an extent while a
    // fixed-scale mode is in force.
    Record(Function::SetMapMode, Words({AnisotropicMapping}));
    Record(Function::SetWindowOrg, Words({0, 0}));
    Record(Function::SetWindowExt, Words({size.height(), size.width()}));
    Record(Function::SetBkMode, Words({TransparentBackground}));
    Record(Function::SetTextAlign, Words({AlignToBaseline}));
    // Puts the reader in step with textColor_, so that TextOut need record only changes of colour.
    Record(Function::SetTextColor, Rgb(textColor_));
}

void TMetafileCanvas::Polyline(std::span<const QPointF> points) {
    SelectPen();
    while (points.size() >= 2) {
        const auto piece = points.first(std::min(points.size(), MaxPolylinePoints));
        QByteArray parameters = Words({static_cast<int>(piece.size())});
        for (const QPointF point : piece) parameters += Words({Round(point.x()), Round(point.y())});
        Record(Function::Polyline, parameters);
        // The next piece starts at the last point of this one, so the line has no gap: 10000
        // points become pieces of 8000 and 2001. After the final piece one point is left, which
        // ends the loop.
        points = points.subspan(piece.size() - 1);
    }
}

void TMetafileCanvas::SetPixel(QPoint at, TColor color) {
    Record(Function::SetPixel, Rgb(color) + Words({at.y(), at.x()}));
}

void TMetafileCanvas::Rectangle(const QRect& area) {
    SelectPen();
    SelectBrush();
    // The format leaves out the right and bottom edges, while QRect's are inside: top 10 and
    // height 5 give bottom() 14, written as 15. Parameters run from last to first, so y precedes
    // x.
    Record(Function::Rectangle,
           Words({area.bottom() + 1, area.right() + 1, area.top(), area.left()}));
}

void TMetafileCanvas::TextOut(QPoint topLeft, const QString& text, double angle) {
    if (text.isEmpty()) return;
    SelectFont(angle);
    // The colour is not part of a font object, so it has a record of its own.
    if (textColor_ != CurrentFont().Color) {
        textColor_ = CurrentFont().Color;
        Record(Function::SetTextColor, Rgb(textColor_));
    }

    // Readers agree on where a baseline is, not on where the top of a text is.
    const int ascent = QFontMetrics(DeviceFont()).ascent();
    // Moves from the top left corner to the baseline, along the turned text's own downward
    // direction. With an ascent of 12, angle 0 adds (0, 12) and a quarter turn adds (12, 0).
    const QPoint start =
        topLeft + QPoint(Round(ascent * std::sin(angle)), Round(ascent * std::cos(angle)));
    QByteArray characters = ToWindows1252(text);
    // The length is taken before padding: "abc" is recorded as 3 characters but fills four bytes,
    // since records consist of whole words.
    const int length = static_cast<int>(characters.size());
    if (length % 2 == 1) characters += '\0';
    Record(Function::TextOut, Words({length}) + characters + Words({start.y(), start.x()}));
}

QByteArray TMetafileCanvas::FileBytes() const {
    // These fields make 20 bytes, the ten words that the checksum covers; it follows them
    // directly.
    const QByteArray placeable = Fields(PlaceableKey) +
                                 Words({0, 0, 0, size_.width(), size_.height()}) +
                                 Words({Round(PixelsPerInch())}) + DoubleWord(0);
    const QByteArray endRecord = DoubleWord(RecordHeadWords) + Words({0});
    // The size is in words and counts this header, the records and the end record, but not the
    // placeable part before them.
    const QByteArray header = Words({MemoryMetafile, HeaderWords, FormatVersion}) +
                              DoubleWord(HeaderWords + (records_.size() + endRecord.size()) / 2) +
                              Words({ObjectTableSize}) + DoubleWord(longestRecord_) + Words({0});
    return placeable + Checksum(placeable) + header + records_ + endRecord;
}

void TMetafileCanvas::Record(Function function, const QByteArray& parameters) {
    // The parameters must have an even number of bytes. An odd one would be lost in the division,
    // and a reader would look for the next record one byte early.
    const qsizetype words = RecordHeadWords + parameters.size() / 2;
    longestRecord_ = std::max(longestRecord_, words);
    records_ += DoubleWord(words) + Fields(static_cast<std::uint16_t>(function)) + parameters;
}

void TMetafileCanvas::Select(Selection& selection, Function create, const QByteArray& definition) {
    if (selection.definition == definition) return;

    // A reader puts a new object into the lowest free place of its table.
    int handle = 0;
    // Places not yet in use are -1 and match nothing. With pen, brush and font in 0, 1 and 2, a
    // new pen gets 3; the old pen then frees 0 for the next object. At most three places are
    // taken, so the search ends within the table.
    while (handle == selectedPen_.handle || handle == selectedBrush_.handle ||
           handle == selectedFont_.handle) {
        ++handle;
    }
    Record(create, definition);
    Record(Function::SelectObject, Words({handle}));
    // The old object goes only after the new one is selected, since an object in use must not be
    // deleted.
    if (selection.handle >= 0) Record(Function::DeleteObject, Words({selection.handle}));
    selection = {definition, handle};
}

void TMetafileCanvas::SelectPen() {
    const Pen& pen = CurrentPen();
    Select(selectedPen_, Function::CreatePen,
           Words({pen.Style, std::max(pen.Width, 1), 0}) + Rgb(pen.Color));
}

void TMetafileCanvas::SelectBrush() {
    // The format has a solid, a clear and a hatched style, and numbers the hatches apart.
    const Brush& brush = CurrentBrush();
    // Styles up to bsHorizontal keep their number and get hatch 0; the one after it is written as
    // bsHorizontal with hatch 1.
    const int style = std::min(brush.Style, bsHorizontal);
    const int hatch = std::max(brush.Style - bsHorizontal, 0);
    Select(selectedBrush_, Function::CreateBrush,
           Words({style}) + Rgb(brush.Color) + Words({hatch}));
}

void TMetafileCanvas::SelectFont(double angle) {
    const QFont& font = DeviceFont();
    // Brings the angle from radians into 0..3599, so that full turns do not create new fonts:
    // minus a quarter turn is -900, then 2700.
    const int tenthsOfDegree = (Round(angle * 1800 / std::numbers::pi) % 3600 + 3600) % 3600;
    // A negative height asks for the size of the characters themselves rather than of the line
    // cell, and width 0 leaves the proportions to the font.
    QByteArray definition = Words({-font.pixelSize(), 0, tenthsOfDegree, tenthsOfDegree,
                                   font.bold() ? BoldWeight : NormalWeight});
    for (const bool flag : {font.italic(), font.underline(), font.strikeOut()}) {
        definition += static_cast<char>(flag);
    }
    definition.append(5, '\0');  // ANSI characters; default precisions, quality and pitch
    // Cutting the name to 31 bytes leaves room for its closing zero, and the padding fills the
    // field to its fixed length.
    definition += ToWindows1252(CurrentFont().Name)
                      .left(FaceNameBytes - 1)
                      .leftJustified(FaceNameBytes, '\0');
    Select(selectedFont_, Function::CreateFont, definition);
}

}  // namespace tarvone
