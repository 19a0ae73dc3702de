/*
 * Swaps reloaded documents into the listed files and swaps the previous ones back on undo; both
 * lists are held whole for the life of the command.
 */
#include "ReloadCommand.h"

#include "save/SaveBatch.h"
#include "state/set/TranslationSet.h"

namespace tessaly {

ReloadCommand::ReloadCommand(TranslationSet *set, std::vector<std::size_t> files, std::vector<Document> reloaded)
    : DocumentCommand(set, Section::topLevel(set->index().format()))
    , m_files(std::move(files))
    , m_after(std::move(reloaded))
{
    // The old documents are copied at construction, so the command must be made before the set
    // holds the reloaded ones; the message names each file in the order given.
    QStringList names;
    for (const std::size_t file : m_files) {
        m_before.push_back((*set->documents())[file]);
        names.append(set->fileNameList().value(qsizetype(file)));
    }
    setText(DocumentCommand::tr("reloaded %1 from disk").arg(listOfNames(names)));
}

void ReloadCommand::apply() { m_set->replaceDocuments(m_files, m_after); }

void ReloadCommand::revert() { m_set->replaceDocuments(m_files, m_before); }

}  // namespace tessaly
