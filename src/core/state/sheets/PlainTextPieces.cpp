/*
 * Turns a controller's text into a list model of pieces for a view that lays out only what is in
 * view. Each piece is one line, or a run of at most pieceLength characters of a long line. edit()
 * cuts the text and remembers the controller, and setPiece() replaces one piece while keeping the
 * running length. text() joins the pieces and their stored line ends back together. done() and
 * cancel() both end in close(), which empties the model, so the model is open only between edit()
 * and close().
 */
#include "PlainTextPieces.h"

#include "state/text/TextController.h"

namespace tessaly {

PlainTextPieces::PlainTextPieces(QObject *parent)
    : QAbstractListModel(parent)
{
}

int PlainTextPieces::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_pieces.size());
}

QVariant PlainTextPieces::data(const QModelIndex &index, int role) const
{
    // Rows past the end and any role but PieceRole give an empty value.
    if (!index.isValid() || index.row() >= rowCount() || role != PieceRole)
        return {};
    return m_pieces[std::size_t(index.row())].text;
}

QHash<int, QByteArray> PlainTextPieces::roleNames() const { return {{PieceRole, "piece"}}; }

void PlainTextPieces::edit(TextController *controller)
{
    if (!controller)
        return;
    const QString text = controller->text();
    beginResetModel();
    m_pieces.clear();
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype lineEnd = text.indexOf(u'\n', start);
        if (lineEnd < 0)
            lineEnd = text.size();
        // A piece ends at its line's end or pieceLength characters past its start, whichever comes
        // first: with no surrogate pairs, a 2500-character line gives pieces of 1000, 1000 and
        // 500.
        qsizetype end = std::min(lineEnd, start + pieceLength);
        // A piece never ends between the two halves of a character.
        if (end < lineEnd && end > start && text[end - 1].isHighSurrogate())
            --end;
        Piece piece;
        // Only a piece that reaches a real line break takes it as its line end, with a \r just
        // before it moved into lineEnd as "\r\n". The last line, or a run cut short of its line's
        // end, has no line end.
        if (end == lineEnd && lineEnd < text.size()) {
            const bool crlf = end > start && text[end - 1] == u'\r';
            piece.text = text.mid(start, end - start - (crlf ? 1 : 0));
            piece.lineEnd = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
            // Skips the \n: "a\r\nb" gives "a" with "\r\n", then "b" with nothing, and "x\n" gives
            // the single piece "x" with "\n".
            start = lineEnd + 1;
        } else {
            piece.text = text.mid(start, end - start);
            start = end;
        }
        m_pieces.push_back(std::move(piece));
    }
    // An empty text still gives one empty piece, so the view has a row to type into.
    if (m_pieces.empty())
        m_pieces.push_back({});
    // Counted in UTF-16 units with line breaks included; setPiece keeps it current by each piece's
    // change in size.
    m_length = text.size();
    endResetModel();
    m_controller = controller;
    emit lengthChanged();
    emit openChanged();
}

void PlainTextPieces::setPiece(int row, const QString &text)
{
    if (row < 0 || row >= rowCount() || m_pieces[std::size_t(row)].text == text)
        return;
    Piece &piece = m_pieces[std::size_t(row)];
    // Only the difference is added: a piece of 10 characters retyped as 12 adds 2.
    m_length += text.size() - piece.text.size();
    piece.text = text;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {PieceRole});
    emit lengthChanged();
}

QString PlainTextPieces::text() const
{
    QString text;
    text.reserve(m_length + qsizetype(m_pieces.size()));
    for (const Piece &piece : m_pieces)
        text += piece.text + piece.lineEnd;
    return text;
}

void PlainTextPieces::done()
{
    // The controller is held through a QPointer, so if it was destroyed while the view was open,
    // this is null and the text goes nowhere.
    if (m_controller)
        m_controller->setText(text());
    close();
}

void PlainTextPieces::cancel() { close(); }

void PlainTextPieces::close()
{
    beginResetModel();
    m_pieces.clear();
    m_length = 0;
    endResetModel();
    m_controller = nullptr;
    emit lengthChanged();
    emit openChanged();
}

}  // namespace tessaly
