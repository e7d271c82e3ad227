// The clone image decoder over any 8528 bytes a radio might hold, followed by the encoder. The
// first write may tidy what the radio held, but after it the image must be settled: reading that
// image and writing it again gives the same bytes, or every read and write would change the
// radio a little more.
//
// Input: the image (a shorter input is padded with 0xFF, as erased memory reads), then
// optionally one byte, the radio's type code.

#include "support/AffirmingPrompter.h"
#include "support/StartedProgram.h"

#include "codec/Codec.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace zw7j;

namespace {

// A data copy as a new one starts, made once: a copy of it shares its 232 names instead of
// allocating them anew for every read, which the sanitizer makes the dearest part of a run.
const DataCopy& NewCopy()
{
    static const DataCopy fresh;
    return fresh;
}

// What a write of the decoded image sends, or nothing when the encoder refuses it.
std::optional<CloneImage> ReadThenWrite(const CloneImage& image, uint8_t typeCode)
{
    DataCopy copy = NewCopy();
    DecodeImage(image, copy, typeCode, StartedState().PChannelDefaults);
    CloneImage written;
    AffirmingPrompter prompter;
    if (!EncodeImage(written, copy, typeCode, prompter))
        return std::nullopt;
    return written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CloneImage image;
    image.fill(0xFF);
    std::copy_n(data, std::min<size_t>(size, image.size()), image.begin());
    const uint8_t typeCode = size > image.size() ? data[image.size()] : 0;

    const auto once = ReadThenWrite(image, typeCode);
    if (!once)
        return 0;   // refused with a message before anything is sent: fine
    const auto twice = ReadThenWrite(*once, typeCode);
    if (!twice || *twice != *once) {
        std::fprintf(stderr, "an image written once changes when it is read and written again\n");
        std::abort();
    }
    return 0;
}
