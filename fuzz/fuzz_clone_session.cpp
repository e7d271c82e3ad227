// The clone exchange's receive path fed whatever a radio (or line noise) might send: echoes,
// acknowledgements, identity frames and blocks that are right, damaged, cut short, too long or
// in pieces. Every question is answered yes, so the exchange goes as deep as the bytes allow;
// a finished read decodes what it received into the data set.
//
// Input: one byte whose lowest bit picks write (1) or read (0), then the radio's answers in the
// form ScriptedRadioTransport reads. A silence lets the session's wait run out at once, so the
// repeated requests, the Retry question and the restart are reached without waiting. When the
// bytes run out the user cancels.

#include "support/AffirmingPrompter.h"
#include "support/FuzzInput.h"
#include "support/ManualWaitTimer.h"
#include "support/ScriptedRadioTransport.h"
#include "support/StartedProgram.h"

#include "link/CloneSession.h"

#include <QCoreApplication>
#include <memory>

using namespace zw7j;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    AppState state = StartedState();
    FuzzInput input(data, size);
    const bool write = input.takeByte() & 1;

    AffirmingPrompter prompter;
    auto waitTimer = std::make_unique<ManualWaitTimer>();
    ManualWaitTimer* wait = waitTimer.get();
    CloneSession session(state, prompter, std::move(waitTimer));
    auto transport = std::make_unique<ScriptedRadioTransport>(input);
    ScriptedRadioTransport* port = transport.get();
    const bool prepared = write ? session.PrepareWrite(std::move(transport)) : session.PrepareRead(std::move(transport));
    if (!prepared)
        return 0;
    session.SendProgram();
    while (session.isRunning()) {
        const ScriptedRadioTransport::Step step = port->deliverNext();
        if (step == ScriptedRadioTransport::Step::Over)
            break;
        if (step == ScriptedRadioTransport::Step::Silent)
            wait->runOut();
    }
    if (session.isRunning())
        session.Cancel();
    QCoreApplication::sendPostedEvents();
    return 0;
}
