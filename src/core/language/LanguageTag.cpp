/*
 * Reads locale names from file and folder names into LanguageTag parts and asks ICU about them.
 * parseLanguageTag cuts off an '@' modifier, splits the rest at '-' and '_', and takes language,
 * optional script, optional region and variants in that order, normalizing case. bcp47() joins the
 * parts again, and icuLocaleOf hands that form to ICU for knownToCldr and displayName.
 * languageOfFile tries each tail of a file's name, then its folder, preferring tags CLDR knows.
 */
#include "LanguageTag.h"

#include <QCoreApplication>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace tessaly {

namespace {

// Gives tr() the context "Language" for this file's texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Language)
};

bool allLetters(QStringView part)
{
    for (QChar c : part) {
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z'))
            return false;
    }
    return true;
}

bool allDigits(QStringView part)
{
    for (QChar c : part) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool allLettersOrDigits(QStringView part)
{
    for (QChar c : part) {
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z') && !(c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}

bool isVariant(QStringView part)
{
    if (!allLettersOrDigits(part))
        return false;
    // A variant is five to eight letters or digits, or four that start with a digit, as in "1901".
    return (part.size() >= 5 && part.size() <= 8) || (part.size() == 4 && part.front().isDigit());
}

// glibc's modifiers that name a script rather than a variant ("sr@latin").
QString scriptOfModifier(QStringView modifier)
{
    if (modifier.compare(u"latin", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Latn");
    if (modifier.compare(u"cyrillic", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Cyrl");
    return {};
}

QString fromIcu(const icu::UnicodeString &text)
{
    // Copies ICU's UTF-16 units as they are into a QString.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

icu::Locale icuLocaleOf(const LanguageTag &tag)
{
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray bcp47 = tag.bcp47().toLatin1();
    icu::Locale locale = icu::Locale::forLanguageTag(icu::StringPiece(bcp47.constData(), int(bcp47.size())), status);
    // If ICU rejects the joined form, a locale of the language alone is used, dropping script,
    // region and variants.
    return U_FAILURE(status) ? icu::Locale(tag.language.toLatin1().constData()) : locale;
}

}  // namespace

std::optional<LanguageTag> parseLanguageTag(QStringView text)
{
    LanguageTag tag;
    tag.spelling = text.toString();
    QStringView base = text;
    QStringView modifier;
    if (const qsizetype at = text.indexOf(u'@'); at >= 0) {
        base = text.left(at);
        modifier = text.mid(at + 1);
        // The modifier must be one to eight letters or digits; a trailing '@' leaves it empty and
        // rejects the text.
        if (modifier.isEmpty() || modifier.size() > 8 || !allLettersOrDigits(modifier))
            return std::nullopt;
    }
    QList<QStringView> parts;
    qsizetype start = 0;
    // The pass at i == size appends the last part. Repeated separators give an empty part that no
    // check below accepts: "de__DE" is rejected.
    for (qsizetype i = 0; i <= base.size(); ++i) {
        if (i == base.size() || base[i] == u'-' || base[i] == u'_') {
            parts.append(base.mid(start, i - start));
            start = i + 1;
        }
    }
    qsizetype next = 0;
    // parts always has at least one entry, even for empty text, whose empty language fails here.
    const QStringView language = parts[next++];
    if (language.size() < 2 || language.size() > 3 || !allLetters(language))
        return std::nullopt;
    tag.language = language.toString().toLower();
    // A four-letter part right after the language is the script: "zh_hans" gives "Hans". Order
    // matters: "sr_RS_Latn" is rejected, as "Latn" is no variant.
    if (next < parts.size() && parts[next].size() == 4 && allLetters(parts[next])) {
        const QString script = parts[next++].toString().toLower();
        tag.script = script.left(1).toUpper() + script.mid(1);
    }
    // Two letters or three digits: "es_419" gives region "419".
    if (next < parts.size()
        && ((parts[next].size() == 2 && allLetters(parts[next])) || (parts[next].size() == 3 && allDigits(parts[next]))))
        tag.region = parts[next++].toString().toUpper();
    for (; next < parts.size(); ++next) {
        if (!isVariant(parts[next]))
            return std::nullopt;
        tag.variants.append(parts[next].toString().toLower());
    }
    // "sr@latin" gives script "Latn". If the tag already has a script, or the modifier names none,
    // it becomes a variant: "ca@valencia" gives "valencia".
    if (!modifier.isEmpty()) {
        if (const QString script = scriptOfModifier(modifier); !script.isEmpty() && tag.script.isEmpty())
            tag.script = script;
        else
            tag.variants.append(modifier.toString().toLower());
    }
    return tag;
}

QString LanguageTag::bcp47() const
{
    QStringList parts{language};
    if (!script.isEmpty())
        parts.append(script);
    if (!region.isEmpty())
        parts.append(region);
    parts.append(variants);
    return parts.join(u'-');
}

std::string LanguageTag::icuLocaleId() const { return icuLocaleOf(*this).getName(); }

bool LanguageTag::knownToCldr() const
{
    // ICU names what it does not know by its code.
    const icu::Locale locale = icuLocaleOf(*this);
    icu::UnicodeString name;
    if (fromIcu(locale.getDisplayLanguage(icu::Locale::getEnglish(), name)) == language)
        return false;
    // The script is compared in its stored title case, as in "Latn".
    if (!script.isEmpty() && fromIcu(locale.getDisplayScript(icu::Locale::getEnglish(), name)) == script)
        return false;
    return region.isEmpty() || fromIcu(locale.getDisplayCountry(icu::Locale::getEnglish(), name)) != region;
}

QString LanguageTag::displayName() const
{
    //: The language the names of languages are given in: the tag of this catalogue's own language.
    const QByteArray namesIn = Texts::tr("en").toUtf8();
    // The name is given in the locale that the translated "en" names; an empty result falls back
    // to the BCP 47 form.
    icu::UnicodeString name;
    icuLocaleOf(*this).getDisplayName(icu::Locale(namesIn.constData()), name);
    const QString shown = fromIcu(name);
    return shown.isEmpty() ? bcp47() : shown;
}

std::optional<LanguageTag> languageOfFile(QStringView path)
{
    qsizetype nameStart = path.size();
    while (nameStart > 0 && path[nameStart - 1] != u'/' && path[nameStart - 1] != u'\\')
        --nameStart;
    QStringView name = path.mid(nameStart);
    // Cuts only the last extension, "common.de.json" to "common.de". A name whose only dot leads
    // it is kept whole.
    if (const qsizetype dot = name.lastIndexOf(u'.'); dot > 0)
        name = name.left(dot);
    // The whole name, or a tail after a separator: "common.de", "intl_de", "app_pt_BR".
    std::optional<LanguageTag> longest;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // Tails start at the name's start or just after '.' or '_', never after '-'. They come
        // longest first, so the first known tag is the longest known one. "app_pt_BR" fails as a
        // whole, since "BR" is no variant, and "pt_BR" is returned.
        if (i > 0 && name[i - 1] != u'.' && name[i - 1] != u'_')
            continue;
        if (auto tag = parseLanguageTag(name.mid(i))) {
            if (tag->knownToCldr())
                return tag;
            if (!longest)
                longest = std::move(tag);
        }
    }
    std::optional<LanguageTag> folder;
    // There must be a separator with something before it. The folder is the part between the two
    // separators before the name: "_locales/de/messages.json" gives "de".
    if (nameStart >= 2) {
        qsizetype folderStart = nameStart - 1;
        while (folderStart > 0 && path[folderStart - 1] != u'/' && path[folderStart - 1] != u'\\')
            --folderStart;
        folder = parseLanguageTag(path.mid(folderStart, nameStart - 1 - folderStart));
    }
    // A folder is named for a language CLDR knows, or for something else ("app").
    if (folder && folder->knownToCldr())
        return folder;
    // Without a known folder, this is the longest tail that parsed, even if CLDR didn't know it.
    return longest;
}

bool languageOrderBefore(const LanguageTag &a, const LanguageTag &b)
{
    // Compares the joined forms, so tags differing only in spelling or case order as equal.
    return a.bcp47().compare(b.bcp47(), Qt::CaseInsensitive) < 0;
}

}  // namespace tessaly
