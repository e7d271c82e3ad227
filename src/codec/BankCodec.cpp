/*
 * Moves bank membership between the data set's bank table and one bitmap per bank in the image,
 * one bit per channel up to kLastBankChannel.
 */
#include "codec/Codec.h"
#include "codec/ImageBits.h"
#include "codec/MemoryMap.h"

namespace zw7j {

using namespace memory_map;

void EncodeBanks(CloneImage& image, BankTable& banks)
{
    for (int bank = 1; bank <= kBankCount; ++bank) {
        for (int16_t& entry : banks[bank - 1]) {
            // The table itself loses such entries; zero and negative entries set no bit.
            if (entry > kLastBankChannel)
                entry = 0;
            if (entry > 0)
                SetBit(image, BankBitmapAddress(bank), entry);
        }
    }
}

void DecodeBanks(const CloneImage& image, BankTable& banks)
{
    for (int bank = 1; bank <= kBankCount; ++bank) {
        auto& members = banks[bank - 1];
        members.fill(0);
        // Members are packed from the front in ascending order; the rest stay 0.
        int filled = 0;
        for (int n = 1; n <= kLastBankChannel; ++n) {
            if (BitIsSet(image, BankBitmapAddress(bank), n))
                members[filled++] = static_cast<int16_t>(n);
        }
    }
}

} // namespace zw7j
