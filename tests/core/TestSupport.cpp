/*
 * Helpers shared by the tests. They decode JSON with the reader and encode it with the fixed
 * writer, repeat text, rename a member in place, list folder entries and build a large file.
 * TempFolder writes and reads files by name inside a QTemporaryDir. StdoutCapture points the
 * stdout descriptor at a temporary file until its destructor restores it. The two save-failure
 * helpers change the filesystem uid and the file-size limit, and each change must be undone by a
 * second call.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>

#include "load/JsonReader.h"
#include "save/JsonWriter.h"
#include "save/save_all.h"

#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly::test {

Document decoded(std::string_view json)
{
    JsonReader reader;
    DecodedDocument result = reader.decode(json);
    // A JSON text that does not decode records a non-fatal failure, and the document is still
    // returned.
    EXPECT_FALSE(result.error) << json;
    return std::move(result.document);
}

std::string encoded(const Document &document) { return encodeDocument(document).toStdString(); }

std::string repeated(const std::string &piece, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += piece;
    return result;
}

void rename(JsonObject &object, const std::string &key, const std::string &newKey)
{
    // The position is taken and the value copied before removal, so insertAt puts the new key at
    // the old key's place.
    const std::size_t position = object.indexOf(key);
    JsonValue value = object.at(position).value;
    object.remove(key);
    object.insertAt(position, newKey, std::move(value));
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray largeJson(int strings)
{
    QByteArray json = R"({"menu":{)";
    // Every key but the first gets a leading comma. For example, largeJson(2) gives
    // {"menu":{"k0":"…","k1":"…"}} with 60 x's in each value.
    for (int i = 0; i < strings; ++i)
        json += (i ? ",\"k" : "\"k") + QByteArray::number(i) + "\":\"" + QByteArray(60, 'x') + '"';
    return json + "}}";
}

void actAsUnprivilegedUser(bool on)
{
    // Changes nothing unless the process runs with effective uid 0.
    if (geteuid() == 0)
        setfsuid(on ? 65534 : 0);
}

void limitFileSize(unsigned long long bytes)
{
    // The signal is ignored so that writing past the limit fails with an error instead of ending
    // the process. Only the soft limit changes; the hard limit stays as it was.
    ignoreFileSizeSignal();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

QString TempFolder::write(const QString &name, const QByteArray &content) const
{
    const QString filePath = path(name);
    QFile file(filePath);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << filePath.toStdString();
    file.write(content);
    return filePath;
}

QByteArray TempFolder::read(const QString &name) const
{
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path(name).toStdString();
    return file.readAll();
}

QStringList TempFolder::entries() const
{
    return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

StdoutCapture::StdoutCapture()
{
    // Flushing first sends any buffered output to the real stdout before the descriptor is
    // swapped.
    std::fflush(stdout);
    m_file = std::tmpfile();
    m_saved = dup(fileno(stdout));
    dup2(fileno(m_file), fileno(stdout));
}

StdoutCapture::~StdoutCapture()
{
    std::fflush(stdout);
    dup2(m_saved, fileno(stdout));
    close(m_saved);
    std::fclose(m_file);
}

std::string StdoutCapture::text() const
{
    // Flushing pushes buffered output into the file. fstat gives the size, and pread reads from
    // offset 0 without moving the stream; a failed read gives an empty text.
    std::fflush(stdout);
    struct stat info {};
    fstat(fileno(m_file), &info);
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    const ssize_t got = pread(fileno(m_file), text.data(), text.size(), 0);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return text;
}

}  // namespace tessaly::test
