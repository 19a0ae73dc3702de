#pragma once

#include "translate/ReplacePlan.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>

namespace tessaly {

class ReplacePreview;
class SetEditor;
class ShownLanguages;
class TranslationSet;

Q_MOC_INCLUDE("state/replace/ReplacePreview.h")

// The find and replace sheet: what to find, what to put in its place, in
// the texts of the chosen languages or in the keys, with or without case
// and whole words. The preview lists every change before anything
// changes; "Replace" makes them one step on the history.
class ReplaceController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString needle READ needle WRITE setNeedle NOTIFY queryChanged)
    Q_PROPERTY(QString replacement READ replacement WRITE setReplacement NOTIFY queryChanged)
    Q_PROPERTY(bool caseSensitive READ caseSensitive WRITE setCaseSensitive NOTIFY queryChanged)
    Q_PROPERTY(bool wholeWords READ wholeWords WRITE setWholeWords NOTIFY queryChanged)
    Q_PROPERTY(bool inKeys READ inKeys WRITE setInKeys NOTIFY queryChanged)
    // The languages shown, each a map of "file", "fileName", "name" (the language's, or the file's) and "chosen".
    // Told when the languages or the choice of all or none change, not at
    // each key of the query nor at a tick, which its box shows already.
    Q_PROPERTY(QVariantList choices READ choices NOTIFY choicesChanged)
    Q_PROPERTY(tessaly::ReplacePreview *preview READ preview CONSTANT)
    // "12 texts in 3 files", "No match"; empty while nothing is to find.
    Q_PROPERTY(QString summary READ summary NOTIFY previewChanged)
    // Why the changes cannot be made, such as keys that would clash; empty when they can.
    Q_PROPERTY(QString refusal READ refusal NOTIFY previewChanged)
    Q_PROPERTY(bool canReplace READ canReplace NOTIFY previewChanged)

public:
    // Up to this many texts (strings times the files chosen), the changes
    // are planned at once on the GUI thread; beyond, on a worker from a
    // snapshot, the last query winning: 57 languages of 600 strings,
    // 34,000 texts, take 18-20 ms to plan.
    static constexpr std::size_t defaultSynchronousTexts = 10'000;

    ReplaceController(const TranslationSet *set, const ShownLanguages *languages, SetEditor *editor,
        QObject *parent = nullptr);

    QString needle() const { return m_query.needle; }
    void setNeedle(const QString &needle);
    QString replacement() const { return m_query.replacement; }
    void setReplacement(const QString &replacement);
    bool caseSensitive() const { return m_query.match.caseSensitive; }
    void setCaseSensitive(bool caseSensitive);
    bool wholeWords() const { return m_query.match.wholeWords; }
    void setWholeWords(bool wholeWords);
    bool inKeys() const { return m_query.target == ReplaceIn::Keys; }
    void setInKeys(bool inKeys);
    QVariantList choices() const;
    Q_INVOKABLE void setFileChosen(int file, bool chosen);
    // Every language shown, or none.
    Q_INVOKABLE void chooseAll(bool chosen);

    ReplacePreview *preview() const { return m_preview; }
    QString summary() const;
    QString refusal() const;
    bool canReplace() const;
    // The changes are being worked out behind the window; the preview shows the last ones meanwhile.
    bool planning() const { return m_planning; }
    // Whether the worker's plan is there to be shown.
    bool planReady() const { return !m_planning || m_future.isFinished(); }
    // Shows now the changes a worker is planning, waiting for it if need be.
    void settle();
    void setSynchronousTexts(std::size_t texts) { m_synchronousTexts = texts; }


    // Ctrl+H: the sheet opens on the given text (the search's), over the
    // translations shown, or the source when it is the only file shown.
    Q_INVOKABLE void start(const QString &needle);
    // The sheet closed: the preview no longer follows the set's changes
    // until the next start(), so that a load or an edit does not plan a
    // replace nobody is looking at.
    Q_INVOKABLE void finish();
    // The preview follows the query a moment after the last key; this brings it up to date now.
    void updatePreview();
    // Makes the previewed changes, as one step; whether it did. A message
    // says what was done or why not. A query changed since the preview
    // only brings the preview up to date.
    Q_INVOKABLE bool replace();

signals:
    void queryChanged();
    void choicesChanged();
    void previewChanged();
    void sheetRequested();
    void messageShown(const QString &message);

private:
    void queryEdited();
    // A plan under way will not be shown: the query it was asked for has gone.
    void dropPlanning();
    void showPlan(ReplacePlan plan);

    const TranslationSet *m_set;
    SetEditor *m_editor;
    ReplacePreview *m_preview;
    ReplaceQuery m_query;
    QList<int> m_shownFiles;
    QTimer m_previewDelay;
    bool m_previewStale = false;
    bool m_active = false;
    std::size_t m_synchronousTexts = defaultSynchronousTexts;
    // Each plan asked for, and each change of the query, takes the next
    // number: a worker's plan is shown only if nothing came after it.
    quint64 m_requests = 0;
    bool m_planning = false;
    QFuture<ReplacePlan> m_future;
};

}  // namespace tessaly
