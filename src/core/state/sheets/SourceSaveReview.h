#pragma once

#include "document/JsonObject.h"
#include "fileset/PickedFile.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace tessaly {

class ReviewRowsModel;
class SaveController;
class TranslationSet;

Q_MOC_INCLUDE("state/sheets/ReviewRowsModel.h")

// "save into the sources" and its review: what the save would change in
// each file, listed on a sheet (computed on a worker thread from a snapshot
// of the documents), before anything is written. Confirmed, exactly what
// was reviewed is written; dismissed, nothing is.
class SourceSaveReview : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaly::ReviewRowsModel *rows READ rows CONSTANT)
    // "3 changes in 2 files", for the sheet's head.
    Q_PROPERTY(QString summary READ summary NOTIFY reviewChanged)

public:
    SourceSaveReview(TranslationSet *set, SaveController *saver, QObject *parent = nullptr);
    ~SourceSaveReview() override;

    ReviewRowsModel *rows() const { return m_rows; }
    QString summary() const;
    bool preparing() const { return m_preparing; }

    // Ctrl+Shift+S and the toolbar's entry: the review, then the sheet
    // (sheetRequested), unless there is nothing to write or a source changed
    // on disk, which is to be reloaded first.
    Q_INVOKABLE void request();
    // The sheet's confirm button and Ctrl+Enter: writes what was reviewed.
    Q_INVOKABLE void confirm();
    // The sheet went without confirming: nothing is written.
    Q_INVOKABLE void dismiss();

signals:
    void reviewChanged();
    void sheetRequested();
    void messageShown(const QString &text);

private:
    // The documents as reviewed, to be written on confirm.
    struct Reviewed {
        FileSet files;
        std::vector<Document> now;
        quint64 revision = 0;
    };

    void setPreparing(bool preparing);

    TranslationSet *m_set;
    SaveController *m_saver;
    ReviewRowsModel *m_rows;
    std::optional<Reviewed> m_reviewed;
    bool m_preparing = false;
};

}  // namespace tessaly
