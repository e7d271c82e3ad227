#pragma once
#include "check/Finding.h"
#include "core/DataSet.h"
#include "values/Bands.h"

#include <QList>

namespace zw7j {

// Checks a data set against what the radio takes and what its memory image can carry, before it
// is written. The findings come channel by channel (in channel-number order), then the function
// settings and DTMF memories, then the banks. Nothing is changed. Fast enough to run after every
// edit: a full data set takes well under a millisecond.
//
// Errors: a coded field outside its list; a receive frequency outside the bands its row may hold;
// on channels 1-220 a transmit frequency (given, or receive plus or minus the offset) outside the
// transmit bands or in the broadcast band; a name or CW ID with a character the radio cannot
// show, or longer than the radio keeps; a password with other characters than digits; a DTMF
// memory with other characters than 0-9, A-D, "*", "#" and the "-" that pads its end; an offset,
// a channel number, an in-use mark or a bank entry the image cannot carry as it is.
// Warnings: a frequency off the channel grid; two memory channels with the same receive frequency
// and tone settings; a bank slot naming a channel not in use, or a channel twice in one bank; a
// programmable key in channel mode naming a channel not in use; a scan range with one limit, or
// a lower limit not below its upper one; the VFO scan naming an incomplete range; a tone squelch
// type whose tones (or codes) are both Off.
QList<Finding> CheckDataSet(const DataCopy& copy, const BandLimits& limits);

} // namespace zw7j
