#include "platform/qt/file_chooser_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <string>
#include <vector>

#include "platform/qt/message_box_dialog.h"
#include "platform/qt/owner_modality.h"
#include "platform/qt/qt_text.h"

namespace ui::qt {

namespace {

bool HasWildcard(const QString& text) { return text.contains(u'*') || text.contains(u'?'); }

// The file as it is spelt on disk when only the case of its name differs.
QString ExistingSpelling(const QString& path) {
    const QFileInfo info(path);
    if (info.exists()) return path;
    const QDir folder = info.dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0) return folder.filePath(name);
    }
    return path;
}

// Qt reads the patterns from the parentheses of "Gleichung (*.EQU)"; a text
// without them gets the request's pattern.
QString NameFilterOf(const ui::FileRequest& request) {
    const QString text = ToQString(request.filterText);
    const QString pattern = ToQString(request.pattern);
    if (text.contains(u'(') || pattern.isEmpty()) return text.isEmpty() ? QStringLiteral("*") : text;
    if (text.isEmpty()) return pattern;
    return text + QStringLiteral(" (") + pattern + u')';
}

// "*.PNG" gives "PNG", the name's ending when its type is chosen.
QString ExtensionOf(const std::string& pattern) {
    const QString text = ToQString(pattern);
    const qsizetype dot = text.lastIndexOf(u'.');
    return dot < 0 ? QString() : text.mid(dot + 1);
}

class FileChooserDialog final : public QFileDialog {
public:
    FileChooserDialog(const ui::FileRequest& request, OwnerModality& modality, QWidget* parent)
        : QFileDialog(parent, ToQString(request.title), QDir::currentPath()),
          modality_(modality),
          nameFilter_(NameFilterOf(request)),
          request_(request),
          confirmOverwrite_(request.mode == ui::FileMode::Save && request.confirmOverwrite) {
        setObjectName(QStringLiteral("FileChooser"));
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);  // asked here, in German
        setFilter(filter() & ~QDir::CaseSensitive);
        setNameFilters(NameFilters());
        setDefaultSuffix(ToQString(request.defaultExtension));
        connect(this, &QFileDialog::filterSelected, this, [this] { FollowChosenFilter(); });
        const bool open = request.mode == ui::FileMode::Open;
        setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        setFileMode(open && request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
        setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
        setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
        setLabelText(QFileDialog::Accept, open ? QStringLiteral("Öffnen") : QStringLiteral("Speichern"));
        setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
        if (!request.pattern.empty()) selectFile(ToQString(request.pattern));
        if (QLineEdit* field = NameField()) field->installEventFilter(this);
    }

protected:
    // Enter in the name field accepts once; Qt would accept a second time
    // through the default button, asking again after "Nein".
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == NameField() && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                accept();
                return true;
            }
        }
        return QFileDialog::eventFilter(watched, event);
    }

    void accept() override {
        const QString typed = TypedName();
        if (HasWildcard(typed)) {
            FilterBy(typed);
            return;
        }
        const QStringList files = selectedFiles();
        if (files.isEmpty()) return;
        // The program's files keep the case of their old system (h2o.equ for H2O.EQU).
        const QString file = ExistingSpelling(files.first());
        if (file != files.first()) SetTypedName(QFileInfo(file).fileName());
        if (confirmOverwrite_ && !MayReplace(file)) return;
        QFileDialog::accept();
    }

public:
    // A typed pattern listed after the request's filters counts as the first.
    std::size_t ChosenFilter() const {
        const qsizetype index = NameFilters().indexOf(selectedNameFilter());
        return index < 0 ? 0 : static_cast<std::size_t>(index);
    }

    // A name ending in one of the offered types chooses that type, as a
    // script's path does ("bild.png" a PNG); any other keeps the list's choice.
    std::size_t FilterOfName(const QString& path) const {
        std::vector<std::string> patterns{request_.pattern};
        for (const ui::FileFilter& more : request_.moreFilters) patterns.push_back(more.pattern);
        for (std::size_t i = 0; i < patterns.size() && patterns.size() > 1; ++i) {
            const QString pattern = ToQString(patterns[i]);
            if (pattern.startsWith(QStringLiteral("*.")) &&
                path.endsWith(pattern.mid(1), Qt::CaseInsensitive))
                return i;
        }
        return ChosenFilter();
    }

private:
    QStringList NameFilters() const {
        QStringList filters{nameFilter_};
        for (const ui::FileFilter& more : request_.moreFilters) filters << ToQString(more.text);
        return filters;
    }

    // A typed name without an ending gets the chosen type's.
    void FollowChosenFilter() {
        const std::size_t chosen = ChosenFilter();
        setDefaultSuffix(chosen == 0 ? ToQString(request_.defaultExtension)
                                     : ExtensionOf(request_.moreFilters[chosen - 1].pattern));
    }

    QLineEdit* NameField() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    QString TypedName() const {
        const QLineEdit* field = NameField();
        return field != nullptr ? field->text().trimmed() : QString();
    }

    void SetTypedName(const QString& name) {
        if (QLineEdit* field = NameField()) field->setText(name);
    }

    void FilterBy(const QString& pattern) {
        QStringList filters = NameFilters();
        if (!nameFilter_.contains(pattern, Qt::CaseInsensitive)) filters << pattern;
        setNameFilters(filters);
        selectNameFilter(filters.back());
    }

    bool MayReplace(const QString& path) {
        const QFileInfo info(path);
        if (!info.exists() || info.isDir()) return true;
        const QString question = QDir::toNativeSeparators(info.absoluteFilePath()) +
                                 QStringLiteral(" existiert bereits.\nSoll die Datei ersetzt werden?");
        return RunMessageBox(modality_, this, ToUtf8(question), ToUtf8(windowTitle()), ui::Icon::Warning,
                             ui::Buttons::YesNo) == ui::Answer::Yes;
    }

    OwnerModality& modality_;
    QString nameFilter_;
    ui::FileRequest request_;
    bool confirmOverwrite_;
};

}  // namespace

std::optional<ui::ChosenFile> RunFileChooser(OwnerModality& modality, QWidget* owner,
                                             const ui::FileRequest& request) {
    FileChooserDialog dialog(request, modality, owner);
    if (modality.Run(dialog, owner) != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return ui::ChosenFile{ToUtf8(files.first()), dialog.FilterOfName(files.first())};
}

}  // namespace ui::qt
