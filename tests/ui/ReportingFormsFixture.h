#pragma once
// Fresh error dialog, warning dialog and run log with the GUI reporter installed, per test.

#include "ui/GuiReporter.h"

#include <gtest/gtest.h>

namespace tnw::test {

class ReportingFormsTest : public ::testing::Test {
protected:
    void SetUp() override { CreateReportingForms(); }
    void TearDown() override { DestroyReportingForms(); }
};

} // namespace tnw::test
