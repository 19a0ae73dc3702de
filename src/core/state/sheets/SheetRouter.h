#pragma once

#include <QObject>

namespace tessaly {

class AddSheetController;
class EditSheetController;
class ReloadController;
class RenameSheetController;
class ReplaceController;
class SaveController;
class SourceSaveReview;

// Which sheet opens over the screen, whichever owner asked for it: the
// window follows this one owner to open it.
class SheetRouter : public QObject {
    Q_OBJECT
    // The sheet asked for last: the add sheet's frame also renames a group.
    Q_PROPERTY(tessaly::SheetRouter::Sheet requested READ requested NOTIFY sheetRequested)

public:
    enum Sheet {
        EditSheet,
        AddSheet,  // a group or a string added
        RenameSheet,  // a group renamed, in the add sheet's frame
        DownloadSheet,
        ReplaceSheet,
        SaveReviewSheet,
        ConflictSheet,
        OverwritePrompt,
        LanguagesPopup,
    };
    Q_ENUM(Sheet)

    SheetRouter(const EditSheetController *edit, const AddSheetController *add, const RenameSheetController *rename,
        const ReplaceController *replacer, const SourceSaveReview *sourceSave, const ReloadController *reloader,
        const SaveController *saver, QObject *parent = nullptr);

    Sheet requested() const { return m_requested; }

    // The file strip's languages button.
    Q_INVOKABLE void showLanguages() { request(LanguagesPopup); }
    // The bottom bar's download link: the sheet holds nothing to prepare.
    Q_INVOKABLE void showDownload() { request(DownloadSheet); }

signals:
    void sheetRequested(tessaly::SheetRouter::Sheet sheet);

private:
    void request(Sheet sheet);

    Sheet m_requested = DownloadSheet;
};

}  // namespace tessaly
