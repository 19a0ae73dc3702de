/*
 * Gathers the sheet requests of the edit, add, rename, replace, source-save review, reload and
 * save owners into one sheetRequested signal, and remembers which sheet was asked for last so the
 * window opens that one.
 */
#include "state/sheets/SheetRouter.h"

#include "state/files/ReloadController.h"
#include "state/files/SaveController.h"
#include "state/replace/ReplaceController.h"
#include "state/sheets/AddSheetController.h"
#include "state/sheets/EditSheetController.h"
#include "state/sheets/RenameSheetController.h"
#include "state/sheets/SourceSaveReview.h"

namespace tessaly {

SheetRouter::SheetRouter(const EditSheetController *edit, const AddSheetController *add,
    const RenameSheetController *rename, const ReplaceController *replacer, const SourceSaveReview *sourceSave,
    const ReloadController *reloader, const SaveController *saver, QObject *parent)
    : QObject(parent)
{
    // Each owner's signal becomes its own sheet; the reload owner's conflicts and the save owner's
    // overwrite question map to the conflict sheet and overwrite prompt.
    connect(edit, &EditSheetController::sheetRequested, this, [this] { request(EditSheet); });
    connect(add, &AddSheetController::sheetRequested, this, [this] { request(AddSheet); });
    connect(rename, &RenameSheetController::sheetRequested, this, [this] { request(RenameSheet); });
    connect(replacer, &ReplaceController::sheetRequested, this, [this] { request(ReplaceSheet); });
    connect(sourceSave, &SourceSaveReview::sheetRequested, this, [this] { request(SaveReviewSheet); });
    connect(reloader, &ReloadController::conflictsRequested, this, [this] { request(ConflictSheet); });
    connect(saver, &SaveController::overwriteRequested, this, [this] { request(OverwritePrompt); });
}

void SheetRouter::request(Sheet sheet)
{
    // Stored before the signal, so a slot that reads requested() sees this sheet.
    m_requested = sheet;
    emit sheetRequested(sheet);
}

}  // namespace tessaly
