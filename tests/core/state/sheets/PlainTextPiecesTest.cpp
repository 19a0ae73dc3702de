#include "TestSupport.h"

#include "state/sheets/PlainTextPieces.h"
#include "state/text/TextController.h"

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

QString repeated(QChar c, qsizetype count) { return QString(count, c); }

}  // namespace

// Cut into pieces and put back together, every text comes back as it was:
// line breaks of either kind, a last line with or without one, a line
// longer than a piece, a character of two halves where a piece would end.
TEST(PlainTextPieces, PutBackTogetherTheyAreTheTextAsItWas)
{
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 halves
    const struct {
        const char *what;
        QString text;
        int pieces;
    } cases[] = {
        {"empty", QString(), 1},
        {"lines", QStringLiteral("one\ntwo\r\nthree"), 3},
        {"a final line break", QStringLiteral("one\n"), 1},
        {"empty lines", QStringLiteral("\n\n"), 2},
        {"a long line", repeated(u'a', 2500), 3},
        {"a pair across a piece's end", repeated(u'a', PlainTextPieces::pieceLength - 1) + pair + QStringLiteral("b"), 2},
    };
    for (const auto &c : cases) {
        TextController controller;
        controller.setText(c.text);
        PlainTextPieces pieces;
        pieces.edit(&controller);
        EXPECT_EQ(pieces.rowCount(), c.pieces) << c.what;
        EXPECT_EQ(pieces.text(), c.text) << c.what;
        EXPECT_EQ(pieces.length(), c.text.size()) << c.what;
        for (int row = 0; row < pieces.rowCount(); ++row) {
            const QString piece = pieces.data(pieces.index(row), PlainTextPieces::PieceRole).toString();
            EXPECT_FALSE(!piece.isEmpty() && piece.back().isHighSurrogate()) << c.what << ": piece " << row << " splits a character";
        }
    }
}

// A piece edited changes its own stretch of the text; "done" gives the text
// to the field's controller, "cancel" leaves it as it was.
TEST(PlainTextPieces, AnEditedPieceGoesBackIntoTheTextOnlyWhenDone)
{
    TextController controller;
    const QString text = repeated(u'x', 150'000) + QStringLiteral("\r\nlast line");
    controller.setText(text);
    EXPECT_TRUE(controller.isLarge());

    PlainTextPieces pieces;
    pieces.edit(&controller);
    pieces.setPiece(pieces.rowCount() - 1, QStringLiteral("final line"));
    pieces.cancel();
    EXPECT_EQ(controller.text(), text) << "cancelled";

    pieces.edit(&controller);
    pieces.setPiece(pieces.rowCount() - 1, QStringLiteral("final line"));
    pieces.setPiece(0, QStringLiteral("y"));
    EXPECT_EQ(pieces.length(), text.size() + 1 - 999);
    pieces.done();
    EXPECT_EQ(controller.text(), QStringLiteral("y") + repeated(u'x', 149'000) + QStringLiteral("\r\nfinal line"));
    EXPECT_FALSE(pieces.isOpen());
}
