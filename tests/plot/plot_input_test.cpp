/*
 * Plays a user at the plot widget: synthetic mouse and key events go in, and the model, the screen
 * image and the dialogs that open are checked. A dialog holds up the call that opens it, so a test
 * first queues its answers on the shared `user` object, in the order in which the dialogs will
 * come, and then acts. The helpers of the fixture turn plot coordinates into pixels. The last part
 * looks at Qt's override cursor from inside a load, a message and a failing write, by way of an
 * event filter, a queued dialog handler and a signal handler.
 */
#include <csignal>

#include <QComboBox>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "platform/files.h"
#include "plot/controls/export_dialog.h"
#include "plot/dialogs/mouse_select_dialog.h"
#include "tests/plot/edited_plot.h"
#include "tests/support/full_disk.h"

namespace tarvone::testing {
namespace {

using ::testing::ElementsAre;

// In these tests the modifier says what the mouse is meant for: Control picks a curve, Shift a
// text, Alt draws a band, and Shift with Control drags a text or picks a curve and a text at once.
class PlotEditing : public EditedPlot {
protected:
    // QTest::mouseMove takes no modifiers, so they travel with the press and the release but not
    // with the move between them.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) {
        QTest::mousePress(&plot, Qt::LeftButton, modifiers, from);
        QTest::mouseMove(&plot, to);
        QTest::mouseRelease(&plot, Qt::LeftButton, modifiers, to);
    }
    void Band(TCoordinate from, TCoordinate to) { Drag(Pixel(from), Pixel(to), Qt::AltModifier); }

    // A widget sees a real double click as press, release, double click, release. The leading
    // click and the closing release complete that sequence, so a selection made by the first click
    // is part of what is tested.
    void DoubleClickAt(TCoordinate point, Qt::KeyboardModifiers modifiers = {}) {
        ClickAt(point, modifiers);
        QTest::mouseDClick(&plot, Qt::LeftButton, modifiers, Pixel(point));
        QTest::mouseRelease(&plot, Qt::LeftButton, modifiers, Pixel(point));
    }

    // Key events carry no position, so the real cursor is moved for actions that depend on where
    // the pointer is. Call this before Press; the pending move is delivered here.
    void PointAt(TCoordinate point) {
        QCursor::setPos(plot.mapToGlobal(Pixel(point)));
        QApplication::processEvents();
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&container, key, modifiers);
    }

    /// In the question of a curve file's columns; "" leaves a column unchosen.
    static void ChooseColumns(QDialog& dialog, const QString& x, const QString& y) {
        // findText gives -1 for a text the box does not hold, and setCurrentIndex(-1) leaves the
        // box with nothing chosen.
        auto& xColumn = Child<QComboBox>(dialog, "XColumn");
        xColumn.setCurrentIndex(xColumn.findText(x));
        Child<QComboBox>(dialog, "YColumn").setCurrentText(y);
    }

    // Queues the check and returns at once; the handler runs later, when the dialog opens, and so
    // holds its own copy of the title. Rejecting the dialog keeps the plot unchanged.
    void ExpectTitle(const QString& title) {
        user.Expect([=](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), title);
            dialog.reject();
        });
    }

    // GoogleTest builds a new fixture for every test, so files saved here do not reach another
    // test; the directory is removed with the fixture.
    QTemporaryDir folder;
};

TEST_F(PlotEditing, AClickSelectsTheNearestCurveAndASecondLeavesNoTrace) {
    const QImage clean = Screen();
    ClickAt(OnDome);
    EXPECT_FALSE(plot.SelectedCurve());
    ClickAt(OnCrossingLine, Qt::ControlModifier);
    EXPECT_EQ(plot.SelectedCurve(), &model.Curves.At(2));

    // From here a plain click does what needed Control before. The selection moves from curve 2 to
    // curve 1, and the next click on the same curve takes it away.
    plot.SetSelectCurveMode(true);
    ClickAt(OnDome);
    EXPECT_EQ(plot.SelectedCurve(), &model.Curves.At(1));
    EXPECT_NE(Screen(), clean);
    ClickAt(OnDome);
    EXPECT_FALSE(plot.SelectedCurve());
    EXPECT_EQ(Screen(), clean);
}

TEST_F(PlotEditing, ADoubleClickOrEnterFormatsWhatIsUnderThePointer) {
    // The first click of the pair toggles the selection, so the test starts once from an
    // unselected and once from a selected curve. Both ways must open the dialog and end with
    // nothing selected.
    for (const bool selectedBefore : {false, true}) {
        if (selectedBefore) ClickAt(OnDome, Qt::ControlModifier);
        ExpectTitle("Edit selected curve");
        DoubleClickAt(OnDome, Qt::ControlModifier);
        EXPECT_FALSE(plot.SelectedCurve());
    }
    ExpectTitle("Text format");
    DoubleClickAt(OnNote, Qt::ShiftModifier);
    // No dialog is queued for this one: without a modifier a double click on the curve formats
    // nothing.
    DoubleClickAt(OnDome);

    const QImage clean = Screen();
    ExpectTitle("Y-axis options");
    // The X axis starts at 100 and the Y axis at 0.5, so x = 80 lies in the left margin and,
    // below, y = 0.4 lies under the plot.
    DoubleClickAt({80, 5});
    ExpectTitle("X-axis options");
    PointAt({300, 0.4});
    Press(Qt::Key_Return);
    EXPECT_EQ(Screen(), clean);
}

TEST_F(PlotEditing, DeleteAsksFirstAndTakesTheTextBeforeTheCurve) {
    ClickAt(OnDome, Qt::ControlModifier);
    ClickAt(OnNote, Qt::ShiftModifier);
    PointAt(OnDome);
    // Gives four rounds: text No, text Yes, curve No, curve Yes. A No must leave both the object
    // and its selection, or the next Delete would ask something else.
    for (const char* question : {"delete text?", "delete this curve?"}) {
        for (const char* answer : {"No", "Yes"}) {
            user.ExpectMessage(question, answer);
            Press(Qt::Key_Delete);
        }
    }
    EXPECT_TRUE(model.Texts.IsEmpty());
    EXPECT_EQ(model.Curves.Count(), 2);
    // The deleted curve was the selected one, so this call finds no selection and says so.
    user.ExpectMessage("First select a curve");
    plot.ConnectCurveEnds();
}

TEST_F(PlotEditing, NoSelectionOutlivesALoad) {
    user.ExpectFileDialog(folder.filePath("a.plt"));
    plot.SavePlot({});
    // One click with both modifiers selects a curve and a text together, so a single load can be
    // checked against both.
    ClickAt(OnNote, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(plot.SelectedCurve() && plot.SelectedText());
    user.ExpectFileDialog(folder.filePath("a.plt"));
    ASSERT_TRUE(plot.LoadPlot({}));
    EXPECT_FALSE(plot.SelectedCurve() || plot.SelectedText());
}

TEST_F(PlotEditing, APolylineIsDrawnByMouseAndKeysAndCanBeClosed) {
    plot.SetPolylineMode(true);
    ClickAt({200, 1});
    user.ExpectMessage("You can´t draw point outside plot!");
    // x = 80 lies left of the axis minimum of 100. The point is refused with the message, but the
    // polyline goes on with the next click.
    ClickAt({80, 1});
    ClickAt({250, 1});
    PointAt({250, 3});
    Press(Qt::Key_Minus, Qt::KeypadModifier);
    Press(Qt::Key_Plus, Qt::KeypadModifier);
    // After the minus and plus keys an arrow moves the pointer by two pixels, so Right and Up lead
    // to an offset of (2, -2), as pixel rows count downwards. Space then sets the point there. The
    // events are processed so that the next key finds the pointer moved.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Space}) {
        Press(key);
        QApplication::processEvents();
    }
    QTest::mouseClick(&plot, Qt::RightButton);
    ASSERT_EQ(model.Curves.Count(), 4);

    // Hits the first segment, which runs from x = 200 to 250 at y = 1, and so selects the new
    // curve for closing.
    ClickAt({220, 1}, Qt::ControlModifier);
    plot.ConnectCurveEnds();
    // The points were made from pixels, so they are compared as pixels; the coordinates need not
    // equal the round numbers used above.
    std::vector<QPoint> pixels;
    for (const TCoordinate point : model.Curves.At(4)) pixels.push_back(Pixel(point));
    EXPECT_THAT(pixels, ElementsAre(Pixel({200, 1}), Pixel({250, 1}),
                                    Pixel({250, 3}) + QPoint(2, -2), Pixel({200, 1})));
}

TEST_F(PlotEditing, ATextIsPlacedAndDragged) {
    const int texts = model.Texts.Count();
    for (const char* blank : {"", "  "}) {
        plot.SetPlaceTextMode(true);
        user.Expect([&](QDialog& dialog) {
            Fill(dialog, "EditText", blank);
            Ok(dialog);
        });
        ClickAt({200, 10});
        EXPECT_EQ(model.Texts.Count(), texts) << "nothing to see, nothing added";
    }
    for (const bool inside : {true, false}) {
        // x = 200 is inside the plot area and 80 in the left margin. Outside there are no plot
        // coordinates to tie a text to, so that choice is disabled and the text is anchored to the
        // screen.
        const TCoordinate place{inside ? 200.0 : 80.0, 10};
        plot.SetPlaceTextMode(true);
        user.Expect([&](QDialog& dialog) {
            EXPECT_EQ(Button(dialog, "Coordinates").isEnabled(), inside);
            Fill(dialog, "EditText", "New");
            Ok(dialog);
        });
        ClickAt(place);
        const TTextSettings& text = model.Texts.Items().back();
        EXPECT_EQ(text.Text.Value, "New");
        EXPECT_EQ(text.IsOnScreen(), !inside);
        EXPECT_EQ(text.Corners[2], Pixel(place));

        // The text has to be selected before it can be dragged, and the drag ends the selection.
        ClickAt(place, Qt::ShiftModifier);
        Drag(Pixel(place), Pixel({550, 20}), Qt::ShiftModifier | Qt::ControlModifier);
        EXPECT_EQ(text.Corners[2], Pixel({550, 20}));
        EXPECT_FALSE(plot.SelectedText());
    }
}

// An end beyond the axis is cut to it, as with -3 and 47 on 2 to 45. Rounding is dropped where it
// would leave no width: 9.6 to 9.7 would become 10 to 10, and 1.5 to 2.5, rounded half to even, 2
// to 2. A band wholly off the axis gives the whole axis.
TEST(RubberBand, LimitsAreRoundedButNeverEmpty) {
    const struct {
        Range band, axis, limits;
    } cases[] = {
        {{18.8, 12.3}, {0, 100}, {12, 19}}, {{-3, 47}, {2, 45}, {2, 45}},
        {{1.5, 2.5}, {0, 100}, {1.5, 2.5}}, {{9.6, 11}, {0, 9.7}, {9.6, 9.7}},
        {{-30, -10}, {0, 100}, {0, 100}},
    };
    for (const auto& [band, axis, limits] : cases) {
        EXPECT_EQ(SnapSelectionRange(band.min, band.max, axis), limits);
    }
}

TEST_F(PlotEditing, ABandIsForTheAxisBesideWhichItBegins) {
    ClickAt(OnDome, Qt::AltModifier);  // no drag, no dialog
    // With axes starting at x = 100 and y = 0.5, the three starts lie below the plot, left of it
    // and inside it. The end point is the same for all three, so the start alone decides.
    for (const auto& [start, option] : {std::pair{TCoordinate{200, 0.4}, RangeOption::XAxis},
                                        {{80, 1}, RangeOption::YAxis},
                                        {{200, 1}, RangeOption::Zoom}}) {
        user.Expect<TMouseselectDlg>([option = option](TMouseselectDlg& dialog) {
            EXPECT_EQ(dialog.GetOption(), option);
            dialog.reject();
        });
        Band(start, {400, 20});
    }

    user.Expect(Ok);
    // The dialog is accepted as it was filled from the band, whose ends are fitted to the axis:
    // 390 and 520 become 400 and 500, and 21 becomes 20.
    Band({390, 21}, {520, 1});
    EXPECT_EQ(model.XAxis.Limits(), (Range{400, 500}));
    EXPECT_EQ(model.XAxis.MajorTickSpace.Value, 10);
    EXPECT_EQ(model.YAxis.Limits(), (Range{0.5, 20}));
    EXPECT_TRUE(model.YAxis.IsLog());
    EXPECT_TRUE(model.Texts.At(1).IsOnScreen());
}

TEST_F(PlotEditing, TypedLimitsArePutInOrderAndKeepALogAxisAboveZero) {
    // The first Ok is refused and leaves the dialog open, so the same handler can type again. The
    // band set the maximum to 20; a minimum of 40 therefore stands above it and the two are
    // exchanged.
    user.Expect([](QDialog& dialog) {
        Fill(dialog, "EditYMin", "0");
        Ok(dialog);
        Fill(dialog, "EditYMin", "40");
        Ok(dialog);
    });
    user.ExpectMessage("Numbers less than 1E-6 on log-axis are not allowed");
    Band({200, 1}, {400, 21});
    EXPECT_EQ(model.YAxis.Limits(), (Range{20, 40}));
    EXPECT_TRUE(model.YAxis.IsLog());
}

TEST_F(PlotEditing, TypedLimitsMayReachTheLeastOfALogAxisButNeedAWidth) {
    user.Expect([](QDialog& dialog) {
        Fill(dialog, "EditYMin", "0.00000099");
        Ok(dialog);
        Fill(dialog, "EditYMin", "0.000001");
        // Both ends fit into a double, but their distance of 3.4e308 does not. With a maximum of
        // 500 the width is finite again and the range is accepted.
        Fill(dialog, "EditXMin", "-1.7e308");
        Fill(dialog, "EditXMax", "1.7e308");
        Ok(dialog);
        EXPECT_EQ(dialog.focusWidget(), &Child<QLineEdit>(dialog, "EditXMax"));
        Fill(dialog, "EditXMax", "500");
        Ok(dialog);
    });
    user.ExpectMessage("Numbers less than 1E-6 on log-axis are not allowed");
    user.ExpectMessage("The range from minimum to maximum value is too wide");
    Band({200, 1}, {400, 21});
    EXPECT_EQ(model.YAxis.Limits(), (Range{AxisResolution, 20}));
    EXPECT_EQ(model.XAxis.Limits(), (Range{-1.7e308, 500}));
}

TEST_F(PlotEditing, ABandLeavesALockedRangeAlone) {
    // One locked end is enough to keep the whole X range, while the same band still sets the Y
    // range. Once an end of the Y axis is locked too, a band has nothing left to change and opens
    // no dialog.
    plot.Edit().XAxis.cMax.Enabled = false;
    user.Expect(Ok);
    Band({200, 1}, {400, 21});
    EXPECT_EQ(model.XAxis.Limits(), (Range{100, 600}));
    EXPECT_EQ(model.YAxis.Limits(), (Range{0.5, 20}));

    plot.Edit().YAxis.cMin.Enabled = false;
    Band({200, 1}, {400, 10});  // no dialog
}

TEST_F(PlotEditing, ACurveIsSavedAsTextAndLoadedAgain) {
    const QString path = folder.filePath("line.dat");
    const auto save = [&](ExportDialog& dialog) {
        dialog.SetDirectory(folder.path());
        Fill(dialog, "EditFileName", "line.dat");
        Click(dialog, "Semicolon");
        Ok(dialog);
    };
    ClickAt(OnCrossingLine, Qt::ControlModifier);
    // Cancelling must keep the curve selected, since the next SaveCurve works on it without
    // another click.
    user.ExpectAndCancel();
    plot.SaveCurve();
    user.Expect<ExportDialog>(save);
    plot.SaveCurve();
    {
        // The dialog comes again as it was left.
        const FullDisk full;
        ClickAt(OnDome, Qt::ControlModifier);
        user.Expect<ExportDialog>([&](ExportDialog& dialog) {
            Fill(dialog, "EditDecimals", "2");
            save(dialog);
        });
        user.ExpectMessage("This file already exists.", "Yes");
        user.ExpectMessage(folder.filePath("line.dat") + "\": File too large");
        user.Expect<TSeperatorDlg>([](TSeperatorDlg& dialog) {
            EXPECT_EQ(Child<QLineEdit>(dialog, "EditFileName").text(), "line.dat");
            EXPECT_EQ(dialog.Separator(), SeparatorKind::Semicolon);
            EXPECT_EQ(dialog.Decimals(), 2);
            dialog.reject();
        });
        plot.SaveCurve();
    }
    // Still the first export, with five decimals: the failed attempt to overwrite it with another
    // curve has not touched the file.
    EXPECT_EQ(ReadFile(path), "420.00000;0.10000\n500.00000;90.00000\n");

    // A column left unchosen is asked for; closing the dialog then loads nothing.
    user.ExpectFileDialog(path);
    user.Expect([&](QDialog& dialog) {
        // Queued from inside the handler because the message opens during the Ok that follows,
        // while this dialog is still up.
        user.ExpectMessage("Select the X column and the Y column");
        Ok(dialog);
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    plot.LoadCurve();
    EXPECT_EQ(model.Curves.Count(), 3);
    user.ExpectFileDialog(path);
    user.Expect([&](QDialog& dialog) {
        ChooseColumns(dialog, "", "5");
        user.ExpectMessage("Select the X column and the Y column");
        Ok(dialog);
        ChooseColumns(dialog, "1", "5");
        Ok(dialog);
    });
    plot.LoadCurve();
    ASSERT_EQ(model.Curves.Count(), 4);
    EXPECT_EQ(model.Curves.At(4).Items(), model.Curves.At(2).Items());

    // Two good lines come before the bad one, so the unchanged count below shows that a curve is
    // not added in part. A nan is refused although it parses as a number.
    SaveFile(path, "1 2\n3 4\nnan 6\n");
    user.ExpectFileDialog(path);
    user.Expect([](QDialog& dialog) {
        ChooseColumns(dialog, "1", "2");
        Ok(dialog);
    });
    user.ExpectMessage("Wrong file format!");
    plot.LoadCurve();
    user.ExpectAndCancel();
    plot.LoadCurve();
    EXPECT_EQ(model.Curves.Count(), 4);
}

bool IsHourglass(const QCursor* cursor) {
    // overrideCursor() gives null when no override is set, which counts as no hourglass.
    return cursor && cursor->shape() == Qt::WaitCursor;
}

/// Whether the hourglass stands beneath the arrow that every message puts over all.
bool HourglassBeneathTheMessage() {
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    // Qt keeps override cursors as a stack. The arrow is taken off to see what lies below and put
    // back, so that the message's own restore finds the stack as it left it.
    QApplication::restoreOverrideCursor();
    const bool beneath = IsHourglass(QApplication::overrideCursor());
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    return beneath;
}

/// Notes the cursor whenever the plot is resized, as a load does in page-true mode.
class CursorAtResize : public QObject {
public:
    explicit CursorAtResize(QWidget& plot) { plot.installEventFilter(this); }
    bool sawHourglass = false;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // The flag stays set once an hourglass has been seen, even if a later resize comes without
        // one.
        if (event->type() == QEvent::Resize)
            sawHourglass |= IsHourglass(QApplication::overrideCursor());
        // False passes the event on, so the plot still handles its resize.
        return false;
    }
};

/// Notes the cursor when a write fails on a FullDisk, in the midst of the save.
volatile std::sig_atomic_t hourglassAtFailedWrite = 0;
// A signal handler gets no context, so its finding goes out through a global of a type that a
// handler may write.
extern "C" void NoteCursorAtFailedWrite(int /*signal*/) {
    hourglassAtFailedWrite = IsHourglass(QApplication::overrideCursor()) ? 1 : 0;
}

TEST_F(PlotEditing, TheHourglassStandsWhileAFileIsReadOrWrittenAndNotOverAMessage) {
    const auto answerMessage = [&](const char* button) {
        user.Expect([=](QDialog& dialog) {
            EXPECT_FALSE(HourglassBeneathTheMessage()) << dialog.windowTitle().toStdString();
            Click(dialog, button);
        });
    };

    // A load.
    user.ExpectFileDialog(folder.filePath("a.plt"));
    plot.SavePlot({});
    container.SetWysiwyg(true);
    {
        // The block ends the filter's life with the load, so later resizes are not noted.
        const CursorAtResize resizes(plot);
        user.ExpectFileDialog(folder.filePath("a.plt"));
        EXPECT_TRUE(plot.LoadPlot({}));
        EXPECT_TRUE(resizes.sawHourglass);
    }
    EXPECT_FALSE(QApplication::overrideCursor());

    const QString settings = folder.filePath("damaged.pls");
    SaveFile(settings, "damaged");
    user.ExpectFileDialog(settings);
    answerMessage("OK");  // "Wrong file format!"
    EXPECT_FALSE(plot.LoadPlotSettings({}));
    EXPECT_FALSE(QApplication::overrideCursor());

    // The question of the columns comes between two readings of a curve file.
    const QString curve = folder.filePath("line.dat");
    // The good first line lets the column question appear; the nan is met in the reading after it,
    // so the error message comes while the hourglass has to give way.
    SaveFile(curve, "1 2\nnan 4\n");
    user.ExpectFileDialog(curve);
    user.Expect([](QDialog& columns) {
        EXPECT_FALSE(QApplication::overrideCursor());
        ChooseColumns(columns, "1", "2");
        Ok(columns);
    });
    answerMessage("OK");  // "Wrong file format!"
    plot.LoadCurve();
    EXPECT_FALSE(QApplication::overrideCursor());

    // A save.
    ClickAt(OnDome, Qt::ControlModifier);
    user.Expect<ExportDialog>([&](ExportDialog& dialog) {
        dialog.SetDirectory(folder.path());
        Fill(dialog, "EditFileName", "line.dat");
        Ok(dialog);
    });
    answerMessage("Yes");    // "This file already exists."
    answerMessage("OK");     // "Cannot write …"
    user.ExpectAndCancel();  // the export dialog again
    {
        const FullDisk full;
        // SIGXFSZ is raised when a write passes the file size limit. The handler is set after
        // FullDisk and removed before it ends, so FullDisk finds the handling it left.
        const auto previous = std::signal(SIGXFSZ, NoteCursorAtFailedWrite);
        plot.SaveCurve();
        std::signal(SIGXFSZ, previous);
    }
    EXPECT_TRUE(hourglassAtFailedWrite);
    EXPECT_FALSE(QApplication::overrideCursor());
}

}  // namespace
}  // namespace tarvone::testing
