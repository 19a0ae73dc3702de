/*
 * Indexes the source document's texts for translation suggestions. The constructor groups strings
 * by matching form, gives each distinct form a text id with its places, and builds postings from
 * trigram ids to text ids in a flat layout. suggestionsFor first offers the exact form's strings.
 * Then, for a form no longer than fuzzyLength, it offers those of the texts similarTexts finds,
 * whose Dice coefficient over trigrams reaches threshold. A place whose source text differs from
 * the one indexed (m_source) is skipped.
 */
#include "SuggestionIndex.h"

#include "check/Translations.h"
#include "document/DocumentFormat.h"
#include "document/Wtf8.h"
#include "translate/TextGrams.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace tessaly {

namespace {

// Marks a form with no text id, as textOf returns it.
constexpr std::uint32_t none = static_cast<std::uint32_t>(-1);
// How many postings a query reads before it counts only its best candidates
// exactly: a set whose texts share most of their trigrams (a few words in
// every order) would otherwise have it read all of them.
constexpr std::size_t postingBudget = 300000;
// After a budget cut, how many candidates with the most shared trigrams so far are recounted
// exactly.
constexpr std::size_t verifiedCandidates = 256;
constexpr std::size_t similarTextsKept = 64;
// Of one source text's strings, how many a query looks at.
constexpr std::size_t placesRead = 256;

const JsonValue *textOrNull(const Document &document, const Section &section, const KeyPath &path)
{
    const JsonValue *value = textIn(document, section, path);
    return value && value->isText() ? value : nullptr;
}

}  // namespace

SuggestionIndex::SuggestionIndex(const std::vector<Document> &documents)
{
    if (documents.empty())
        return;
    m_source = documents.front();
    struct Found {
        std::string form;
        Place place;
    };
    std::vector<Found> found;
    // A section is pushed only when it differs from the last one, and Place::section is its index
    // in m_sections.
    forEachSourceString(m_source, formatOf(documents), [&](const SourceString &string) {
        if (m_sections.empty() || !(m_sections.back() == string.section))
            m_sections.push_back(string.section);
        std::string form = matchingForm(string.text->scalar());
        // Texts whose matching form is empty are not indexed.
        if (!form.empty())
            found.push_back({std::move(form), {std::uint32_t(m_sections.size() - 1), string.path}});
    });
    // The strings of one form together, in the grid's order among themselves.
    std::vector<std::uint32_t> order(found.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting the indexes rather than the entries, stably, keeps strings of one form in grid
    // order, so a text's places run in grid order.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return found[a].form < found[b].form; });
    m_places.reserve(found.size());
    std::vector<std::uint32_t> textGrams;   // every text's trigram ids, one text after another
    std::vector<std::uint32_t> postingCounts;
    for (std::size_t i = 0; i < order.size(); ++i) {
        Found &entry = found[order[i]];
        // A new form starts a text: its first place, its offset in m_forms, and its trigrams. A
        // form longer than fuzzyLength gets none, so it is only ever found exactly.
        if (i == 0 || entry.form != found[order[i - 1]].form) {
            m_textPlaces.push_back(std::uint32_t(m_places.size()));
            m_formStarts.push_back(std::uint32_t(m_forms.size()));
            m_forms += entry.form;
            const std::u32string characters = codePointsOf(entry.form);
            const std::vector<std::uint64_t> grams =
                characters.size() <= fuzzyLength ? trigramsOf(characters) : std::vector<std::uint64_t>();
            m_gramCounts.push_back(std::uint32_t(grams.size()));
            for (const std::uint64_t gram : grams) {
                // A trigram seen for the first time takes the next id; postingCounts[id] grows
                // each time a text lists it.
                const auto [at, added] = m_gramIds.try_emplace(gram, std::uint32_t(postingCounts.size()));
                if (added)
                    postingCounts.push_back(0);
                ++postingCounts[at->second];
                textGrams.push_back(at->second);
            }
        }
        m_places.push_back(std::move(entry.place));
    }
    // Closing entries: text t's places are m_places[m_textPlaces[t], m_textPlaces[t+1]), and its
    // form is m_forms between m_formStarts[t] and m_formStarts[t+1].
    m_textPlaces.push_back(std::uint32_t(m_places.size()));
    m_formStarts.push_back(std::uint32_t(m_forms.size()));
    found = {};
    // The keys are views into m_forms, which must not change after this.
    for (std::uint32_t text = 0; text < textCount(); ++text)
        m_textByForm.emplace(formOf(text), text);
    m_postingStarts.assign(postingCounts.size() + 1, 0);
    // Counts become starts; e.g. counts {2, 1, 3} give starts {0, 2, 3, 6}, and id g's texts are
    // m_postings[starts[g], starts[g+1]).
    std::partial_sum(postingCounts.begin(), postingCounts.end(), m_postingStarts.begin() + 1);
    m_postings.resize(textGrams.size());
    // One write cursor per id; filling text by text leaves each posting list in ascending text
    // order.
    std::vector<std::uint32_t> filled(m_postingStarts.begin(), m_postingStarts.end() - 1);
    std::size_t next = 0;
    for (std::uint32_t text = 0; text < textCount(); ++text) {
        for (std::uint32_t k = 0; k < m_gramCounts[text]; ++k)
            m_postings[filled[textGrams[next++]]++] = text;
    }
}

std::string_view SuggestionIndex::formOf(std::uint32_t text) const
{
    return std::string_view(m_forms).substr(m_formStarts[text], m_formStarts[text + 1] - m_formStarts[text]);
}

std::uint32_t SuggestionIndex::textOf(std::string_view form) const
{
    const auto found = m_textByForm.find(form);
    return found == m_textByForm.end() ? none : found->second;
}

std::size_t SuggestionIndex::sharedWith(std::uint32_t text, const std::vector<std::uint64_t> &grams,
    std::vector<char> &seen) const
{
    // seen marks query trigrams already matched, so a trigram the text holds twice counts once;
    // lower_bound relies on grams being sorted.
    seen.assign(grams.size(), 0);
    std::size_t shared = 0;
    forEachTrigram(codePointsOf(formOf(text)), [&](std::uint64_t gram) {
        const auto found = std::lower_bound(grams.begin(), grams.end(), gram);
        if (found != grams.end() && *found == gram && !std::exchange(seen[std::size_t(found - grams.begin())], 1))
            ++shared;
    });
    return shared;
}

std::vector<SuggestionIndex::Similar> SuggestionIndex::similarTexts(const std::vector<std::uint64_t> &grams,
    std::uint32_t exclude) const
{
    struct Known {
        std::uint32_t id;
        std::uint32_t postings;
    };
    std::vector<Known> known;
    for (const std::uint64_t gram : grams) {
        if (const auto found = m_gramIds.find(gram); found != m_gramIds.end())
            known.push_back({found->second, m_postingStarts[found->second + 1] - m_postingStarts[found->second]});
    }
    // The rarest first: when the budget runs out, what is left unread is what most texts share.
    std::sort(known.begin(), known.end(), [](const Known &a, const Known &b) { return a.postings < b.postings; });
    // Shared-trigram counts per text; touched holds each text met, once, in the order first met.
    std::vector<std::uint16_t> shared(textCount(), 0);
    std::vector<std::uint32_t> touched;
    std::size_t read = 0;
    bool complete = true;
    for (const Known &gram : known) {
        // The first list is read even when it alone passes the budget; a later one that would pass
        // it stops reading and leaves the counts partial.
        if (read > 0 && read + gram.postings > postingBudget) {
            complete = false;
            break;
        }
        for (std::uint32_t at = m_postingStarts[gram.id]; at < m_postingStarts[gram.id + 1]; ++at) {
            if (shared[m_postings[at]]++ == 0)
                touched.push_back(m_postings[at]);
        }
        read += gram.postings;
    }
    // Dice's coefficient reaches the threshold only between these sizes.
    const double smallest = double(grams.size()) * threshold / (2 - threshold);
    const double largest = double(grams.size()) * (2 - threshold) / threshold;
    std::erase_if(touched, [&](std::uint32_t text) {
        return text == exclude || m_gramCounts[text] < smallest || m_gramCounts[text] > largest;
    });
    // Only when reading stopped short: the best verifiedCandidates by partial count are kept, and
    // each is recounted exactly by sharedWith.
    if (!complete && touched.size() > verifiedCandidates) {
        std::partial_sort(touched.begin(), touched.begin() + verifiedCandidates, touched.end(),
            [&](std::uint32_t a, std::uint32_t b) { return shared[a] > shared[b]; });
        touched.resize(verifiedCandidates);
    }
    std::vector<Similar> similar;
    std::vector<char> seen;
    for (const std::uint32_t text : touched) {
        const std::size_t common = complete ? shared[text] : sharedWith(text, grams, seen);
        const double score = diceOf(common, grams.size(), m_gramCounts[text]);
        if (score >= threshold)
            similar.push_back({text, score});
    }
    // Best score first, ties by lower text id, so the same query gives the same order.
    std::sort(similar.begin(), similar.end(),
        [](const Similar &a, const Similar &b) { return a.score != b.score ? a.score > b.score : a.text < b.text; });
    if (similar.size() > similarTextsKept)
        similar.resize(similarTextsKept);
    return similar;
}

std::vector<Suggestion> SuggestionIndex::suggestionsFor(const std::vector<Document> &documents,
    const Section &section, const KeyPath &path, std::size_t file, std::size_t count) const
{
    std::vector<Suggestion> suggestions;
    // File 0 is the source, so it gets none; nor does an empty path, a file past the documents or
    // an empty index.
    if (file == 0 || file >= documents.size() || path.empty() || textCount() == 0)
        return suggestions;
    const JsonValue *source = textOrNull(documents.front(), section, path);
    const std::string form = source ? matchingForm(source->scalar()) : std::string();
    if (form.empty())
        return suggestions;
    std::vector<std::string> offered;
    // The translations the file has for one source text, best first, after those offered before.
    const auto offer = [&](std::uint32_t text, double score, bool exact) {
        struct Candidate {
            Suggestion suggestion;
            std::string translation;
            bool sameSpelling;
        };
        std::vector<Candidate> candidates;
        // At most placesRead of one text's places are read, the first in grid order.
        const std::uint32_t end = std::min<std::uint32_t>(m_textPlaces[text + 1], m_textPlaces[text] + placesRead);
        for (std::uint32_t at = m_textPlaces[text]; at < end; ++at) {
            const Place &place = m_places[at];
            const Section &placeSection = m_sections[place.section];
            // The string asked about is never its own suggestion.
            if (placeSection == section && place.path == path)
                continue;
            const JsonValue *now = textOrNull(documents.front(), placeSection, place.path);
            const JsonValue *indexed = textOrNull(m_source, placeSection, place.path);
            const JsonValue *translation = textOrNull(documents[file], placeSection, place.path);
            // A place counts only where its source text now is the one indexed and the file holds
            // a non-empty translation there.
            if (!now || !indexed || now->scalar() != indexed->scalar() || !translation || translation->scalar().empty())
                continue;
            const std::string_view translated = translation->scalar();
            // A translation already offered for a better text is not repeated.
            if (std::find(offered.begin(), offered.end(), translated) != offered.end())
                continue;
            const auto same = std::find_if(candidates.begin(), candidates.end(),
                [&](const Candidate &candidate) { return candidate.translation == translated; });
            // A translation met again adds a use, and is spelt like the asked string's source if
            // any of its places is.
            if (same != candidates.end()) {
                ++same->suggestion.uses;
                same->sameSpelling = same->sameSpelling || now->scalar() == source->scalar();
                continue;
            }
            Suggestion suggestion{qStringFromWtf8(translated), score, exact, qStringFromWtf8(now->scalar()),
                qStringFromWtf8(placeSection.groupKey()), pathToStrings(place.path), 1};
            candidates.push_back({std::move(suggestion), std::string(translated), now->scalar() == source->scalar()});
        }
        // The source spelt as the string's own first, then the most used.
        std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
            return a.sameSpelling != b.sameSpelling ? a.sameSpelling : a.suggestion.uses > b.suggestion.uses;
        });
        for (Candidate &candidate : candidates) {
            // At count the rest, of this text and of the texts after it, go unoffered.
            if (suggestions.size() == count)
                return;
            offered.push_back(std::move(candidate.translation));
            suggestions.push_back(std::move(candidate.suggestion));
        }
    };
    const std::uint32_t same = textOf(form);
    // The exact form comes first with score 1.0, and similarTexts leaves it out.
    if (same != none)
        offer(same, 1.0, true);
    const std::u32string characters = codePointsOf(form);
    // A form longer than fuzzyLength has no trigrams in the index, so there is nothing fuzzy to
    // find.
    if (suggestions.size() >= count || characters.size() > fuzzyLength)
        return suggestions;
    for (const Similar &similar : similarTexts(trigramsOf(characters), same)) {
        if (suggestions.size() >= count)
            break;
        offer(similar.text, similar.score, false);
    }
    return suggestions;
}

std::size_t SuggestionIndex::memoryBytes() const
{
    // An estimate: a key of up to 15 characters is taken to be held inline, and a hash map is
    // taken as one node per entry plus one pointer per bucket.
    std::size_t bytes = sizeof(*this) + m_forms.capacity();
    bytes += m_sections.capacity() * sizeof(Section);
    for (const Place &place : m_places) {
        bytes += sizeof(place) + place.path.capacity() * sizeof(std::string);
        for (const std::string &key : place.path)
            bytes += key.capacity() > 15 ? key.capacity() + 1 : 0;
    }
    const auto vectorBytes = [](const auto &vector) { return vector.capacity() * sizeof(vector[0]); };
    bytes += vectorBytes(m_textPlaces) + vectorBytes(m_formStarts) + vectorBytes(m_gramCounts)
        + vectorBytes(m_postingStarts) + vectorBytes(m_postings);
    // A node of a hash map holds its key, its value and a link; its bucket, a pointer.
    bytes += m_textByForm.size() * (sizeof(std::string_view) + 2 * sizeof(void *)) + m_textByForm.bucket_count() * sizeof(void *);
    bytes += m_gramIds.size() * (2 * sizeof(std::uint64_t) + sizeof(void *)) + m_gramIds.bucket_count() * sizeof(void *);
    return bytes;
}

}  // namespace tessaly
