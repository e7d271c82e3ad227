#pragma once
#include "core/RadioIdentity.h"
#include "link/CloneFrames.h"

namespace zw7j {

class Prompter;

// Whether the radio that identified itself may be read (exchangeMode 1) or written (exchangeMode 2).
// Shows each reason for a refusal in turn: the model or the version, then the band. A read takes
// any radio whose model code is "QN-80K"; a write wants exactly the data set's model and band.
bool CheckIdent(const RadioIdent& radio, int exchangeMode, const RadioIdentity& data, Prompter& prompter);

// After a read the radio's identity becomes the data set's.
void AdoptRadioIdentity(RadioIdentity& data, const RadioIdent& radio);

} // namespace zw7j
