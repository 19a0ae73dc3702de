#pragma once

// The editor state with every owner behind it, for the tests that drive it
// as the window does.

#include "state/MyHomePageState.h"
#include "state/list/GroupListController.h"
#include "state/list/GroupListModel.h"
#include "state/list/ListKeyboard.h"
#include "state/list/ReviewFilter.h"
#include "state/list/ScrollPosition.h"
#include "state/list/SearchState.h"
#include "state/list/ToDoNavigator.h"
#include "state/replace/ReplaceController.h"
#include "state/replace/ReplacePreview.h"
#include "state/session/CloseGuard.h"
#include "state/session/DocumentRevision.h"
#include "state/session/LoadController.h"
#include "state/session/SaveController.h"
#include "state/session/SetEditor.h"
#include "state/session/TranslationProgress.h"
#include "state/session/TranslationSet.h"
#include "state/sheets/SheetController.h"
#include "state/sheets/TextController.h"
#include "state/sheets/ValueRowsModel.h"
#include "state/view/ColorScheme.h"
#include "state/view/GridColumns.h"
#include "state/view/ShownLanguages.h"

namespace tessaly::test {

// Opens documents made in code as if read from the given paths (one
// document per path), without reading anything.
inline void openDocuments(MyHomePageState &state, const QStringList &paths, std::vector<Document> documents)
{
    state.set()->open(fileSetOf(paths), std::move(documents));
}

}  // namespace tessaly::test
