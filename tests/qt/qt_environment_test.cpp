// The one QApplication of the Qt tests: the backend makes it before the first
// test and takes it down after the last. Tests reach it through the ui layer.

#include <gtest/gtest.h>

#include <QtGlobal>
#include <memory>

#include "platform/qt/qt_backend.h"

namespace {

class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        backend_ = ui::qt::MakeQtBackend(argc_, argv_, {});
        ui::InstallBackend(backend_.get());
    }

    void TearDown() override {
        ui::InstallBackend(nullptr);
        backend_.reset();
    }

private:
    int argc_ = 1;
    char name_[13] = "rtx_qt_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<ui::qt::QtBackend> backend_;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
