#pragma once

#include "document/JsonObject.h"

#include <QByteArray>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include <ostream>

// Failures show texts as texts, not as arrays of code units.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray &bytes, std::ostream *out) { *out << testing::PrintToString(bytes.toStdString()); }

namespace tessaly::test {

// The document a JSON text decodes to; a text that does not decode fails the test.
Document decoded(std::string_view json);
// The document as the fixed layout writes it, for comparisons that show what differs.
std::string encoded(const Document &document);

// The piece `times` times over.
std::string repeated(const std::string &piece, int times);
// Gives a member another key where it stands, as the editor renames.
void rename(JsonObject &object, const std::string &key, const std::string &newKey);
// A folder's entries by name, hidden ones with them.
QStringList entriesOf(const QString &folder);

// A file of one group "menu" holding `strings` strings of 60 characters:
// large enough that reading it takes a while.
QByteArray largeJson(int strings);

// A temporary folder with files written into it by name.
class TempFolder {
public:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString write(const QString &name, const QByteArray &content) const;
    QByteArray read(const QString &name) const;
    QStringList entries() const;
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Sends standard output to a temporary file while it lives.
class StdoutCapture {
public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture &) = delete;
    StdoutCapture &operator=(const StdoutCapture &) = delete;

    std::string text() const;

private:
    std::FILE *m_file = nullptr;
    int m_saved = -1;
};

// For a test of what a save leaves on disk when the system refuses it.
// Without the capability to pass over permission bits (when run as root, on
// this thread only), or with it again.
void actAsUnprivilegedUser(bool on);
// A write past `bytes` fails with EFBIG, as on a full disk; RLIM_INFINITY lifts it.
void limitFileSize(unsigned long long bytes);

// Waits for the spied signal unless it already came.
inline bool waitForSignal(QSignalSpy &spy, int count = 1, int timeoutMs = 10000)
{
    while (spy.count() < count) {
        if (!spy.wait(timeoutMs))
            return false;
    }
    return true;
}

}  // namespace tessaly::test
