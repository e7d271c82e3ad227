/*
 * Parses fault specifications for the virtual radio and decides which requests a fault spoils. A
 * table gives each kind its text name, its target when none is given, and which requests it may
 * touch. ParseRadioFault fills a RadioFault from that table, and AppliesTo checks a request
 * against both the kind's limits and the chosen target.
 */
#include "link/RadioFault.h"

#include <algorithm>
#include <array>

namespace zw7j {

namespace {

using Kind = RadioFault::Kind;
using Target = RadioFault::Target;

// One row per kind. The flags limit which targets the parser accepts and which requests AppliesTo
// lets through.
struct KindInfo {
    const char* name;
    Kind kind;
    Target defaultTarget;
    bool blocksOnly;    // spoils only the answer to a read or write block
    bool readOnly;      // spoils only read blocks
    bool writeOnly;     // spoils only write blocks
};

// Each Kind has exactly one row, and the names are the ones the parser matches after lowercasing.
constexpr std::array<KindInfo, 7> kKinds{{
    {"silent", Kind::Silent, Target::Any, false, false, false},
    {"badsum", Kind::BadChecksum, Target::Block, true, true, false},
    {"wrongaddr", Kind::WrongAddress, Target::Block, true, true, false},
    {"wronglen", Kind::WrongLength, Target::Block, true, true, false},
    {"stray", Kind::StrayByte, Target::Any, false, false, false},
    {"resend", Kind::Resend, Target::Block, true, false, true},
    {"gone", Kind::Gone, Target::Block, false, false, false},
}};

constexpr std::array<std::pair<const char*, Target>, 5> kTargets{{
    {"any", Target::Any}, {"program", Target::Program}, {"ident", Target::Ident},
    {"block", Target::Block}, {"end", Target::End},
}};

// A linear search; the first row is returned only for a kind that has no row.
const KindInfo& InfoOf(Kind kind)
{
    for (const KindInfo& info : kKinds) {
        if (info.kind == kind)
            return info;
    }
    return kKinds.front();
}

bool TargetMatches(Target target, int block, Request request, int blockIndex)
{
    switch (target) {
    case Target::Any:
        return true;
    case Target::Program:
        return request == Request::Program;
    case Target::Ident:
        return request == Request::Ident;
    case Target::End:
        return request == Request::End;
    case Target::Block:
        // A block of -1 matches any read or write block; any other value matches only that index.
        return (request == Request::ReadBlock || request == Request::WriteBlock)
            && (block < 0 || block == blockIndex);
    }
    return false;
}

} // namespace

bool RadioFault::AppliesTo(Request request, int blockIndex) const
{
    const KindInfo& info = InfoOf(kind);
    // The kind's limits are checked before the target: badsum, wrongaddr and wronglen spoil only
    // read blocks, and resend spoils only write blocks, whatever the target says.
    if ((info.readOnly && request != Request::ReadBlock) || (info.writeOnly && request != Request::WriteBlock))
        return false;
    return TargetMatches(target, block, request, blockIndex);
}

std::optional<RadioFault> ParseRadioFault(const QString& text)
{
    // Case and surrounding blanks are ignored, so " BadSum@12 " reads as "badsum@12".
    QString rest = text.trimmed().toLower();
    RadioFault fault;
    // The count is split off first, so it comes after WHERE: "resend@3:2" gives times 2 and leaves
    // "resend@3". A count that is empty, not a number or negative rejects the whole text; 0 means
    // kAlways.
    if (const qsizetype colon = rest.indexOf(QLatin1Char(':')); colon >= 0) {
        bool ok = false;
        fault.times = rest.mid(colon + 1).toInt(&ok);
        if (!ok || fault.times < 0)
            return std::nullopt;
        rest.truncate(colon);
    }
    QString where;
    if (const qsizetype at = rest.indexOf(QLatin1Char('@')); at >= 0) {
        where = rest.mid(at + 1);
        rest.truncate(at);
    }

    // An unknown kind name, including an empty one, is rejected.
    const KindInfo* info = nullptr;
    for (const KindInfo& candidate : kKinds) {
        if (rest == QLatin1String(candidate.name))
            info = &candidate;
    }
    if (!info)
        return std::nullopt;
    fault.kind = info->kind;
    fault.target = info->defaultTarget;
    // Without WHERE the kind's default target stands: Any for silent and stray, Block for the
    // rest, with block left at -1 for any block.
    if (where.isEmpty())
        return fault;

    bool isNumber = false;
    const int block = where.toInt(&isNumber);
    // A number picks one block for any kind, even silent or stray. It must be at least 0 and below
    // kCloneBlockCount.
    if (isNumber) {
        if (block < 0 || block >= kCloneBlockCount)
            return std::nullopt;
        fault.target = Target::Block;
        fault.block = block;
        return fault;
    }
    // A WHERE that is neither a number nor a target name, such as "12x", is rejected.
    const auto named = std::find_if(kTargets.begin(), kTargets.end(),
        [&](const auto& entry) { return where == QLatin1String(entry.first); });
    // Kinds limited to blocks accept only the name "block", so "badsum@end" is rejected.
    // "gone@end" is accepted, because gone is not limited to blocks.
    if (named == kTargets.end() || (info->blocksOnly && named->second != Target::Block))
        return std::nullopt;
    fault.target = named->second;
    return fault;
}

// Tells users the grammar that ParseRadioFault reads, with each kind and its default target.
const char* const kRadioFaultHelp =
    "Faults (--fault KIND[@WHERE][:N], the option may be given several times):\n"
    "  silent     no answer (the cable still echoes the request)\n"
    "  badsum     a read block with a wrong checksum\n"
    "  wrongaddr  a read block carrying the next block's address\n"
    "  wronglen   a read block whose length byte is 15\n"
    "  stray      one extra byte in front of the answer\n"
    "  resend     0x0A to a write block (\"send it again\"); the block is not stored\n"
    "  gone       the radio goes away: the simulator closes its terminal and ends\n"
    "WHERE is program, ident, end, block (any block), any, or a block number 0-531\n"
    "(block n is image address 0x0010 + 16 n). Without WHERE, silent and stray spoil the\n"
    "next answer of any kind, the others the next block. N is how many answers the fault\n"
    "spoils (default 1, 0 for every one).\n"
    "Examples: --fault silent:0  --fault badsum@12  --fault resend@3:2  --fault silent@end\n";

} // namespace zw7j
