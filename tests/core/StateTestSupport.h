#pragma once

// The editor state with every owner behind it, for the tests that drive it
// as the window does.

#include "state/editing/SetEditor.h"
#include "state/files/CloseGuard.h"
#include "state/files/ConflictRowsModel.h"
#include "state/files/DiskWatcher.h"
#include "state/files/LoadController.h"
#include "state/files/ReloadController.h"
#include "state/files/SaveController.h"
#include "state/list/GroupListController.h"
#include "state/list/GroupListModel.h"
#include "state/list/ListKeyboard.h"
#include "state/list/ReviewFilter.h"
#include "state/list/ScrollPosition.h"
#include "state/list/SearchState.h"
#include "state/list/ToDoNavigator.h"
#include "state/MyHomePageState.h"
#include "state/replace/ReplaceController.h"
#include "state/replace/ReplacePreview.h"
#include "state/set/DocumentRevision.h"
#include "state/set/SetOnDisk.h"
#include "state/set/TranslationProgress.h"
#include "state/set/TranslationSet.h"
#include "state/sheets/AddSheetController.h"
#include "state/sheets/EditSheetController.h"
#include "state/sheets/RenameSheetController.h"
#include "state/sheets/ReviewRowsModel.h"
#include "state/sheets/SheetFields.h"
#include "state/sheets/SheetRouter.h"
#include "state/sheets/SourceSaveReview.h"
#include "state/sheets/ValueRowsModel.h"
#include "state/text/TextController.h"
#include "state/view/ColorScheme.h"
#include "state/view/GridColumns.h"
#include "state/view/ShownLanguages.h"

#include <QColor>
#include <QSignalSpy>
#include <QTest>

namespace tessaly::test {

// A colour as one number, for comparisons that print it.
inline QRgb argb(const QColor &colour) { return colour.rgba(); }

// Opens documents made in code as if read from the given paths (one
// document per path), without reading anything.
inline void openDocuments(MyHomePageState &state, const QStringList &paths, std::vector<Document> documents)
{
    state.set()->open(fileSetOf(paths), std::move(documents));
}

// Opens the files through the load path, as if picked in the dialog, and
// waits until the set is open with what its files hold on disk stamped.
inline bool openFromDisk(MyHomePageState &state, const QStringList &paths)
{
    QSignalSpy loaded(state.loader(), &LoadController::loadFinished);
    state.loader()->openFiles(paths);
    return (!loaded.isEmpty() || loaded.wait(10000)) && state.set()->isOpen()
        && QTest::qWaitFor([&] { return state.set()->disk()->stampsTaken(); }, 10000);
}

}  // namespace tessaly::test
