// Data protection that behaves like Windows': a blob hides its contents, and one that was altered
// or made on another machine is refused. It is no real cipher.
#include <algorithm>
#include <atomic>
#include <random>

#include "platform/Crypto.h"
#include "platform/Kernel.h"
#include "standin/kernel/Failures.h"
#include "standin/kernel/Reset.h"
#include "standin/kernel/Shared.h"
#include "standin/spooler/SpoolerControls.h"

namespace standin {
namespace {

constexpr size_t kSealSize = 8;

std::atomic<uint32_t> machine_key = 1;
const ResetHook data_protection_reset([] { machine_key = 1; });

// Its own inverse.
std::string Scramble(std::string bytes) {
  // Seeded afresh on each call, so the same key gives the same stream and a second pass undoes the
  // first.
  std::minstd_rand stream(machine_key);
  for (char& byte : bytes) byte = static_cast<char>(byte ^ (stream() >> 8));
  return bytes;
}

std::string Seal(const std::string& contents) {
  // The seal is the raw bytes of a hash of the contents, by which a change to them shows.
  const uint64_t hash = std::hash<std::string>()(contents);
  return {reinterpret_cast<const char*>(&hash), kSealSize};
}

std::string BytesOf(const DATA_BLOB& blob) { return {blob.pbData, blob.pbData + blob.cbData}; }

BOOL HandOut(const std::string& bytes, DATA_BLOB& blob) {
  // Windows' callers release the output with LocalFree, so it has to come from LocalAlloc.
  blob.pbData = static_cast<BYTE*>(LocalAlloc(0, bytes.size()));
  if (!blob.pbData) return FALSE;
  blob.cbData = static_cast<DWORD>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), blob.pbData);
  return TRUE;
}

}  // namespace

// Blobs made before this unscramble to other bytes, whose seal no longer matches, as if they came
// from another machine.
void ChangeMachineKey() { ++machine_key; }

}  // namespace standin

using namespace standin;

BOOL CryptProtectData(DATA_BLOB* input, const WCHAR*, DATA_BLOB*, void*, CRYPTPROTECT_PROMPTSTRUCT*,
                      DWORD, DATA_BLOB* output) {
  if (ShouldFail(__func__)) return FALSE;
  const std::string contents = BytesOf(*input);
  // The seal is scrambled along with the contents: 5 bytes in give 13 out.
  return HandOut(Scramble(Seal(contents) + contents), *output);
}

BOOL CryptUnprotectData(DATA_BLOB* input, WCHAR**, DATA_BLOB*, void*, CRYPTPROTECT_PROMPTSTRUCT*,
                        DWORD, DATA_BLOB* output) {
  if (ShouldFail(__func__)) return FALSE;
  const std::string sealed = Scramble(BytesOf(*input));
  // The minimum keeps substr() from throwing on a blob shorter than a seal; such a blob then fails
  // the comparison below, as Seal() returns 8 bytes even for empty contents.
  const std::string contents = sealed.substr(std::min(kSealSize, sealed.size()));
  if (!sealed.starts_with(Seal(contents))) return FailWith(ERROR_INVALID_DATA, FALSE);
  return HandOut(contents, *output);
}
