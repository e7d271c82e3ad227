// The CSV import over any bytes (any encoding, quoting, columns and values), as the import
// command uses it: it never harms the data set it imports into. A refused text leaves the data
// set exactly as it was; an accepted one gives a data set that saves and opens again as itself.

#include "support/DataFileRoundTrip.h"
#include "support/StartedProgram.h"

#include "interchange/Csv.h"
#include "interchange/CsvExchange.h"

#include <cstdio>
#include <cstdlib>

using namespace zw7j;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const AppState& started = StartedState();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    DataCopy copy = started.data.working;
    const CsvImport result = ImportCsv(CsvTextFromBytes(bytes), copy, started.identity.limits);
    CsvImportSummary(result);
    if (!result.error) {
        CheckAcceptedFileRoundTrip(copy);
    } else if (DataFileBytes(copy) != DataFileBytes(started.data.working)) {
        std::fprintf(stderr, "a refused import changed the data set\n");
        std::abort();
    }
    return 0;
}
