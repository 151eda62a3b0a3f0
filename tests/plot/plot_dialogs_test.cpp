/*
 * Runs the formatting and page dialogs against a sample plot and checks what they leave in the
 * model. A test queues handlers with user.Expect, then calls a plot command; the dialog opens
 * inside that call, the handler fills it in and closes it, and the model is examined once the
 * command returns. Handlers and expected messages are used up in the order in which the windows
 * open, so a nested dialog or message is queued after the dialog that causes it.
 */
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QSpinBox>

#include "platform/number_text.h"
#include "plot/controls/numeric_edit.h"
#include "plot/dialogs/axis_dialog.h"
#include "tests/plot/edited_plot.h"

namespace tarvone::testing {
namespace {

// Short names for reading a spin box and reaching a pen button by object name, for use inside the
// handlers, which are handed just the dialog.
class PlotDialogs : public EditedPlot {
protected:
    static int Spin(const QDialog& dialog, const QString& name) {
        return Child<QSpinBox>(dialog, name).value();
    }
    static QAbstractButton& Pen(const QDialog& dialog, const QString& name) {
        return Child<QAbstractButton>(dialog, name);
    }
};

TEST_F(PlotDialogs, OkWithoutAnEditChangesNothing) {
    // Values that the controls can only show rounded, cut off or corrected.
    PlotModel& awkward = plot.Edit();
    awkward.XAxis.SetRange({100.123456789, 600});
    awkward.XAxis.MinorTickLength = {1, TUnitType::mm};
    awkward.YAxis.TitleMargin = {120, TUnitType::Pix};
    awkward.PlotSettings.YTop.UnitType = TUnitType::Pix;
    // The line dialog turns a line of width 2 solid, so a dashed one is a state it cannot produce
    // itself. An OK that wrote back all controls would lose the dashes.
    awkward.Curves.At(2).LineStyle.Width.IntValue = 2;
    awkward.Curves.At(2).LineStyle.PenStyle.Value = psDash;
    awkward.Curves.At(2).LineStyle.Color.Value = 0x123456;
    awkward.Curves.At(2).CurveLabel.LabelOrientation.Value = TLabelOrientation::Horz;
    awkward.Texts.At(1).Alignment = TextAlignment::Rotated;
    awkward.Texts.At(1).SetAngle(0.5);
    container.SetWysiwyg(true);
    container.Zoom(2);
    plot.DrawPlot();
    // Copied after zooming and drawing, so that whatever those steps store in the model belongs to
    // the reference and is not taken for an edit by a dialog.
    const PlotModel before = model;

    for (const auto command :
         {&TPlotSurface::FormatPlot, &TPlotSurface::FormatXAxis, &TPlotSurface::FormatYAxis,
          &TPlotSurface::FormatSelectedCurve, &TPlotSurface::FormatSelectedCurveType,
          &TPlotSurface::FormatSelectedText, &TPlotSurface::PageSetup}) {
        // The selection is made afresh for every command, because the curve and text commands work
        // on what is selected: Ctrl with a click picks the curve, Shift with a click the text.
        plot.SetSelectCurveMode(false);
        ClickAt(OnCrossingLine, Qt::ControlModifier);
        ClickAt(OnNote, Qt::ShiftModifier);
        user.Expect(Ok);
        std::invoke(command, plot);
    }
    // Compared part by part, so that a failure tells which settings a dialog has touched.
    EXPECT_TRUE(model.XAxis == before.XAxis);
    EXPECT_TRUE(model.YAxis == before.YAxis);
    EXPECT_TRUE(model.PlotSettings == before.PlotSettings);
    EXPECT_TRUE(model.PrintSettings == before.PrintSettings);
    EXPECT_TRUE(model.Curves == before.Curves);
    EXPECT_TRUE(model.Texts == before.Texts);
}

TEST_F(PlotDialogs, TheAxisDialogOrdersTheRangeAndRefusesALogOfZero) {
    user.Expect([](QDialog& dialog) {
        Click(dialog, "Auto max/min value");
        // The 0 typed as maximum is below the minimum, so the two limits change places. The number
        // that a log axis refuses is then the minimum, which is why the focus lands on EditkMin;
        // 20 typed over it gives the final range of 20 to 100.
        Fill(dialog, "EditkMax", "0");
        Click(dialog, "Log (base 10)");
        EXPECT_TRUE(Button(dialog, "Linear").isChecked());
        EXPECT_FALSE(Button(dialog, "Auto max/min value").isChecked());
        EXPECT_EQ(dialog.focusWidget(), &Child<TNumInp>(dialog, "EditkMin"));

        Fill(dialog, "EditkMin", "20");
        Click(dialog, "Log (base 10)");
        TurnTo(dialog, 2);
        EXPECT_TRUE(Child<QComboBox>(dialog, "ComboMinorPrMajor").isVisible());
        Child<QTabWidget>(dialog).setFocus();
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), &Button(dialog, "Lengths in pixels."));
        // An arrow key moves the choice within a group of radio buttons. Here it switches the unit
        // from pixels to mm, so the 3 typed next is stored as 3 mm.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Left);
        Fill(dialog, "SpinMajorTickLength", "3");
        Ok(dialog);
    });
    // This message opens while the handler above is still running, so it comes second in the
    // queue.
    user.ExpectMessage("Numbers less than 1E-6 on log-axis are not allowed");
    plot.FormatXAxis();

    EXPECT_EQ(model.XAxis.Limits(), (Range{20, 100}));
    EXPECT_EQ(model.XAxis.MajorTickSpace.Value, 8);
    EXPECT_TRUE(model.XAxis.IsLog());
    EXPECT_EQ(model.XAxis.MinorTickPrMajor.IntValue, 8);
    EXPECT_TRUE(model.XAxis.MajorTickLength == TUnitValue(3, TUnitType::mm));
    EXPECT_EQ(model.XAxis.MinorTickLength.UnitType, TUnitType::mm);
    // The point of the note no longer lies within the axis range, and the note is held by the
    // screen instead.
    EXPECT_TRUE(model.Texts.At(1).IsOnScreen());
}

TEST_F(PlotDialogs, TheAxisDialogRefusesARangeWhoseWidthIsNoNumber) {
    const Range before = model.XAxis.Limits();
    // Both limits are valid doubles, but their distance of 3.4e308 exceeds the largest double,
    // about 1.8e308, and would become infinite. With 0.07e308 as maximum the width is 1.77e308,
    // which still fits.
    user.Expect([](QDialog& dialog) {
        Fill(dialog, "EditkMin", "-1.7e308");
        Fill(dialog, "EditkMax", "1.7e308");
        // The refused OK leaves the dialog open with both numbers as typed, so the handler can
        // correct one and press OK again.
        Ok(dialog);
        EXPECT_EQ(dialog.focusWidget(), &Child<TNumInp>(dialog, "EditkMax"));
        EXPECT_EQ(Child<TNumInp>(dialog, "EditkMax").text(), "1.7E308");
        EXPECT_EQ(Child<TNumInp>(dialog, "EditkMin").text(), "-1.7E308");
        Fill(dialog, "EditkMax", "0.07e308");
        Ok(dialog);
    });
    user.ExpectMessage("The range from minimum to maximum value is too wide");
    plot.FormatXAxis();
    EXPECT_NE(model.XAxis.Limits(), before);
    EXPECT_EQ(model.XAxis.Limits(), (Range{-1.7e308, 0.07e308}));
}

/// Labels that need a wide margin, a text whose point leaves the range, and limits typed in an
/// order that meets an empty range on the way: undone, they leave the plot as it was.
TEST_F(PlotDialogs, AnExtremeAxisThatIsPutBackLeavesNoTrace) {
    const PlotModel before = model;
    // Types one limit, then the other, and accepts. The order is up to the caller because the
    // first number meets the old value of the second.
    const auto typeRange = [&](const char* first, const char* value, const char* second,
                               const char* other) {
        user.Expect([=](QDialog& dialog) {
            Fill(dialog, first, value);
            Fill(dialog, second, other);
            Ok(dialog);
        });
        plot.FormatYAxis();
    };
    // The Y axis runs from 0.5 to 50, so a minimum of 50 meets an equal maximum until 1e17 is
    // typed. On the way back the maximum of 50 likewise meets the minimum of 50.
    typeRange("EditkMin", "50", "EditkMax", "1e17");
    EXPECT_GT(model.PlotSettings.XLeft.MarginValue, before.PlotSettings.XLeft.MarginValue);
    EXPECT_TRUE(model.Texts.At(1).IsOnScreen());

    typeRange("EditkMax", "50", "EditkMin", "0.5");
    EXPECT_EQ(model.YAxis.Limits(), before.YAxis.Limits());
    EXPECT_EQ(model.PlotSettings.XLeft.MarginValue, before.PlotSettings.XLeft.MarginValue);
    EXPECT_TRUE(model.PlotSettings == before.PlotSettings);
    // With the range restored the note is tied to its coordinates again.
    EXPECT_FALSE(model.Texts.At(1).IsOnScreen());
    EXPECT_TRUE(model.Texts == before.Texts);
}

// The box, the log test and the message share one limit.
TEST_F(PlotDialogs, ALogAxisTakesTheLeastLimitThatItsBoxAccepts) {
    user.Expect([](QDialog& dialog) {
        Fill(dialog, "EditkMin", "0.000001");
        Ok(dialog);
    });
    plot.FormatYAxis();
    EXPECT_TRUE(model.YAxis.IsLog());
    EXPECT_EQ(model.YAxis.cMin.Value, AxisResolution);

    // A minimum exactly at the limit must survive a switch to linear and back. Just below it,
    // 0.00000099 is refused by the box itself; OK then leaves the dialog open, and Cancel is
    // needed to end it.
    user.Expect([](QDialog& dialog) {
        EXPECT_TRUE(Button(dialog, "Log (base 10)").isChecked());
        Click(dialog, "Linear");
        Click(dialog, "Log (base 10)");
        EXPECT_TRUE(Button(dialog, "Log (base 10)").isChecked());
        Fill(dialog, "EditkMin", "0.00000099");
        Ok(dialog);
        Click(dialog, "Cancel");
    });
    user.ExpectMessage("Value must be between 0.0000010 and");  // in the box's own format
    plot.FormatYAxis();
}

TEST_F(PlotDialogs, AnAutomaticRangeKeepsALogAxisLogarithmic) {
    plot.Edit().YAxis.MinorTickPrMajor.IntValue = 8;
    user.Expect([](QDialog& dialog) {
        Click(dialog, "Auto max/min value");
        Ok(dialog);
    });
    plot.FormatYAxis();
    EXPECT_TRUE(model.YAxis.IsLog());
    // The automatic range of a log axis ends at whole decades, 0.1 and 100, where the axis ran
    // from 0.5 to 50.
    EXPECT_EQ(model.YAxis.Limits(), (Range{0.1, 100}));
    EXPECT_EQ(model.YAxis.MinorTickPrMajor.IntValue, 8);
}

TEST_F(PlotDialogs, ThePlotFormatKeepsWhatItsInnerDialogsChoseUntilItsOwnOk) {
    plot.Edit().PlotSettings.YTop.Enabled = false;
    // The pass with Cancel comes first, so it also shows that nothing chosen in the inner dialogs
    // reached the model, though both of those were closed with OK.
    for (const bool ok : {false, true}) {
        user.Expect([ok](QDialog& dialog) {
            EXPECT_FALSE(Child<QSpinBox>(dialog, "SpinYTop").isEnabled());
            Fill(dialog, "SpinXRight", "250");
            Click(dialog, "Margins in pixels");
            Click(dialog, "X-axis");
            Click(dialog, ok ? "OK" : "Cancel");
        });
        // Clicking "X-axis" above opens this dialog, and "Line format" in it opens the next one:
        // three dialogs stand nested, and their handlers are queued from the outermost inward.
        user.Expect([](QDialog& axis) {
            Click(axis, "Auto max/min value");
            Click(axis, "Line format");
            Ok(axis);
        });
        user.Expect([](QDialog& line) {
            EXPECT_EQ(line.focusWidget(), &Button(line, "OK"));
            Pen(line, "DotPen").click();
            Ok(line);
        });
        plot.FormatPlot();
        EXPECT_EQ(model.XAxis.AxisStyle.PenStyle.Value, ok ? psDot : psSolid);
    }
    EXPECT_EQ(model.GetGeometry().XRight, 100);
    EXPECT_EQ(model.PlotSettings.YTop.UnitType, TUnitType::mm);
    EXPECT_EQ(model.XAxis.Limits(), model.Curves.XRange());
    EXPECT_EQ(model.YAxis.Limits(), (Range{0.5, 50}));
}

TEST_F(PlotDialogs, AWideLineIsSolidAndALabelsPlaceLimitsItsChoices) {
    user.Expect([](QDialog& dialog) {
        const auto offered = [&](const char* caption) {
            return Button(dialog, caption).isEnabled();
        };
        // A width of 2 turns the dashed line solid, and a click on the dot pen afterwards does not
        // stick either.
        Pen(dialog, "DashPen").click();
        Fill(dialog, "SpinWidth", "2");
        Pen(dialog, "DotPen").click();
        EXPECT_TRUE(Pen(dialog, "SolidPen").isChecked());
        Fill(dialog, "EditName", "Isentrope");

        TurnTo(dialog, 1);
        EXPECT_FALSE(offered("Outside") || offered("Vertical"));
        Click(dialog, "No label");
        EXPECT_FALSE(offered("Last"));
        Click(dialog, "Text and value");
        Fill(dialog, "EditLabelValue", "7");
        // The order matters, as one choice makes the next available: an end of the curve allows
        // "Outside", and outside allows "Vertical". Once the label stands outside, "Middle" is no
        // longer offered.
        for (const char* caption : {"Last", "Outside", "Vertical"}) Click(dialog, caption);
        EXPECT_FALSE(offered("Middle"));
        Ok(dialog);
    });
    ClickAt(OnCrossingLine, Qt::ControlModifier);
    plot.FormatSelectedCurve();

    const TCurve& curve = model.Curves.At(2);
    EXPECT_EQ(curve.LineStyle.Width.IntValue, 2);
    EXPECT_EQ(curve.LineStyle.PenStyle.Value, psSolid);
    EXPECT_EQ(curve.DisplayName.Value, "Isentrope");
    EXPECT_EQ(curve.CurveLabel.LabelText(), "middle7");
    EXPECT_EQ(curve.CurveLabel.LabelOrientation.Value, TLabelOrientation::Vert);
}

TEST_F(PlotDialogs, AFamilyIsStyledByTheWidthOfItsUnlabelledCurves) {
    plot.Edit().Curves.At(2).LineStyle.Width.IntValue = 3;
    user.Expect([](QDialog& dialog) {
        // The box shows and sets the width of the curves without a label. Typing 4 gives the first
        // curve 4, while the third comes out one wider, at 5.
        EXPECT_EQ(Spin(dialog, "SpinWidth"), 2);
        EXPECT_FALSE(Button(dialog, "No label").isEnabled());
        Fill(dialog, "SpinWidth", "4");
        Ok(dialog);
    });
    plot.FormatCurveType(1);
    EXPECT_EQ(model.Curves.At(1).LineStyle.Width.IntValue, 4);
    EXPECT_EQ(model.Curves.At(3).LineStyle.Width.IntValue, 5);

    // No curve has type 9, so a message appears in place of the dialog.
    user.ExpectMessage("No curves selected or\nNo curves of this type");
    plot.FormatCurveType(9);
}

TEST_F(PlotDialogs, ATextKeepsItsPlaceWhenItIsTurnedAndReanchored) {
    const TTextSettings& text = model.Texts.At(1);
    const auto format = [&](const char* degrees, const char* anchor) {
        user.Expect([=](QDialog& dialog) {
            Fill(dialog, "SpinAngle", degrees);
            Click(dialog, anchor);
            Ok(dialog);
        });
        ClickAt(OnNote, Qt::ShiftModifier);
        plot.FormatSelectedText();
    };
    // 390 degrees is a full turn and 30 more, stored as pi / 6. The corner checked stays at the
    // same pixel through the turns and the changes of anchor.
    format("390", "The screen");
    EXPECT_TRUE(text.IsOnScreen());
    EXPECT_DOUBLE_EQ(text.Angle.Value, std::numbers::pi / 6);
    EXPECT_EQ(text.Corners[2], Pixel({300, 2}));

    format("180", "Coordinates");
    EXPECT_FALSE(text.IsOnScreen());
    EXPECT_EQ(text.Alignment, TextAlignment::BottomLeft);
    EXPECT_EQ(text.Corners[2], Pixel({300, 2}));

    format("0", "The screen");
    plot.Edit().Texts.At(1).X = 5;  // a margin has no coordinates
    format("0", "Coordinates");
    EXPECT_TRUE(text.IsOnScreen());
}

TEST_F(PlotDialogs, ThePageSetupTurnsThePrinterAtOnceAndCancelTurnsItBack) {
    SelectPrinter(static_cast<int>(PrinterNames().size()) - 1);  // PDF, whatever is installed
    container.SetWysiwyg(true);
    // Cancel comes first and must put the printer back to landscape, so that the second pass
    // starts from the same state. The printer turns at the click on "Portrait", before either
    // button is pressed.
    for (const bool ok : {false, true}) {
        user.Expect([ok](QDialog& dialog) {
            EXPECT_EQ(Spin(dialog, "SpinTop"), 10);
            TurnTo(dialog, 1);
            EXPECT_EQ(Child<QLabel>(dialog, "LPaperFormat").text(), "A4 210 x 297 mm");
            Click(dialog, "Portrait");
            EXPECT_EQ(PrinterOrientation(), poPortrait);
            TurnTo(dialog, 0);
            Fill(dialog, "SpinLeft", "250");
            Click(dialog, ok ? "OK" : "Cancel");
        });
        plot.PageSetup();
        EXPECT_EQ(PrinterOrientation(), ok ? poPortrait : poLandscape);
        EXPECT_EQ(plot.height() > plot.width(), ok);
    }
    // The 250 typed is wider than the upright A4 sheet of 210 mm, and 190 is stored instead.
    EXPECT_EQ(model.PrintSettings.XLeft.IntValue, 190);
    EXPECT_LT(model.PrintSettings.YTop.IntValue, 10) << "a turn resets the margins";
}

TEST_F(PlotDialogs, ThePageSetupShowsTheOrientationThatThePrinterSetupChose) {
    SelectPrinter(static_cast<int>(PrinterNames().size()) - 1);
    SetPrinterOrientation(poLandscape);
    user.Expect([](QDialog& dialog) {
        // The list is found by its entries, since the printer dialog may hold several combo boxes.
        for (auto* list : dialog.findChildren<QComboBox*>()) {
            if (list->findText("Portrait") >= 0) list->setCurrentText("Portrait");
        }
        Click(dialog, "OK");
    });
    plot.PrinterSetup();
    EXPECT_EQ(model.PrintSettings.PaperOrientation.Value, poPortrait);

    user.Expect([](QDialog& dialog) {
        TurnTo(dialog, 1);
        EXPECT_TRUE(Button(dialog, "Portrait").isChecked());
        Ok(dialog);
    });
    plot.PageSetup();
    EXPECT_EQ(PrinterOrientation(), poPortrait);
}

// QMdiArea uses Ctrl+Tab to switch between its windows, so a dialog whose parent sits in such an
// area must still get the key for its own pages.
TEST(DialogOfADocument, TurnsItsPagesWithCtrlTab) {
    QWidget window;
    auto* document = new QWidget;
    (new QMdiArea(&window))->addSubWindow(document);
    Activate(window);
    // The dialog is a child of the document yet lives on the stack. Declared after the window, it
    // is destroyed first and leaves its parent; the other way round the window would delete it.
    TAxisOptionsDlg dialog(document);
    Activate(dialog);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Child<QTabWidget>(dialog).currentIndex(), 1);
}

}  // namespace
}  // namespace tarvone::testing
