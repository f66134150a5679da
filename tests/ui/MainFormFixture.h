#pragma once
// All long-lived forms made as at start-up, with the main window shown, per test.

#include "components/control/ControlExtension.h"
#include "ui/Forms.h"
#include "ui/Main.h"
#include "ui/ScreenCursor.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <initializer_list>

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

struct FormCaption {
    QWidget* form;
    const char* caption;
};

// Each form was made at start-up with its caption; only the main window is shown.
inline void ExpectFormsMade(std::initializer_list<FormCaption> forms) {
    for (const FormCaption& f : forms) {
        ASSERT_NE(f.form, nullptr) << f.caption;
        EXPECT_EQ(f.form->windowTitle(), f.caption);
        EXPECT_EQ(f.form->isVisible(), f.form == MainForm) << f.caption;
    }
}

} // namespace tnw::test
