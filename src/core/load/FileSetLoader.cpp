#include "FileSetLoader.h"

#include "document/Wtf8.h"
#include "load/GroupCheck.h"
#include "load/JsonReader.h"
#include "fileset/PickedFile.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <new>

namespace tessaly {

namespace {

QString refused(const QString &reason) { return QStringLiteral("Not supported: ") + reason; }

// Reads the file whole into the reader's input; returns why it cannot, or an empty text.
QString readWhole(const QString &path, JsonReader &reader, std::size_t &size)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("it does not exist");
    if (info.isDir())
        return QStringLiteral("it is a folder");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const bool denied = file.error() == QFileDevice::PermissionsError || !info.isReadable();
        return denied ? QStringLiteral("permission denied") : file.errorString();
    }
    const qint64 expected = file.size();
    const qint64 got = file.read(reader.inputBuffer(static_cast<std::size_t>(expected)), expected);
    if (got < 0)
        return file.errorString();
    size = static_cast<std::size_t>(got);
    if (!file.atEnd()) {
        // The file grew since it was measured, or has no size (a pipe): take the rest too.
        const QByteArray rest = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return file.errorString();
        const QByteArray head(reader.inputBuffer(size), static_cast<qsizetype>(size));
        char *input = reader.inputBuffer(size + static_cast<std::size_t>(rest.size()));
        std::memcpy(input, head.constData(), size);
        std::memcpy(input + size, rest.constData(), static_cast<std::size_t>(rest.size()));
        size += static_cast<std::size_t>(rest.size());
    }
    return {};
}

QString position(const DecodeError &error)
{
    return QStringLiteral("(line %1, column %2)").arg(error.line).arg(error.column);
}

QString describe(const QString &name, const DecodeError &error)
{
    switch (error.kind) {
    case DecodeError::Kind::InvalidUtf8:
        return refused(QStringLiteral("%1 is not valid UTF-8 %2").arg(name, position(error)));
    case DecodeError::Kind::InvalidJson:
        return refused(QStringLiteral("%1 is not valid JSON %2").arg(name, position(error)));
    case DecodeError::Kind::TooDeep:
        return refused(QStringLiteral("%1 nests arrays and objects too deeply %2").arg(name, position(error)));
    case DecodeError::Kind::NotAnObject:
        return refused(QStringLiteral("%1 does not hold an object at the top level").arg(name));
    case DecodeError::Kind::DuplicateKey:
        return refused(
            QStringLiteral("%1 holds the key \"%2\" twice %3").arg(name, qStringFromWtf8(error.key), position(error)));
    case DecodeError::Kind::Utf16:
        return refused(QStringLiteral("%1 is UTF-16, not UTF-8").arg(name));
    case DecodeError::Kind::Utf32:
        return refused(QStringLiteral("%1 is UTF-32, not UTF-8").arg(name));
    case DecodeError::Kind::TooLarge:
        break;
    }
    return refused(QStringLiteral("%1 is too large to open").arg(name));
}

// The second line of a mismatch: which file differs from which, in which group.
QString describe(const GroupDifference &difference, const std::vector<const Document *> &documents,
    const QStringList &paths)
{
    const auto keyAt = [&](std::size_t file) {
        return qStringFromWtf8(documents[file]->at(difference.position).key);
    };
    const QString name = displayName(paths[qsizetype(difference.file)]);
    const QString group = QString::number(difference.position + 1);
    if (difference.missing)
        return QStringLiteral("%1 lacks the group \"%2\" (group %3)").arg(name, keyAt(0), group);
    return QStringLiteral("%1 has \"%2\" where %3 has \"%4\" (group %5)")
        .arg(name, keyAt(difference.file), displayName(paths[qsizetype(difference.file - 1)]),
            keyAt(difference.file - 1), group);
}

// The group check of a load: every document against the first, as
// findGroupDifference and findNonObjectGroup decide. paths[i] belongs to documents[i].
QString checkGroups(const std::vector<const Document *> &documents, const QStringList &paths)
{
    if (const auto difference = findGroupDifference(documents)) {
        return refused(QStringLiteral("the files dont match")) + QLatin1Char('\n')
            + describe(*difference, documents, paths);
    }
    if (const auto problem = findNonObjectGroup(documents)) {
        const QString group = qStringFromWtf8(documents[problem->file]->at(problem->position).key);
        return refused(QStringLiteral("in %1 the group \"%2\" is not an object")
                           .arg(displayName(paths[qsizetype(problem->file)]), group));
    }
    return {};
}

}  // namespace

LoadedFileSet readFileSet(const QStringList &paths, const LoadProgress &progress)
{
    LoadedFileSet result;
    const auto refuse = [&result](QString message) {
        result.documents.clear();
        result.error = std::move(message);
        return std::move(result);
    };

    JsonReader reader;
    result.documents.reserve(static_cast<std::size_t>(paths.size()));
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (progress)
            progress(int(i), int(paths.size()));
        const QString name = displayName(paths[i]);
        try {
            std::size_t size = 0;
            if (const QString why = readWhole(paths[i], reader, size); !why.isEmpty())
                return refuse(refused(QStringLiteral("%1 cannot be read (%2)").arg(name, why)));
            DecodedDocument decoded = reader.decodeInput(size);
            if (decoded.error)
                return refuse(describe(name, *decoded.error));
            result.documents.push_back(std::move(decoded.document));
        } catch (const std::bad_alloc &) {
            return refuse(describe(name, DecodeError{DecodeError::Kind::TooLarge, 0, 0}));
        }
    }
    return result;
}

LoadedFileSet loadFileSet(const QStringList &paths, const LoadProgress &progress)
{
    LoadedFileSet result = readFileSet(paths, progress);
    if (!result.error.isEmpty())
        return result;
    result.checkRan = true;
    std::vector<const Document *> documents;
    for (const Document &document : result.documents)
        documents.push_back(&document);
    result.error = checkGroups(documents, paths);
    if (!result.error.isEmpty())
        result.documents.clear();
    return result;
}

QString checkAddedFiles(const Document &first, const QString &firstPath, const std::vector<Document> &added,
    const QStringList &addedPaths)
{
    std::vector<const Document *> documents{&first};
    for (const Document &document : added)
        documents.push_back(&document);
    return checkGroups(documents, QStringList{firstPath} + addedPaths);
}

}  // namespace tessaly
