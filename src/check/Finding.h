#pragma once
#include <QList>
#include <QString>

namespace zw7j {

// How bad a finding is. An error: the radio would refuse the value, or the image would carry
// something else than the data set holds. A warning: it is written as it is, but is probably not
// what was meant.
enum class Severity { Error, Warning };

constexpr int kNoChannel = 0;

// One thing the check found in a data set.
struct Finding {
    Severity severity = Severity::Error;
    int channel = kNoChannel;   // the channel number as `show --json` gives it (221 is VFO-A-V), or none
    QString field;              // the `show --json` name of the field, an option's name, or "Banks"; empty for none
    QString message;            // plain words, naming the value
    int item = 0;               // the bank (1-10) of a "Banks" finding, the memory (1-9) of a "DtmfMemories" one

    bool operator==(const Finding&) const = default;
};

// "error" or "warning", as the command line prints it.
QString SeverityName(Severity severity);

// The channel's label as the grid shows it ("12", "L3", "VFO-A-V"); empty for a finding on no
// channel.
QString FindingLabel(const Finding& finding);

struct FindingCounts {
    int errors = 0;
    int warnings = 0;
};

FindingCounts CountFindings(const QList<Finding>& findings);

// The counts in one line: "2 errors, 1 warning", "0 errors, 0 warnings".
QString FindingsSummary(const FindingCounts& counts);

} // namespace zw7j
