/*
 * Lays out a saturation table line by line on a canvas, in units of one digit's width and one
 * line's height. The font is settled first, because it fixes how many lines a page holds. After
 * that a single line counter drives everything: each printed line advances it, the rows and the
 * footer compare it with the page's capacity, and it starts again at 1 on a new page.
 */
#include "app/tables/sat_table_print.h"

#include "app/common/credits.h"
#include "platform/numbers.h"

namespace tarvone {
namespace {

constexpr int LeftMarginDigits = 8;
constexpr int MarginLines = 2;  // above and below
constexpr int FooterLines = 3;
constexpr int SmallestFontSize = 4;

class SatTablePrinter {
public:
    SatTablePrinter(const SatTable& table, Canvas& canvas, const std::function<void()>& newPage)
        : table_(table), canvas_(canvas), newPage_(newPage) {}

    void Print(Font font, QSize pageSize) {
        SetupPrintMetrics(font, pageSize.height());
        // Each smaller size is measured anew, since the digit width, the line height and the lines
        // per page all depend on the font. Shrinking ends when the table fits or the smallest size
        // is reached.
        while (TableWidth() > pageSize.width() && font.Size > SmallestFontSize) {
            --font.Size;
            SetupPrintMetrics(font, pageSize.height());
        }

        PrintSatTableHeader();
        for (const SatRow& row : table_.rows) {
            // A page begins only for a row that follows, so a full page is not trailed by headers.
            if (line_ > linesPerPage_) {
                newPage_();
                PrintSatTableHeader();
            }
            PrintRow(row, nullptr);
        }
        PrintSatTableFooter();
    }

private:
    void SetupPrintMetrics(const Font& font, int pageHeight) {
        canvas_.SetFont(font);
        digitWidth_ = canvas_.TextWidth("9");
        lineHeight_ = canvas_.TextHeight();
        // Both margins come off here: a page of 3000 pixels with lines of 50 has 60 - 4 = 56
        // printable lines.
        linesPerPage_ = Round(static_cast<double>(pageHeight) / lineHeight_ - 2 * MarginLines);
    }

    int TableWidth() const {
        int digits = LeftMarginDigits;
        // The extra digit is the gap after a column. PrintRow advances by the same amount, so the
        // two must change together.
        for (const SatColumn& column : SatColumns) digits += column.precision + 1;
        return digits * digitWidth_;
    }

    void PrintSatTableHeader() {
        line_ = 1;
        for (const QString& text : table_.Heading()) PrintLine(text);
        ++line_;
        for (const SatRow& row : SatTable::HeaderRows()) {
            // The table's first row is the reference on every page, which keeps the headers at the
            // same place throughout. Without rows the headers are right-aligned by themselves.
            PrintRow(row, table_.rows.empty() ? nullptr : &table_.rows.front());
        }
        ++line_;
    }

    void PrintSatTableFooter() {
        // The footer needs a blank line and two of text. With 56 lines, a next line of 54 leaves
        // exactly three and it stays; 55 leaves two and it moves to a new page, without headings.
        if (linesPerPage_ - line_ + 1 < FooterLines) {
            newPage_();
            line_ = 1;
        } else {
            ++line_;
        }
        PrintLine(MakerLine);
        PrintLine(DatedAuthorsLine());
    }

    /// The cells are right-aligned, or centred over those of a right-aligned `reference` row.
    void PrintRow(const SatRow& row, const SatRow* reference) {
        int x = LeftMarginDigits * digitWidth_;
        for (int i = 0; i < SatColumnCount; ++i) {
            const int width = SatColumns[i].precision * digitWidth_;
            PrintAt(x + CellOffset(row[i], width, reference ? (*reference)[i] : row[i]), row[i]);
            x += width + digitWidth_;
        }
        ++line_;
    }

    int CellOffset(const QString& cell, int width, const QString& reference) const {
        // With the cell as its own reference this is width minus text, so right-aligned. A header
        // of 40 pixels over a value of 100 in a width of 180 starts at 110; both are then centred
        // on 130.
        return Round(width - (canvas_.TextWidth(cell) + canvas_.TextWidth(reference)) / 2.0);
    }

    void PrintLine(const QString& text) {
        PrintAt(LeftMarginDigits * digitWidth_, text);
        ++line_;
    }

    void PrintAt(int x, const QString& text) {
        canvas_.TextOut({x, (MarginLines + line_ - 1) * lineHeight_}, text, 0);
    }

    // These are references, so the printer must not outlive the call that supplied them;
    // PrintSatTable uses it as a temporary.
    const SatTable& table_;
    Canvas& canvas_;
    const std::function<void()>& newPage_;
    int digitWidth_ = 0;
    int lineHeight_ = 0;
    int linesPerPage_ = 0;
    int line_ = 1;  // the next one to print on this page
};

}  // namespace

void PrintSatTable(const SatTable& table, const Font& font, QSize pageSize, Canvas& canvas,
                   const std::function<void()>& newPage) {
    SatTablePrinter(table, canvas, newPage).Print(font, pageSize);
}

}  // namespace tarvone
