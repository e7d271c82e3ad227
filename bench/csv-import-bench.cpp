// Times a CSV import of a file at the size cap (16 MB) and measures the memory it takes: every
// line is usable and most carry a note, the report's worst case. Prints the seconds, the peak
// memory above what the program held before the import, and the notes kept and counted.

#include "core/DataSet.h"
#include "interchange/Csv.h"
#include "interchange/CsvExchange.h"
#include "values/Bands.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

using namespace zw7j;

namespace {

long CurrentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// The processor time the program has had: on a shared machine the wall time says more of the
// other programs than of this one.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Lines of the full layout cycling through the memory channels, with a power in watts (a note)
// on three lines of four and a name cut on some.
QByteArray CsvAtTheCap()
{
    QByteArray text = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                      "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";
    for (int line = 0; text.size() < kLargestCsvFile - 200; ++line) {
        const int channel = line % 200 + 1;
        text += QByteArray::number(channel) + (line % 7 ? ",CH" : ",REPEATER") + QByteArray::number(line % 1000)
            + ",145." + QByteArray::number(100 + line % 800) + "000,+,0.600000,Tone,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,"
            + (line % 4 ? "5.0W" : "High") + ",,,,,\r\n";
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cap.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(CsvAtTheCap()) < 0)
            return 1;
    }
    const long before = CurrentKilobytes();
    const double cpuBefore = CpuSeconds();
    QElapsedTimer timer;
    timer.start();
    const CsvFile file = ReadCsvFile(path);
    if (!file.whyNot.isEmpty()) {
        std::fprintf(stderr, "csv-import-bench: %s: %s\n", qPrintable(path), qPrintable(file.whyNot));
        return 1;
    }
    DataCopy copy;
    const CsvImport result = ImportCsv(file.text, copy, BandLimits{});
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double cpuSeconds = CpuSeconds() - cpuBefore;
    const long added = PeakKilobytes() - before;
    if (result.error) {
        std::fprintf(stderr, "csv-import-bench: %s\n", qPrintable(*result.error));
        return 1;
    }
    std::printf("file: %lld bytes; channels imported: %d; lines skipped: %d; notes kept: %lld, counted: %d\n",
        QFile(path).size(), result.imported, result.skipped, result.report.size(), result.reportLinesNotKept);
    std::printf("import: %.3f s (%.3f s of processor time); peak memory added: %.1f MB\n", seconds, cpuSeconds,
        added / 1024.0);
    return 0;
}
