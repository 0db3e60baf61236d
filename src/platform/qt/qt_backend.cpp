#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLibraryInfo>
#include <QLocale>
#include <QMimeData>
#include <QScreen>

#include "platform/qt/app_window.h"
#include "platform/qt/client_widget.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/escape_poll.h"
#include "platform/qt/file_chooser_dialog.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/message_box_dialog.h"
#include "platform/qt/owner_modality.h"
#include "platform/qt/picture_renderer.h"
#include "platform/qt/printing.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/screenshot.h"
#include "platform/qt/template_dialog.h"

namespace ui::qt {

namespace {

constexpr int kScreenshotDelayMs = 1500;
constexpr int kCancelId = 2;
constexpr int kMenuFontPoints = 9;

// A modal loop inside a paint event would repaint recursively; windows post
// such work with PostAfterPaint.
void AssertNotPainting() {
    Q_ASSERT_X(!ClientWidget::AnyPainting(), "modal box", "opened inside a paint; use PostAfterPaint");
}

// Top-level widgets left at the end, those without a parent (the others go with it).
void DeleteRemainingWindows() {
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) windows.emplace_back(widget);
    for (const QPointer<QWidget>& window : windows) {
        if (window && window->parentWidget() == nullptr) delete window.data();
    }
}

}  // namespace

QtBackend::QtBackend(int& argc, char** argv, const QtOptions& options)
    : application_(std::make_unique<QApplication>(argc, argv)) {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(DialogFont("MS Sans Serif", kMenuFontPoints));
    // The program ends when its main window's procedure says so.
    QApplication::setQuitOnLastWindowClosed(false);
    if (translator_.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&translator_);
    }
    modality_ = std::make_unique<OwnerModality>();
    if (!options.screenshotPath.empty()) {
        ScheduleScreenshotAndExit(ToQString(options.screenshotPath), kScreenshotDelayMs);
    }
}

QtBackend::~QtBackend() {
    delete help_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<AppWindow>& window : windows_) delete window.data();
    DeleteRemainingWindows();
    modality_.reset();
}

Window* QtBackend::CreateAppWindow(const WindowSpec& spec, WindowProcedure& procedure) {
    std::erase_if(windows_, [](const QPointer<AppWindow>& window) { return window.isNull(); });
    auto* window = new AppWindow(spec, procedure, *modality_, dynamic_cast<AppWindow*>(spec.owner));
    windows_.emplace_back(window);
    procedure.OnCreate(*window);
    if (window->LiveProcedure() == nullptr) return nullptr;  // destroyed while being created
    window->ShowAsSpecified();
    return window;
}

int QtBackend::RunEventLoop() {
    // A Quit before the loop (from the start-up's dialogs) still counts.
    if (quitting_) return exitCode_;
    return QApplication::exec();
}

void QtBackend::Quit(int exitCode) {
    quitting_ = true;
    exitCode_ = exitCode;
    QCoreApplication::exit(exitCode);
}

int QtBackend::RunModalDialog(const DialogTemplate& dialogTemplate, DialogProcedure& procedure,
                              Window* owner) {
    AssertNotPainting();
    AppWindow* window = OwnerOf(owner);
    const QPointer<TemplateDialog> dialog =
        new TemplateDialog(dialogTemplate, procedure, DialogKind::Modal, *modality_, window);
    const int result =
        dialog->Initialise() ? modality_->Run(*dialog, window).value_or(kCancelId) : dialog->Result();
    delete dialog.data();
    return result;
}

DialogHandle* QtBackend::CreateModelessDialog(const DialogTemplate& dialogTemplate,
                                              DialogProcedure& procedure, Window* owner, Placement placement,
                                              Point position) {
    AppWindow* window = OwnerOf(owner);
    const bool inside = placement == Placement::ChildTopLeft && window != nullptr;
    QWidget* parent = inside ? &window->ClientFrame() : window;
    auto* dialog = new TemplateDialog(
        dialogTemplate, procedure, inside ? DialogKind::ChildRow : DialogKind::Floating, *modality_, parent);
    if (inside) {
        OwnerModality::KeepInput(*dialog);
        dialog->move(0, 0);
    } else {
        dialog->setAttribute(Qt::WA_ShowWithoutActivating);
        const QPoint origin = window != nullptr ? window->ClientOriginOnScreen() : QPoint(0, 0);
        dialog->move(origin + ToPixels(position, dialog->DialogBaseUnits()));
    }
    if (!dialog->Initialise()) return nullptr;
    dialog->show();
    dialog->raise();
    return dialog;
}

// A box raised while a dialog runs answers that dialog: it belongs to it, so
// that the keyboard goes back to the dialog once the box is closed.
Answer QtBackend::MessageBox(Window* owner, std::string_view text, std::string_view caption, Icon icon,
                             Buttons buttons) {
    AssertNotPainting();
    QWidget* dialog = modality_->TopDialog();
    QWidget* boxOwner = dialog != nullptr ? dialog : OwnerOf(owner);
    return RunMessageBox(*modality_, boxOwner, text, caption, icon, buttons);
}

std::optional<ChosenFile> QtBackend::ChooseFile(const FileRequest& request) {
    AssertNotPainting();
    return RunFileChooser(*modality_, OwnerOf(request.owner), request);
}

bool QtBackend::SetClipboardText(std::string_view text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) return false;
    clipboard->setText(ToQString(text));
    return true;
}

std::optional<std::string> QtBackend::ClipboardText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard != nullptr ? clipboard->mimeData() : nullptr;
    if (data == nullptr || !data->hasText()) return std::nullopt;
    return ToUtf8(data->text());
}

std::optional<int> QtBackend::DefaultPrinterLineAdvance(const PrintFont& font) {
    return qt::DefaultPrinterLineAdvance(font);
}

PrintResult QtBackend::PrintPage(const PrintJob& job) { return PrintOnDefaultPrinter(job); }

void QtBackend::ShowHelp(std::string_view name, std::string_view text) {
    if (!help_) help_ = new HelpViewer();
    help_->ShowText(name, text);
}

void QtBackend::SetWaitCursor(bool on) {
    if (on) {
        ++waitCursors_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (waitCursors_ > 0) {
        --waitCursors_;
        QApplication::restoreOverrideCursor();
    }
}

bool QtBackend::PollEscape() { return qt::PollEscape(); }

Size QtBackend::ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    return {screen->size().width(), screen->size().height()};
}

void QtBackend::SetApplicationIcon(const Picture& picture) {
    QApplication::setWindowIcon(PictureIcon(picture));
}

AppWindow* QtBackend::OwnerOf(Window* owner) const {
    if (owner != nullptr) return dynamic_cast<AppWindow*>(owner);
    for (const QPointer<AppWindow>& window : windows_) {
        if (window && window->LiveProcedure() != nullptr) return window.data();
    }
    return nullptr;
}

std::unique_ptr<QtBackend> MakeQtBackend(int& argc, char** argv, const QtOptions& options) {
    return std::make_unique<QtBackend>(argc, argv, options);
}

}  // namespace ui::qt
