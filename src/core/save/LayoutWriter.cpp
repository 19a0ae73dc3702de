#include "LayoutWriter.h"

#include "save/MemberMatch.h"
#include "save/SourceLayout.h"
#include "save/StyledJson.h"

namespace tessaly {

namespace {

bool hasLineBreak(std::string_view space) { return space.find('\n') != std::string_view::npos; }

std::string_view afterLastLineBreak(std::string_view space)
{
    const std::size_t lineBreak = space.rfind('\n');
    return lineBreak == std::string_view::npos ? space : space.substr(lineBreak + 1);
}

// How the members of one object of the file are spaced: what a member that
// is new there, or that moves to or from the first place, takes.
struct ObjectSpacing {
    std::string_view firstLead;  // after the '{'
    std::string_view otherLead;  // after a ','
    std::string_view trail;      // before a ','
    std::string_view close;      // before the '}'
};

class LayoutPatcher {
public:
    LayoutPatcher(SourceLayout &layout, TextOutput &out)
        : m_layout(layout)
        , m_out(out)
        , m_writer(layout.style(), out)
    {
    }

    // Writes `now` where the file holds `saved` at `span`; `where` lays it
    // out when the file's object had no member to follow.
    void object(const ObjectSpan span, const JsonObject &saved, const JsonObject &now, const Placement &where)
    {
        if (span.memberCount == 0 || now.empty()) {
            m_writer.object(now, where);
            return;
        }
        const MemberMatch match = matchMembers(saved, now, Renames::SameKind);
        const ObjectSpacing spacing = spacingOf(span);
        // A new member takes the look of the member before it that the file
        // holds, or of the first after it when there is none before.
        std::size_t neighbourAt = 0;
        for (std::size_t j = 0; j < now.size(); ++j) {
            if (match.beforeOf[j] != MemberMatch::none) {
                neighbourAt = match.beforeOf[j];
                break;
            }
        }
        m_out.put('{');
        std::size_t previous = MemberMatch::none;
        for (std::size_t j = 0; j < now.size(); ++j) {
            if (j > 0) {
                const bool trailOfItsOwn = previous != MemberMatch::none && previous + 1 < span.memberCount;
                m_out.append(trailOfItsOwn ? trailOf(m_layout.member(span, previous)) : spacing.trail);
                m_out.put(',');
            }
            const std::size_t before = match.beforeOf[j];
            const JsonObject::Member &member = now.at(j);
            if (before == MemberMatch::none) {
                newMember(member, span, saved, neighbourAt, j == 0, spacing, where);
            } else {
                neighbourAt = before;
                keptMember(member, span, saved, before, match.renamed[j], j == 0, spacing);
            }
            previous = before;
        }
        m_out.append(spacing.close);
        m_out.put('}');
    }

private:
    ObjectSpacing spacingOf(const ObjectSpan &span) const
    {
        const MemberSpan &first = m_layout.member(span, 0);
        const MemberSpan &last = m_layout.member(span, span.memberCount - 1);
        ObjectSpacing spacing;
        spacing.firstLead = leadOf(first);
        spacing.close = m_layout.slice(last.valueEnd, span.close);
        if (span.memberCount > 1) {
            spacing.otherLead = leadOf(m_layout.member(span, 1));
            spacing.trail = trailOf(first);
        } else if (hasLineBreak(spacing.firstLead) || !spacing.firstLead.empty()) {
            spacing.otherLead = spacing.firstLead;
        } else {
            // {"a": 1} spaces its members as it spaces its colons.
            spacing.otherLead = colonOf(first).ends_with(' ') ? " " : "";
        }
        return spacing;
    }

    std::string_view leadOf(const MemberSpan &member) const { return m_layout.slice(member.lead, member.key); }
    std::string_view colonOf(const MemberSpan &member) const { return m_layout.slice(member.keyEnd, member.value); }
    std::string_view trailOf(const MemberSpan &member) const
    {
        return m_layout.slice(member.valueEnd, member.trailEnd);
    }

    // How a value written whole after this lead, as the member at `position`
    // of `span` (where the file holds `saved`), is laid out: on lines of its
    // own when its member is, unless the objects beside it stand each on one line.
    Placement placementAfter(std::string_view lead, std::string_view indent, std::string_view colon,
        const ObjectSpan &span, const JsonObject &saved, std::size_t position, const ObjectSpacing &spacing)
    {
        Placement placement;
        placement.multiline = hasLineBreak(lead);
        placement.indent = std::string(indent);
        placement.colon = colon;
        ObjectSpacing inlineSpacing = spacing;
        if (const std::optional<ObjectSpan> example =
                placement.multiline ? objectNear(span, saved, position) : std::nullopt) {
            if (!hasLineBreak(m_layout.slice(example->open, example->close))) {
                placement.multiline = false;
                inlineSpacing = spacingOf(*example);
                placement.colon = colonOf(m_layout.member(*example, 0));
            }
        }
        if (!placement.multiline) {
            placement.inlineFirst = inlineSpacing.firstLead;
            placement.inlineOther = inlineSpacing.otherLead;
            placement.inlineClose = inlineSpacing.close;
        }
        return placement;
    }

    // The nearest object with members among the few around `position`.
    std::optional<ObjectSpan> objectNear(const ObjectSpan &span, const JsonObject &saved, std::size_t position)
    {
        constexpr std::size_t reach = 8;
        for (std::size_t distance = 0; distance <= reach; ++distance) {
            for (const std::size_t candidate : {position - distance, position + distance}) {
                if (candidate >= span.memberCount)  // also where position - distance wrapped
                    continue;
                const JsonValue &value = saved.at(candidate).value;
                if (!value.isObject() || value.asObject().empty())
                    continue;
                const std::uint32_t object = objectOf(m_layout.member(span, candidate), value.asObject());
                if (object != SourceLayout::noObject)
                    return m_layout.object(object);
            }
        }
        return std::nullopt;
    }

    // The spans of a member's object, scanned now where the scan skipped it.
    std::uint32_t objectOf(const MemberSpan &member, const JsonObject &saved)
    {
        return m_layout.scanObjectOf(member, saved);
    }

    void keptMember(const JsonObject::Member &member, const ObjectSpan &object, const JsonObject &saved,
        std::size_t position, bool renamed, bool first, const ObjectSpacing &spacing)
    {
        const JsonValue &savedValue = saved.at(position).value;
        const MemberSpan span = m_layout.member(object, position);
        const bool wasFirst = position == 0;
        std::string_view lead = leadOf(span);
        // A member on a line of its own keeps its line; one on a shared line
        // takes the spacing of the place it moves to.
        if (first != wasFirst && !hasLineBreak(lead))
            lead = first ? spacing.firstLead : spacing.otherLead;
        m_out.append(lead);
        if (renamed)
            m_writer.text(member.key);
        else
            m_out.append(m_layout.slice(span.key, span.keyEnd));
        const std::string_view colon = colonOf(span);
        m_out.append(colon);
        if (member.value == savedValue) {
            m_out.append(m_layout.slice(span.value, span.valueEnd));
            return;
        }
        if (writeScalar(member.value))
            return;
        const Placement placement =
            placementAfter(lead, m_layout.lineIndentAt(span.key), colon, object, saved, position, spacing);
        const std::uint32_t inner = savedValue.isObject() ? objectOf(span, savedValue.asObject()) : SourceLayout::noObject;
        if (member.value.isObject() && inner != SourceLayout::noObject)
            this->object(m_layout.object(inner), savedValue.asObject(), member.value.asObject(), placement);
        else
            m_writer.value(member.value, placement);
    }

    // Texts and literals are written alike anywhere; only what nests has a layout.
    bool writeScalar(const JsonValue &value)
    {
        if (value.isText())
            m_writer.text(value.scalar());
        else if (value.kind() == JsonValue::Kind::Literal)
            m_out.append(value.scalar());
        else
            return false;
        return true;
    }

    void newMember(const JsonObject::Member &member, const ObjectSpan &object, const JsonObject &saved,
        std::size_t neighbourAt, bool first, const ObjectSpacing &spacing, const Placement &where)
    {
        const MemberSpan neighbour = m_layout.member(object, neighbourAt);
        const std::string_view neighbourLead = leadOf(neighbour);
        std::string lead;
        if (hasLineBreak(neighbourLead))
            lead = m_layout.style().newline + std::string(afterLastLineBreak(neighbourLead));
        else
            lead = std::string(first ? spacing.firstLead : spacing.otherLead);
        m_out.append(lead);
        m_writer.text(member.key);
        const std::string_view colon = colonOf(neighbour);
        m_out.append(colon);
        if (writeScalar(member.value))
            return;
        const std::string_view indent = hasLineBreak(lead) ? afterLastLineBreak(lead) : std::string_view(where.indent);
        m_writer.value(member.value, placementAfter(lead, indent, colon, object, saved, neighbourAt, spacing));
    }

    SourceLayout &m_layout;  // scans what it skipped, when an object there is wanted as an example
    TextOutput &m_out;
    StyledWriter m_writer;
};

}  // namespace

namespace {

bool writeInto(TextOutput &output, std::string_view original, const Document &saved, const Document &now)
{
    std::optional<SourceLayout> layout = SourceLayout::scan(original, saved, &now);
    if (!layout)
        return false;
    const ObjectSpan root = layout->root();
    output.append(original.substr(0, root.open));
    Placement top;
    top.indent = std::string(layout->lineIndentAt(root.open));
    top.colon = layout->style().colon;
    LayoutPatcher(*layout, output).object(root, saved, now, top);
    output.append(original.substr(root.close + 1));
    return true;
}

}  // namespace

bool writeKeepingLayout(std::string_view original, const Document &saved, const Document &now, std::string &out)
{
    TextOutput output(out);  // writes over what `out` held, in the memory it has
    output.room(original.size() + original.size() / 8);
    if (writeInto(output, original, saved, now))
        return true;
    output.moveTo(out.data());
    return false;
}

WriteOutcome writeKeepingLayout(std::string_view original, const Document &saved, const Document &now,
    std::string &buffer, const std::function<bool(std::string_view piece)> &write)
{
    TextOutput output(buffer, write);
    if (!writeInto(output, original, saved, now))
        return WriteOutcome::Refused;
    return output.finish() ? WriteOutcome::Written : WriteOutcome::WriteFailed;
}

std::optional<std::string> writeKeepingLayout(std::string_view original, const Document &saved, const Document &now)
{
    std::string out;
    if (!writeKeepingLayout(original, saved, now, out))
        return std::nullopt;
    return out;
}

}  // namespace tessaly
