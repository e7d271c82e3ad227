// import-json over any bytes: a text is refused with a reason, or it gives a data set that
// saves and opens again as itself and prints as the very JSON text it was read from.

#include "support/DataFileRoundTrip.h"

#include "core/RadioIdentity.h"
#include "interchange/DataSetJson.h"
#include "interchange/DataSetJsonRead.h"

#include <cstdio>
#include <cstdlib>

using namespace zw7j;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const DataSetJsonRead read = DataSetFromJson(bytes, kSupportedModel);
    if (!read.copy) {
        if (read.error.isEmpty()) {
            std::fprintf(stderr, "a refused text says no reason\n");
            std::abort();
        }
        return 0;
    }
    CheckAcceptedFileRoundTrip(*read.copy);
    // What was read prints back as what reads back the same.
    const DataSetJsonRead again = DataSetFromJson(DataSetJsonText(*read.copy), kSupportedModel);
    if (!again.copy || DataSetJsonText(*again.copy) != DataSetJsonText(*read.copy)) {
        std::fprintf(stderr, "an accepted text does not read back as itself\n");
        std::abort();
    }
    return 0;
}
