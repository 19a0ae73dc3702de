#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QString>

#include <vector>

namespace tessaly {

class TextController;

// A large text cut into pieces for a plain view that stays responsive: a
// list that lays out only the pieces in view, each a line of the text or,
// for a long line, a run of at most pieceLength characters of it. Edited
// piece by piece, the pieces put back together are the text, with its line
// breaks as they were; done() gives it to the field's controller.
class PlainTextPieces : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(int pieceLength READ longestPiece CONSTANT)

public:
    static constexpr qsizetype pieceLength = 1000;
    enum Role { PieceRole = Qt::UserRole + 1 };

    explicit PlainTextPieces(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int length() const { return int(m_length); }
    int longestPiece() const { return int(pieceLength); }
    bool isOpen() const { return m_controller != nullptr; }

    // Cuts the controller's text into pieces, to edit it in the plain view.
    Q_INVOKABLE void edit(tessaly::TextController *controller);
    // A piece's new text, as typed (a line break typed in it stays in it).
    Q_INVOKABLE void setPiece(int row, const QString &text);
    QString text() const;
    // The edited text goes to the controller; cancel() drops it.
    Q_INVOKABLE void done();
    Q_INVOKABLE void cancel();

signals:
    void lengthChanged();
    void openChanged();

private:
    struct Piece {
        QString text;
        QString lineEnd;  // what ends the piece in the text: "\n", "\r\n" or nothing
    };
    void close();

    std::vector<Piece> m_pieces;
    qsizetype m_length = 0;
    QPointer<TextController> m_controller;
};

}  // namespace tessaly
