// The save decoder and the record reader: a save file's Base64 and AES layer, then the JSON
// record. Whatever a damaged file holds, reading it gives a record or an error, and a record
// read back writes out and reads in again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "save/DataMap.h"
#include "services/Encryption.h"

namespace {

void CheckRecord(const std::string& json) {
    std::string error;
    const auto record = DataMap::FromJsonText(json, error);
    if (!record) return;
    const std::string again = record->ToJsonText();
    const auto reread = DataMap::FromJsonText(again, error);
    if (!reread || reread->ToJsonText() != again) std::abort();  // the save format must round-trip
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckRecord(bytes);
    if (auto plain = En_Decryption::Encryption::AESDecryption(bytes, "kpmFuzzKey1")) CheckRecord(*plain);
    return 0;
}
