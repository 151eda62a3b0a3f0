#pragma once

#include <cstdint>

#include <QByteArray>
#include <QSize>

#include "platform/canvas.h"

namespace tarvone {

/// Records what is drawn as the vector records of a placeable Windows metafile.
class TMetafileCanvas : public Canvas {
public:
    explicit TMetafileCanvas(QSize size, double pixelsPerInch = ScreenPixelsPerInch());

    void Polyline(std::span<const QPointF> points) override;
    void SetPixel(QPoint at, TColor color) override;
    void Rectangle(const QRect& area) override;
    void TextOut(QPoint topLeft, const QString& text, double angle) override;

    /// The whole .wmf file of what has been drawn so far.
    QByteArray FileBytes() const;

private:
    enum class Function : std::uint16_t;

    /// The pen, brush or font that is selected: its definition and its place in the object table.
    struct Selection {
        QByteArray definition;
        int handle = -1;
    };

    void Record(Function function, const QByteArray& parameters);
    void Select(Selection& selection, Function create, const QByteArray& definition);
    void SelectPen();
    void SelectBrush();
    void SelectFont(double angle);

    QSize size_;
    QByteArray records_;
    qsizetype longestRecord_ = 0;  // 16-bit words
    Selection selectedPen_;
    Selection selectedBrush_;
    Selection selectedFont_;
    TColor textColor_ = clBlack;
};

}  // namespace tarvone
