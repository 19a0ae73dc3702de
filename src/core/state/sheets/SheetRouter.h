#pragma once

#include <QObject>

namespace tessaly {

class ReloadController;
class ReplaceController;
class SaveController;
class SheetController;
class SourceSaveReview;

// Which sheet opens over the screen, whichever owner asked for it: the
// window follows this one owner to open it.
class SheetRouter : public QObject {
    Q_OBJECT

public:
    enum Sheet {
        EditSheet,
        AddSheet,  // a group or a string added, or a group renamed
        DownloadSheet,
        ReplaceSheet,
        SaveReviewSheet,
        ConflictSheet,
        OverwritePrompt,
        LanguagesPopup,
    };
    Q_ENUM(Sheet)

    SheetRouter(const SheetController *sheets, const ReplaceController *replacer, const SourceSaveReview *sourceSave,
        const ReloadController *reloader, const SaveController *saver, QObject *parent = nullptr);

    // The file strip's languages button.
    Q_INVOKABLE void showLanguages() { emit sheetRequested(LanguagesPopup); }

signals:
    void sheetRequested(tessaly::SheetRouter::Sheet sheet);
};

}  // namespace tessaly
