#pragma once

#include <QWidget>

#include "plot/model/setting_values.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QSpinBox;

namespace tarvone {

class ColorButton;
class ColorGrid;
class SamplePane;

/// Pen style, width and colour of a line, above a sample of it. Choosing a width above 1, or a pen
/// style at such a width, makes the line solid.
class LineStyleEditor : public QWidget {
    Q_OBJECT

public:
    explicit LineStyleEditor(const char* widthSpinName, QWidget* parent = nullptr);

    void Load(const TLineStyle& style);

    /// What was loaded, but for what the user has changed.
    const TLineStyle& Style() const { return style_; }

private:
    QGroupBox* MakePenPanel();
    void SetWidth(int width);
    void SetPenStyle(TPenStyle penStyle);
    void SetColor(TColor color);
    void ShowPenStyle();

    TLineStyle style_;

    QButtonGroup* pens_;
    QGroupBox* stylePanel_;
    QSpinBox* spinWidth_;
    QGroupBox* groupLineWidth_;
    ColorGrid* colorGrid_;
    ColorButton* moreColors_;
    QCheckBox* checkLine_;
    SamplePane* sample_;
};

}  // namespace tarvone
