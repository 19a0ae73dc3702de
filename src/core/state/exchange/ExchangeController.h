#pragma once

#include "check/plural/PluralChecks.h"
#include "exchange/ExchangeImport.h"

#include <QObject>
#include <QString>

namespace tessaly {

class TranslationSet;

// The exchange with translators from a language's column: "Export for
// translation…" writes the language's texts (all, or only those it lacks)
// as XLIFF 2.0 or CSV where the user saves them, and "Import
// translation…" merges a file that came back into the language's file as
// one step on the history, one undo taking it all back. What either did,
// or why it did nothing, goes to the message bar: an import's texts set,
// those left out and why; a refused import merges nothing.
class ExchangeController : public QObject {
    Q_OBJECT

public:
    enum Format { Xliff, Csv };
    Q_ENUM(Format)

    // What an export or import did, or why not.
    struct Outcome {
        bool done = false;
        QString message;
    };

    explicit ExchangeController(TranslationSet *set, QObject *parent = nullptr);

    // Asks where to save (see ExchangeFilePicker), then exports there, the
    // file written off the window's thread from a snapshot.
    Q_INVOKABLE void exportFile(int file, tessaly::ExchangeController::Format format, bool missingOnly);
    // Asks for the returned file, then imports it into the file: read and
    // planned off the window's thread, planned again where texts were
    // edited meanwhile, and applied as one step.
    Q_INVOKABLE void importFile(int file);

    // Writes the file's texts for translators to `path`, replacing what is
    // there only once the whole file is written. Refused for the source, and
    // where the source's or the file's language is not known.
    Outcome exportTo(int file, Format format, bool missingOnly, const QString &path);
    // Merges the returned file at `path` into the file, as planImport plans
    // it; refused, merging nothing, where planImport refuses or the
    // returned file is for another language than the file's.
    Outcome importFrom(int file, const QString &path, const ImportOptions &options = {});

signals:
    void messageShown(const QString &text);

private:
    // What an export writes, checked on the window's thread and run on any.
    struct ExportRequest {
        std::size_t file;
        Format format;
        bool missingOnly;
        QString path;
        QString refusal;  // not empty: nothing is to be written
        FileLanguage source;
        FileLanguage target;
        QString targetName;
    };
    ExportRequest exportRequest(int file, Format format, bool missingOnly, const QString &path) const;
    static Outcome runExport(const std::vector<Document> &documents, const ExportRequest &request);

    // A returned file read and planned, on any thread; applied on the window's.
    struct ReadImport {
        QString returnedName;
        ImportPlan plan;
        QString refusal;  // not empty: nothing is to be merged
    };
    static ReadImport readImport(const QString &path, const std::vector<Document> &documents, const QStringList &paths,
        const ImportOptions &options);
    Outcome finishImport(int file, const ReadImport &read);

    // A short report of the plan: what was set, and each unit left out or merged with a note, the first few.
    QString reportOf(const ImportPlan &plan, const QString &returnedName) const;
    void show(const Outcome &outcome) { emit messageShown(outcome.message); }

    TranslationSet *m_set;
};

}  // namespace tessaly
