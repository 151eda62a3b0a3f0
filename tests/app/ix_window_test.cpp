/*
 * Drives the I-x chart's file format, its setup dialog and its window the way a user would. The
 * answers for dialogs are queued on a User before the click or menu command that opens them, and
 * they are queued in the order in which the dialogs appear. The window tests start the whole
 * program through a Workspace and judge the chart by its title and by the readout under the mouse.
 */
#include "app/ix/ix_window.h"

#include <cmath>

#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/ix/setup_dialog.h"
#include "app/workspace.h"
#include "platform/binary_file.h"
#include "plot/controls/numeric_edit.h"
#include "plot/view/plot_surface.h"
#include "tests/app/main_window_support.h"
#include "tests/support/user.h"

namespace tarvone::testing {
namespace {

TEST(IxdFile, HasItsBytesAndRefusesDamage) {
    BinaryWriter values;
    for (const double value : {101325., 0., 20., 25., 2500., 40., 50., 20., 0.1})
        values.Write(value);
    const QByteArray bytes = WriteIxdFile({});
    // Four leading bytes come first, then the nine default values in exactly the order of the list
    // above. A change in the order of the fields changes the file format and fails here.
    EXPECT_EQ(bytes, "\xFF\xFF\xFF\x7F" + values.Bytes());
    EXPECT_EQ(ReadIxdFile(bytes), IxSettings{});

    // The second case replaces the first byte and keeps the length, so the leading bytes
    // themselves have to be checked. The last three have an intact layout and are refused for
    // their values alone.
    for (const QByteArray& damaged :
         {bytes.chopped(1), 'x' + bytes.sliced(1), WriteIxdFile({.H = NAN}),
          WriteIxdFile({.PB = 1}), WriteIxdFile({.DRH = 0})}) {
        EXPECT_FALSE(ReadIxdFile(damaged));
    }
}

TEST(IxSetup, ARefusedCorrectionKeepsItOpenAndAnAcceptedOneIsShown) {
    User user;
    TInitIxDlg dialog;
    Activate(dialog);
    auto& editT1 = Child<TNumInp>(dialog, "EditT1");
    Type(editT1, "22");
    user.ExpectAndCancel();
    Click(dialog, "OK");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(editT1.Value(), 22);

    user.Expect([](QDialog& errors) { Click(errors, "OK"); });
    user.ExpectMessage("Inclination was too small or to large");
    Click(dialog, "OK");
    EXPECT_FALSE(dialog.isVisible());
    // The accepted correction has put the two temperatures in order: the 22 typed for T1 is now
    // T2, and T1 shows 20.
    EXPECT_EQ(editT1.Value(), 20);
    EXPECT_EQ(dialog.GetIxSettings().T2, 22);
}

TEST(IxSetup, ItsBoxesAndItsSettingsAgreeAfterEveryCorrection) {
    User user;
    TInitIxDlg dialog;
    Activate(dialog);
    auto& editT3 = Child<TNumInp>(dialog, "EditT3");
    auto& editH = Child<TNumInp>(dialog, "EditH");
    Type(editT3, "100");
    Type(editH, "1e6");
    user.ExpectMessage("Inclination was too small or to large");
    user.ExpectAndCancel();  // T3 changed to 99 °C
    Click(dialog, "OK");
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(editT3.Value(), 100);
    EXPECT_EQ(dialog.GetIxSettings().T3, 100);
    // The correction of H came before the cancelled one of T3 and stays in force, while T3 keeps
    // the 100 that was typed. Box and settings have to agree for both.
    EXPECT_LT(editH.Value(), 1e6);
    EXPECT_EQ(dialog.GetIxSettings().H, editH.Value());

    Click(dialog, "Cancel");
    Activate(dialog);
    EXPECT_EQ(editT3.text(), "100.00");
}

TEST(IxSetup, SavesAndLoadsItsFields) {
    const QTemporaryDir folder;
    User user;
    TInitIxDlg dialog;
    Activate(dialog);
    auto& editPb = Child<TNumInp>(dialog, "EditPb");
    Type(editPb, "7");
    // The name is given without an extension; loading "a.ixd" further down shows that saving adds
    // it.
    user.ExpectFileDialog(folder.filePath("a"));
    Click(dialog, "Save settings");
    Click(dialog, "Default");

    // The file holds 3e5 Pa, which would show as 3 bar. The box staying at 1.01325 proves that
    // nothing of a file cut short is taken over.
    SaveFile(folder.filePath("short.ixd"), WriteIxdFile({.PB = 3e5}).chopped(8));
    user.ExpectFileDialog(folder.filePath("short.ixd"));
    user.ExpectMessage("Not the right File type!");
    Click(dialog, "Load settings");
    EXPECT_EQ(editPb.text(), "1.01325");

    user.ExpectFileDialog(folder.filePath("a.ixd"));
    Click(dialog, "Load settings");
    EXPECT_EQ(editPb.text(), "7.00000");
}

TEST(IxWindow, ItsTitleGivesTheTotalPressure) {
    User user;
    Workspace workspace;
    TRefrigMain& main = workspace.MainWindow();
    Activate(main);
    user.Expect<TInitIxDlg>([](TInitIxDlg& dialog) { Click(dialog, "OK"); });
    MenuAction(main, "File>New>I-x Diagram").trigger();
    EXPECT_EQ(Child<TFIx>(main).windowTitle(), "I-x Diagram: 1.01325 bar");
}

TEST(IxWindow, ASavedChartReopensWithTheSameReadout) {
    const QTemporaryDir folder;
    User user;
    Workspace workspace;
    TRefrigMain& main = workspace.MainWindow();
    Activate(main);
    // Looks the window up anew at each call, so the same function serves the first chart and the
    // reopened one. Pending events are handled first, because the pixel for a world point depends
    // on the plot's current size.
    const auto readout = [&] {
        QCoreApplication::processEvents();
        TPlotSurface& plot = Child<TFIx>(main).Plot();
        MoveMouse(plot, plot.WorldToPixel(0.0005, 15));
        return ReadoutText(main);
    };

    user.Expect<TInitIxDlg>([](TInitIxDlg& dialog) {
        Type(Child<TNumInp>(dialog, "EditPb"), "10");
        Click(dialog, "OK");
    });
    MenuAction(main, "File>New>I-x Diagram").trigger();
    EXPECT_EQ(Child<TFIx>(main).windowTitle(), "I-x Diagram: 10 bar");
    const QString before = readout();
    EXPECT_TRUE(before.contains(QRegularExpression(R"(T= 17\.\d\d φ= 40\.\d\d)")))
        << before.toStdString();

    user.ExpectFileDialog(folder.filePath("air"));
    MenuAction(main, "File>Save Plot...").trigger();
    MenuAction(main, "File>Close").trigger();
    // A closed window is deleted by a deferred event, which has to be delivered here so that the
    // later lookup cannot find the old chart.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Overwrites the readout, so that the equal text below can only come from the reopened chart.
    main.ShowIxCursorValues(0, 0, 0, 0);

    user.ExpectFileDialog(folder.filePath("air.plt"));
    MenuAction(main, "File>Open>I-x Plot").trigger();
    EXPECT_EQ(readout(), before);
    EXPECT_EQ(Child<TFIx>(main).windowTitle(), "I-x Diagram: 10 bar - air.plt");
}

}  // namespace
}  // namespace tarvone::testing
