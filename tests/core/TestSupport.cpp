#include "TestSupport.h"

#include <QDir>
#include <QFile>

namespace tessaly::test {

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

}  // namespace tessaly::test
