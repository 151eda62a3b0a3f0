/*
 * Holds the dialogs' help against the help file. ExpectTopic presses a dialog's Help button and
 * looks for the topic it shows in the text from HelpText, by context number and title. A second
 * test checks that the file's links lead to its own topics.
 */
#include <QRegularExpression>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "app/cycle/info_dialog.h"
#include "app/cycle/input_dialog.h"
#include "app/cycle/points_dialog.h"
#include "app/ix/setup_dialog.h"
#include "app/logph/setup_dialog.h"
#include "app/tables/property_table_dialog.h"
#include "app/tables/sat_table_dialog.h"
#include "platform/application.h"
#include "platform/files.h"
#include "plot/dialogs/axis_dialog.h"
#include "plot/dialogs/curve_style_dialog.h"
#include "plot/dialogs/page_setup_dialog.h"
#include "plot/dialogs/plot_format_dialog.h"
#include "plot/dialogs/text_format_dialog.h"
#include "tests/support/user.h"

namespace tarvone::testing {
namespace {

QString HelpText() {
    return QString::fromUtf8(ReadFile(Application::applicationDirPath() + "/TvnHelp.Hlp"));
}

// Takes a temporary dialog, which lives until the call is over. The first line shown has to stand
// in the file's heading letter for letter, so a title there cannot contain markup or character
// entities, which the browser turns into plain text.
void ExpectTopic(QDialog&& dialog, int context) {
    Activate(dialog);
    Click(dialog, "Help");
    const QString title = Child<QTextBrowser>(dialog).toPlainText().section('\n', 0, 0);
    EXPECT_TRUE(HelpText().contains(QString("<h1 id=\"%1\">%2</h1>").arg(context).arg(title)))
        << context << ": " << title.toStdString();
}

TEST(HelpFile, EveryHelpButtonOpensItsOwnTopic) {
    const User user;
    TRefrigerant fluid;
    fluid.SetRNumber("R22");
    ExpectTopic(TLogPhInitDlg(), 9);
    ExpectTopic(TInitIxDlg(), 10);
    ExpectTopic(TInitSatTableDlg(), 11);
    ExpectTopic(TTableinitDlg(), 12);
    ExpectTopic(TPagePrintSetupDlg(nullptr), 29);
    ExpectTopic(TPlotOptionsDlg(nullptr), 50);
    ExpectTopic(TAxisOptionsDlg(nullptr), 51);
    ExpectTopic(TCurveLabelStyleDlg(nullptr), 52);
    ExpectTopic(TFormatTextDlg(nullptr), 53);
    ExpectTopic(TTwoStageDlg(nullptr, fluid), 57);
    ExpectTopic(TCycleInfoDlg(), 58);
    ExpectTopic(TCycleDataDlg(nullptr, "Bar"), 60);
}

TEST(HelpFile, EveryLinkLeadsToATopic) {
    const QString text = HelpText();
    // The # is optional and stays out of the capture, so that #9 and 9 both look for the heading
    // with id 9. A link to anywhere outside the file fails.
    for (const auto& link : QRegularExpression("href=\"#?([^\"]*)\"").globalMatch(text)) {
        EXPECT_TRUE(text.contains("<h1 id=\"" + link.captured(1) + "\">"))
            << link.captured().toStdString();
    }
}

}  // namespace
}  // namespace tarvone::testing
