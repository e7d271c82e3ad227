// Writes the inputs of fuzz_clone_session (in the form ScriptedRadioTransport reads) for a whole
// successful read and a whole successful write with the radio holding IMAGE, and for each of them
// once more with a radio that falls silent at one block until the Retry question restarts the
// exchange: `make-session-seeds IMAGE OUTDIR`.

#include "codec/ImageFile.h"
#include "link/CloneFrames.h"
#include "link/CloneSession.h"

#include <QDir>
#include <QFile>
#include <cstdio>

using namespace zw7j;

namespace {

void AddAnswer(QByteArray& script, const QByteArray& answer)
{
    script += char(answer.size());
    script += answer;
}

constexpr char kSilence = char(0xFE);    // ScriptedRadioTransport: the wait runs out

// PROGRAM, identity, then one answer per block, then END. With a `silentBlock`, the radio does
// not answer that block's sends; after Retry, END, PROGRAM and the identity start it over and
// the exchange resumes with that block.
QByteArray Conversation(bool write, const CloneImage& image, int silentBlock = -1)
{
    QByteArray script(1, write ? '\1' : '\0');
    const QByteArray ack(1, char(frame::kAck));
    const auto greet = [&] {
        AddAnswer(script, frame::kProgramAck.toByteArray());
        AddAnswer(script, BuildIdentFrame("QN-80K", 0, "V100", 0));
    };
    greet();
    for (int address = kCloneFirstBlock, block = 0; address <= kCloneLastBlock; address += kCloneBlockSize, ++block) {
        if (block == silentBlock) {
            script += QByteArray(CloneSession::kSendsPerRequest, kSilence);
            AddAnswer(script, ack);     // to END
            greet();
        }
        AddAnswer(script, write ? ack : BuildBlockFrame(image, address));
    }
    AddAnswer(script, ack);
    return script;
}

bool Save(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-session-seeds IMAGE OUTDIR\n");
        return 2;
    }
    const auto image = ReadImageFile(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!image || !out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make-session-seeds: cannot read %s or make %s\n", argv[1], argv[2]);
        return 1;
    }
    const bool saved = Save(out.filePath(QStringLiteral("read")), Conversation(false, *image))
        && Save(out.filePath(QStringLiteral("write")), Conversation(true, *image))
        && Save(out.filePath(QStringLiteral("read-retry")), Conversation(false, *image, 100))
        && Save(out.filePath(QStringLiteral("write-retry")), Conversation(true, *image, 0));
    return saved ? 0 : 1;
}
