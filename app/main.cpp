#include <QDir>

#include "app/shell/artwork.h"
#include "app/workspace.h"
#include "platform/application.h"
#include "platform/help.h"

int main(int argc, char* argv[]) {
    using namespace tarvone;

    Application application(argc, argv);
    Application::SetTitle("Tarvone Ver. 1.0");
    Application::setWindowIcon(GlyphIcon(Glyph::Application));
    SetHelpFile(QDir(Application::applicationDirPath()).filePath("TvnHelp.Hlp"));

    Workspace workspace;
    // The program ends with its main window, even while the help window is open.
    QObject::connect(&workspace.MainWindow(), &TRefrigMain::Closed, [] { Application::exit(); });
    workspace.MainWindow().showMaximized();
    return Application::exec();
}
