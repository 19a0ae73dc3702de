/*
 * Lays out the edit and add sheets' value rows. m_files holds every file of the set with its
 * controller and field state. m_wanted lists the files asked to show, always starting with the
 * source. m_shown is rebuilt from those two by resetShown(): one row per shown file, or one per
 * form for a plural. Each setter then tells views through a reset, an insert or a dataChanged,
 * choosing by whether the rows themselves changed.
 */
#include "ValueRowsModel.h"

#include "state/text/TextController.h"

#include <algorithm>
#include <numeric>

namespace tessaly {

// A flat list: only the invalid root has rows.
int ValueRowsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_shown.size()); }

QHash<int, QByteArray> ValueRowsModel::roleNames() const
{
    return {
        {FileNameRole, "fileName"},
        {ControllerRole, "controller"},
        {ReadOnlyRole, "readOnly"},
        {MissingRole, "missing"},
        {FileRole, "file"},
        {LanguageNameRole, "languageName"},
        {SourceRole, "source"},
        {SuggestionsRole, "suggestions"},
        {FormRole, "form"},
        {FirstOfFileRole, "firstOfFile"},
    };
}

QVariant ValueRowsModel::data(const QModelIndex &index, int role) const
{
    // Rows outside m_shown and child indexes get an empty QVariant before m_shown is indexed.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const File &file = fileAt(index.row());
    const Row &row = m_shown[std::size_t(index.row())];
    const int place = row.file;
    // A form of -1 is the file's own field; otherwise the row stands for that form of the file's
    // plural.
    const FormField *form = row.form >= 0 ? &file.forms[std::size_t(row.form)] : nullptr;
    switch (role) {
    case FileNameRole:
        return file.fileName;
    case ControllerRole:
        // A plural's rows bind to each form's own controller, not to the file's.
        return QVariant::fromValue(form ? form->controller : file.controller);
    case ReadOnlyRole:
        // The file's readOnly flag only counts on its own field, not on form rows. The source
        // (place 0) is read-only on any of its rows unless m_sourceEditable. For example, with
        // m_sourceEditable false, the source's rows are read-only even though its file is not.
        return (!form && file.readOnly) || (place == 0 && !m_sourceEditable);
    case MissingRole:
        return form ? form->missing : file.missing;
    case FormRole:
        return form ? form->category : QString();
    case FirstOfFileRole:
        // True for -1 (no forms) and for form 0, so exactly one row per file carries the file's
        // name.
        return row.form <= 0;
    case FileRole:
        return place;
    case LanguageNameRole:
        return file.languageName;
    case SourceRole:
        return place == 0;
    case SuggestionsRole:
        return file.suggestions;
    default:
        return {};
    }
}

void ValueRowsModel::resetShown()
{
    // Wanted files the set lacks are skipped: wanted {0, 3} with two files gives rows for file 0
    // only.
    m_shown.clear();
    for (const int file : m_wanted) {
        if (file < 0 || std::size_t(file) >= m_files.size())
            continue;
        const std::size_t forms = m_files[std::size_t(file)].forms.size();
        // A file without forms gets one row (file, -1). A plural with three forms gets (file, 0),
        // (file, 1) and (file, 2) instead.
        if (forms == 0)
            m_shown.push_back({file, -1});
        for (std::size_t form = 0; form < forms; ++form)
            m_shown.push_back({file, int(form)});
    }
}

void ValueRowsModel::setFiles(const QStringList &fileNames, const QStringList &languageNames,
    const QList<TextController *> &controllers, const QList<int> &shownFiles)
{
    beginResetModel();
    m_files.clear();
    // Files stop at the shorter of names and controllers, and a missing language name becomes
    // empty. Each file starts with readOnly and missing false and no suggestions or forms.
    for (qsizetype i = 0; i < fileNames.size() && i < controllers.size(); ++i)
        m_files.push_back({fileNames[i], languageNames.value(i), controllers[i], false, false, {}, {}});
    if (shownFiles.isEmpty()) {
        // A new set shows every file until it is told otherwise.
        m_wanted.resize(m_files.size());
        std::iota(m_wanted.begin(), m_wanted.end(), 0);
    } else {
        // Here the source is put first even if the caller left it out.
        m_wanted = wantedOf(shownFiles);
    }
    resetShown();
    endResetModel();
}

void ValueRowsModel::appendFiles(const QStringList &fileNames, const QStringList &languageNames,
    const QList<TextController *> &controllers, const std::vector<EditField> &fields)
{
    // Names and controllers pair up to the shorter list; nothing to add means no insert at all.
    const qsizetype count = std::min(fileNames.size(), controllers.size());
    if (count == 0)
        return;
    // Files added by hand show, after the others.
    beginInsertRows({}, rowCount(), rowCount() + int(count) - 1);
    for (qsizetype i = 0; i < count; ++i) {
        // Files beyond `fields` take a default-constructed EditField.
        const EditField field = std::size_t(i) < fields.size() ? fields[std::size_t(i)] : EditField{};
        m_wanted.push_back(int(m_files.size()));
        m_files.push_back({fileNames[i], languageNames.value(i), controllers[i], !field.editable, field.missing, {}, {}});
    }
    resetShown();
    endInsertRows();
}

void ValueRowsModel::setFileNames(const QStringList &fileNames)
{
    // Only names change, not the row count, so a dataChanged is enough; files beyond the given
    // names keep theirs.
    for (std::size_t i = 0; i < m_files.size() && qsizetype(i) < fileNames.size(); ++i)
        m_files[i].fileName = fileNames[qsizetype(i)];
    filesChanged({FileNameRole});
}

std::vector<int> ValueRowsModel::wantedOf(const QList<int> &files)
{
    // For example, {2, 3} becomes {0, 2, 3}, {} becomes {0}, and {0, 1} stays as it is.
    std::vector<int> wanted(files.begin(), files.end());
    if (wanted.empty() || wanted.front() != 0)
        wanted.insert(wanted.begin(), 0);
    return wanted;
}

void ValueRowsModel::setShownFiles(const QList<int> &files)
{
    std::vector<int> wanted = wantedOf(files);
    // An equal list means no reset, so views keep their state.
    if (wanted == m_wanted)
        return;
    beginResetModel();
    m_wanted = std::move(wanted);
    resetShown();
    endResetModel();
}

void ValueRowsModel::setFields(const std::vector<EditField> &fields, bool sourceEditable)
{
    // Dropping any plural forms first, which resets only if there were some, leaves one row per
    // file for the dataChanged below.
    setFormFields({});
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        const EditField field = i < fields.size() ? fields[i] : EditField{};
        m_files[i].readOnly = !field.editable;
        m_files[i].missing = field.missing;
        m_files[i].suggestions.clear();
    }
    // Set without setSourceEditable's own signal: the filesChanged below already covers
    // ReadOnlyRole for every row.
    m_sourceEditable = sourceEditable;
    filesChanged({ReadOnlyRole, MissingRole, SuggestionsRole});
}

void ValueRowsModel::setSourceEditable(bool editable)
{
    if (editable == m_sourceEditable)
        return;
    m_sourceEditable = editable;
    // The source's rows come first: one, or one per form of a plural.
    const auto sourceRows = std::count_if(m_shown.begin(), m_shown.end(), [](const Row &row) { return row.file == 0; });
    if (sourceRows > 0)
        emit dataChanged(index(0), index(int(sourceRows) - 1), {ReadOnlyRole});
}

void ValueRowsModel::setSuggestions(const std::vector<QVariantList> &suggestions)
{
    // Files beyond the list get an empty list; extra entries are ignored.
    for (std::size_t i = 0; i < m_files.size(); ++i)
        m_files[i].suggestions = i < suggestions.size() ? suggestions[i] : QVariantList();
    filesChanged({SuggestionsRole});
}

void ValueRowsModel::setFormFields(const std::vector<std::vector<FormField>> &forms)
{
    // No forms before and none now, as for a non-plural string, skips a reset that would change
    // nothing.
    const bool hadForms = std::any_of(m_files.begin(), m_files.end(), [](const File &file) { return !file.forms.empty(); });
    if (!hadForms && forms.empty())
        return;
    beginResetModel();
    for (std::size_t i = 0; i < m_files.size(); ++i)
        m_files[i].forms = i < forms.size() ? forms[i] : std::vector<FormField>();
    resetShown();
    endResetModel();
}

int ValueRowsModel::rowOfFile(int file) const
{
    // For a plural file this is its form 0 row.
    const auto found = std::find_if(m_shown.begin(), m_shown.end(), [file](const Row &row) { return row.file == file; });
    return found == m_shown.end() ? -1 : int(found - m_shown.begin());
}

int ValueRowsModel::rowOfForm(int file, int form) const
{
    // Uses Row's defaulted ==; a form of -1 finds a non-plural file's single row.
    const auto found = std::find(m_shown.begin(), m_shown.end(), Row{file, form});
    return found == m_shown.end() ? -1 : int(found - m_shown.begin());
}

void ValueRowsModel::filesChanged(const QList<int> &roles)
{
    // With no rows, index(-1) would not be a valid range, so nothing is emitted.
    if (!m_shown.empty())
        emit dataChanged(index(0), index(rowCount() - 1), roles);
}

}  // namespace tessaly
