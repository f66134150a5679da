#pragma once
// All long-lived forms made as at start-up, with the main window shown, per test.

#include "components/control/ControlExtension.h"
#include "ui/Forms.h"
#include "ui/Main.h"
#include "ui/ScreenCursor.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace tnw::test {

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateForms();
        InstallControlFlow(MainForm->Designs);
        MainForm->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        DestroyForms();
        SetScreenCursor(Qt::ArrowCursor);
        QApplication::processEvents();
    }
};

} // namespace tnw::test
