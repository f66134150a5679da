/*
 * Starts the Qt application, installs kinds and dialogs before creating the forms, runs the event
 * loop, then destroys the forms while app still exists.
 */
#include "ui/Main.h"
#include "components/Kinds.h"
#include "components/control/ControlExtension.h"
#include "components/forms/KindDialogs.h"
#include "ui/Forms.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tnw::NameApplication();
    tnw::InstallKinds();
    tnw::InstallKindDialogs();
    tnw::CreateForms();
    tnw::InstallControlFlow(tnw::MainForm->Designs);
    tnw::MainForm->show();
    app.exec();
    tnw::DestroyForms();
    return 0;
}
