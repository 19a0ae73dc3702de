#include "state/sheets/SheetRouter.h"

#include "state/replace/ReplaceController.h"
#include "state/files/ReloadController.h"
#include "state/files/SaveController.h"
#include "state/sheets/SheetController.h"
#include "state/sheets/SourceSaveReview.h"

namespace tessaly {

SheetRouter::SheetRouter(const SheetController *sheets, const ReplaceController *replacer,
    const SourceSaveReview *sourceSave, const ReloadController *reloader, const SaveController *saver, QObject *parent)
    : QObject(parent)
{
    connect(sheets, &SheetController::sheetRequested, this, [this](SheetController::SheetKind kind) {
        switch (kind) {
        case SheetController::EditString:
            emit sheetRequested(EditSheet);
            break;
        case SheetController::AddGroup:
        case SheetController::AddString:
        case SheetController::RenameGroup:
            emit sheetRequested(AddSheet);
            break;
        case SheetController::Download:
            emit sheetRequested(DownloadSheet);
            break;
        }
    });
    connect(replacer, &ReplaceController::sheetRequested, this, [this] { emit sheetRequested(ReplaceSheet); });
    connect(sourceSave, &SourceSaveReview::sheetRequested, this, [this] { emit sheetRequested(SaveReviewSheet); });
    connect(reloader, &ReloadController::conflictsRequested, this, [this] { emit sheetRequested(ConflictSheet); });
    connect(saver, &SaveController::overwriteRequested, this, [this] { emit sheetRequested(OverwritePrompt); });
}

}  // namespace tessaly
