/*
 * Holds the find and replace query and turns it into a ReplacePlan, which ReplacePreview shows.
 * Each edit restarts a short single-shot timer while the sheet is open. Small sets are planned at
 * once on the GUI thread, larger ones on a snapshot through runOnSnapshot, and a request counter
 * lets only the newest worker's plan be shown. m_previewStale marks a preview that no longer
 * matches the query, and replace() hands SetEditor only a plan that is up to date.
 */
#include "state/replace/ReplaceController.h"

#include "state/editing/SetEditor.h"
#include "state/replace/ReplacePreview.h"
#include "state/set/SnapshotWork.h"
#include "state/set/TranslationSet.h"
#include "state/view/ShownLanguages.h"

#include <QFutureWatcher>

#include <algorithm>

namespace tessaly {

namespace {

// Long enough for a word typed at speed, short enough to feel live.
constexpr int previewDelayMs = 150;

}  // namespace

ReplaceController::ReplaceController(
    const TranslationSet *set, const ShownLanguages *languages, SetEditor *editor, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_editor(editor)
    , m_preview(new ReplacePreview(this))
{
    // The shown files are copied only when ShownLanguages tells of a change; until then
    // m_shownFiles is empty, so choices() and start() see no file.
    connect(languages, &ShownLanguages::shownChanged, this, [this, languages] { m_shownFiles = languages->shownFiles(); });
    m_previewDelay.setSingleShot(true);
    m_previewDelay.setInterval(previewDelayMs);
    connect(&m_previewDelay, &QTimer::timeout, this, &ReplaceController::updatePreview);
    // The changes planned for documents that are gone or changed since would mislead.
    connect(set, &TranslationSet::documentsReplaced, this, [this] {
        // The files' names and languages may differ now, and choices() reads both.
        emit choicesChanged();
        queryEdited();
    });
}

void ReplaceController::setNeedle(const QString &needle)
{
    // An unchanged value returns early, so writing back the same text neither makes the preview
    // stale nor restarts the delay.
    if (needle == m_query.needle)
        return;
    m_query.needle = needle;
    queryEdited();
}

void ReplaceController::setReplacement(const QString &replacement)
{
    if (replacement == m_query.replacement)
        return;
    m_query.replacement = replacement;
    queryEdited();
}

void ReplaceController::setCaseSensitive(bool caseSensitive)
{
    if (caseSensitive == m_query.match.caseSensitive)
        return;
    m_query.match.caseSensitive = caseSensitive;
    queryEdited();
}

void ReplaceController::setWholeWords(bool wholeWords)
{
    if (wholeWords == m_query.match.wholeWords)
        return;
    m_query.match.wholeWords = wholeWords;
    queryEdited();
}

void ReplaceController::setInKeys(bool inKeys)
{
    if (inKeys == this->inKeys())
        return;
    m_query.target = inKeys ? ReplaceIn::Keys : ReplaceIn::Texts;
    queryEdited();
}

QVariantList ReplaceController::choices() const
{
    const QStringList names = m_set->fileNameList();
    QVariantList choices;
    // One entry per shown file, in ShownLanguages' order; a file without a known language, or
    // beyond the set's languages, is named by its file name.
    for (const int file : m_shownFiles) {
        const bool chosen = std::find(m_query.files.begin(), m_query.files.end(), std::size_t(file)) != m_query.files.end();
        const std::optional<LanguageTag> &language =
            std::size_t(file) < m_set->languages().size() ? m_set->languages()[std::size_t(file)] : std::nullopt;
        choices.append(QVariantMap{{"file", file}, {"fileName", names.value(file)},
            {"name", language ? language->displayName() : names.value(file)}, {"chosen", chosen}});
    }
    return choices;
}

void ReplaceController::chooseAll(bool chosen)
{
    // Clearing first means chooseAll(false) leaves nothing chosen, not even files that are not
    // shown; the sort keeps the list ascending, as setFileChosen's upper_bound needs.
    m_query.files.clear();
    for (const int file : m_shownFiles) {
        if (chosen)
            m_query.files.push_back(std::size_t(file));
    }
    std::sort(m_query.files.begin(), m_query.files.end());
    emit choicesChanged();
    queryEdited();
}

void ReplaceController::setFileChosen(int file, bool chosen)
{
    std::vector<std::size_t> &files = m_query.files;
    const auto at = std::find(files.begin(), files.end(), std::size_t(file));
    // Returns when the file is already in the wanted state, or when the file is negative.
    if (chosen == (at != files.end()) || file < 0)
        return;
    if (chosen) {
        // upper_bound keeps the list sorted: with {1, 4}, choosing 3 inserts before 4, giving {1,
        // 3, 4}.
        files.insert(std::upper_bound(files.begin(), files.end(), std::size_t(file)), std::size_t(file));
    } else {
        files.erase(at);
    }
    queryEdited();
}

QString ReplaceController::summary() const
{
    if (m_query.needle.isEmpty())
        return {};
    // While a worker plans, this overrides the summary of the plan still shown.
    if (m_planning)
        return tr("Finding the changes…");
    const ReplacePlan &plan = m_preview->plan();
    return plan.empty() ? tr("No match") : plan.summary();
}

QString ReplaceController::refusal() const { return m_preview->plan().refusals.join(QLatin1Char('\n')); }

bool ReplaceController::canReplace() const
{
    // A stale preview cannot be replaced even with changes in its plan, since replace() would only
    // plan it again.
    return !m_previewStale && !m_preview->plan().empty() && m_preview->plan().refusals.isEmpty();
}

void ReplaceController::start(const QString &needle)
{
    m_active = true;
    // Chooses every shown file above 0; only when none is shown and the set has a document is file
    // 0 chosen.
    m_query.files.clear();
    for (const int file : m_shownFiles) {
        if (file > 0)
            m_query.files.push_back(std::size_t(file));
    }
    if (m_query.files.empty() && m_set->documents() && !m_set->documents()->empty())
        m_query.files.push_back(0);
    m_query.needle = needle;
    m_query.replacement.clear();
    emit choicesChanged();
    emit queryChanged();
    // Asked at once rather than after the delay, so the sheet opens on a preview of the given
    // needle; m_active is already set, so later edits start the timer.
    updatePreview();
    emit sheetRequested();
}

void ReplaceController::finish()
{
    m_active = false;
    // A worker still running finishes unseen, because its request number is no longer the last.
    m_previewDelay.stop();
    dropPlanning();
}

void ReplaceController::queryEdited()
{
    // Bumps the request number so that a running worker is not shown, and makes canReplace() false
    // until a plan comes. While the sheet is open it restarts the delay, so each edit within 150
    // ms pushes the plan back.
    emit queryChanged();
    dropPlanning();
    m_previewStale = true;
    emit previewChanged();
    if (m_active)
        m_previewDelay.start();
}

void ReplaceController::updatePreview()
{
    m_previewDelay.stop();
    // Taken before the way of planning is chosen, so an older worker finishing later sees a
    // different number.
    const quint64 request = ++m_requests;
    const std::vector<Document> *documents = m_set->documents();
    const SetIndex &index = m_set->index();
    // Strings of every group times the files chosen, counting at least one file: 600 strings over
    // 57 files make 34,200, above the default of 10,000, so a worker plans them.
    std::size_t texts = 0;
    for (std::size_t group = 0; documents && group < index.groupCount(); ++group)
        texts += index.stringCount(group) * std::max<std::size_t>(m_query.files.size(), 1);
    // Without documents, a plan holding only the query is shown at once.
    if (!documents || texts <= m_synchronousTexts) {
        showPlan(documents ? planReplace(*documents, index, m_query) : ReplacePlan{m_query});
        return;
    }
    m_planning = true;
    emit previewChanged();
    // Parented to this, and deleted later by its own finished handler.
    auto *watcher = new QFutureWatcher<ReplacePlan>(this);
    connect(watcher, &QFutureWatcher<ReplacePlan>::finished, this, [this, watcher, request] {
        watcher->deleteLater();
        // A later query, or a plan shown by settle(), has the last word.
        if (request == m_requests && m_planning)
            showPlan(watcher->future().takeResult());
    });
    // The query is copied into the task so that later edits do not reach the worker; m_future is
    // kept for settle().
    m_future = runOnSnapshot(*m_set, [query = m_query](const std::vector<Document> &documents, const SetIndex &index) {
        return planReplace(documents, index, query);
    });
    watcher->setFuture(m_future);
}

void ReplaceController::settle()
{
    // Runs a pending delay now, which may plan at once and leave nothing to wait for.
    if (m_previewDelay.isActive())
        updatePreview();
    if (!m_planning || !m_future.isValid())
        return;
    // Blocks the GUI thread until the worker finishes; showPlan() clears m_planning, so the
    // watcher's handler then shows nothing a second time.
    m_future.waitForFinished();
    showPlan(m_future.takeResult());
}

void ReplaceController::dropPlanning()
{
    ++m_requests;
    m_planning = false;
}

void ReplaceController::showPlan(ReplacePlan plan)
{
    m_planning = false;
    // The file names go along each time, so the preview resets its rows when the set's files
    // changed, and otherwise updates only the rows that differ.
    m_preview->setPlan(std::move(plan), m_set->fileNameList());
    m_previewStale = false;
    emit previewChanged();
}

bool ReplaceController::replace()
{
    // Only what the preview showed is done: a query changed since shows its preview first.
    if (m_previewStale) {
        updatePreview();
        return false;
    }
    const EditResult result = m_editor->replaceTexts(m_preview->plan());
    if (!result.message.isEmpty())
        emit messageShown(result.message);
    // The edit changed the documents the plan was made from, so the plan is made again.
    if (result.done)
        updatePreview();
    return result.done;
}

}  // namespace tessaly
