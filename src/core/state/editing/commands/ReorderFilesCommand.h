#pragma once

#include <QUndoCommand>

#include <cstddef>
#include <vector>

namespace tessaly {

class TranslationSet;

// "Use as source": the files take another order, the chosen one first. It
// changes no text, so the documents keep their revision; it stands on the
// history all the same, so that every command before it undoes with the
// files in the order it was made in.
class ReorderFilesCommand : public QUndoCommand {
public:
    // Entry i of `order` is the old place of the file that goes to place i.
    ReorderFilesCommand(TranslationSet *set, std::vector<std::size_t> order, const QString &text);

    void redo() override;
    void undo() override;

private:
    TranslationSet *m_set;
    std::vector<std::size_t> m_order;
};

}  // namespace tessaly
