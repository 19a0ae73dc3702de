#pragma once

#include "document/JsonObject.h"
#include "fileset/FileStamp.h"
#include "fileset/PickedFile.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tessaly {

struct SaveOutcome;
class TranslationSet;

// Saves the open set, in either of two ways, on a worker thread from a
// snapshot taken when the save starts, so the user can edit on meanwhile:
// "save" writes every document to its ".1.json" file in the fixed layout;
// saving into the sources writes each changed document back into its own
// file, keeping its layout. Both write all files or none. When they succeed,
// the revision the snapshot was taken at counts as saved; a change made
// meanwhile stays unsaved.
//
// Neither writes over a file that changed on disk since the editor last
// read or wrote it. "save" asks first (overwriteRequested), and writes over
// the outputs named only once the user allows it; saving into the sources
// refuses, and the files count as changed on disk, for the reload to offer.
class SaveController : public QObject {
    Q_OBJECT
    // The toolbar's "save": while the mark shows and no save runs.
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY saveEnabledChanged)
    // "save into the sources": while the documents differ from what the
    // sources hold and no save runs.
    Q_PROPERTY(bool saveIntoSourcesEnabled READ saveIntoSourcesEnabled NOTIFY saveEnabledChanged)
    // What the overwrite prompt asks, while it is to be answered; else empty.
    Q_PROPERTY(QString overwriteQuestion READ overwriteQuestion NOTIFY overwriteQuestionChanged)

public:
    explicit SaveController(TranslationSet *set, QObject *parent = nullptr);
    ~SaveController() override;

    bool saving() const { return m_saving; }
    bool saveEnabled() const;
    bool saveIntoSourcesEnabled() const;
    QString overwriteQuestion() const { return m_overwriteQuestion; }

    // Saves whatever is unsaved to the ".1.json" files, even an edit whose
    // mark has not shown yet, unless a save runs already.
    Q_INVOKABLE void save();
    // Writes `now` (a snapshot of the documents of `files` at `revision`, as
    // the review showed it) into the sources, unless a save runs already.
    void saveIntoSources(FileSet files, std::vector<Document> now, quint64 revision);

    // The answers to the overwrite prompt: write over the outputs that
    // changed on disk, or leave them and end the save unsaved.
    Q_INVOKABLE void overwrite();
    Q_INVOKABLE void cancelOverwrite();

signals:
    void savingChanged();
    void saveEnabledChanged();
    void overwriteQuestionChanged();
    // A ".1.json" output changed on disk: the user is to answer overwriteQuestion.
    void overwriteRequested();
    void messageShown(const QString &text);
    // A save ended; error is empty when every file was written.
    void saveFinished(const QString &error);

private:
    // A ".1.json" save under way, kept for a second try after the prompt.
    struct OutputSave {
        FileSet files;
        std::vector<Document> documents;
        std::vector<std::optional<FileStamp>> stamps;
        quint64 revision = 0;
        quint64 serial = 0;
        QString refusal;  // why the last try wrote nothing
    };
    // Which files the saved revision was written to.
    enum class Written { Nothing, Outputs, Sources };

    // Runs `start` once the open set's stamps are taken (at once when they are).
    void whenStampsTaken(std::function<void()> start);
    void writeOutputs();
    void outputsWritten(const SaveOutcome &outcome);
    void sourcesWritten(const FileSet &files, const SaveOutcome &outcome, const std::vector<Document> &now,
        quint64 revision, quint64 serial);
    // How messages name a file of the set: its display name, wherever it stands now.
    QString nameOf(const PickedFile &file) const;
    void finish(const QString &error);
    // A file the saved revision was written to changed on disk.
    void onWrittenFileChanged(Written where);
    void setSaving(bool saving);
    void setOverwriteQuestion(const QString &question);

    TranslationSet *m_set;
    bool m_saving = false;
    QString m_overwriteQuestion;
    std::optional<OutputSave> m_outputSave;
    Written m_written = Written::Nothing;
    quint64 m_writtenRevision = 0;
};

}  // namespace tessaly
