#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

#include <vector>

namespace tessaly {

class TranslationSet;

// Which languages the grid and the sheets show: every file of the set, the
// source always; the others as the user ticks them in the list this model
// feeds, which a filter narrows by file or language name. Hidden files are
// still loaded, checked and saved. A new set shows every file, or the
// languages asked for before it opened (tessaly --show de-DE,fr-FR).
class ShownLanguages : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int hiddenCount READ hiddenCount NOTIFY shownChanged)
    // Each file's language in the language of the program's texts ("German (Germany)"), or empty where its name tells none.
    Q_PROPERTY(QStringList languageNames READ languageNames NOTIFY shownChanged)
    // What the list is narrowed to: files whose name or language holds it, ignoring case.
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)

public:
    enum Role {
        FileRole = Qt::UserRole,  // the file's place in the set
        FileNameRole,
        LanguageNameRole,         // "German (Germany)", or empty where the name tells no language
        ShownRole,
        SourceRole,
    };
    Q_ENUM(Role)

    explicit ShownLanguages(const TranslationSet *set, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The files shown, in file order, the source first.
    QList<int> shownFiles() const;
    int hiddenCount() const;
    QStringList languageNames() const { return m_languageNames; }
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);
    bool isShown(int file) const;

    // Ticks or unticks the file; the source stays shown.
    Q_INVOKABLE void setShown(int file, bool shown);
    Q_INVOKABLE void showAll();
    // Shows the source and the files of these languages only (BCP 47 tags or
    // as the files spell them); for the next set when none is open.
    void showOnly(const QStringList &languages);

signals:
    // Also when the set's files change, once it has announced them.
    void shownChanged();
    void filterChanged();

private:
    void onDocumentsReplaced();
    void onFilesJoined(int count);
    void onFilesReordered(const std::vector<std::size_t> &order);
    // Whether --show's languages were waiting and now are the ones shown.
    bool applyWanted();
    void refilter();
    QString languageName(int file) const;

    const TranslationSet *m_set;
    std::vector<bool> m_shown;     // by file
    std::vector<int> m_listed;     // the files the filter lets through, in file order
    QStringList m_languageNames;   // by file
    QString m_filter;
    QStringList m_wanted;          // --show's languages, while they wait for a set
    bool m_shownPending = false;   // the files changed the languages shown, to be announced with them
};

}  // namespace tessaly
