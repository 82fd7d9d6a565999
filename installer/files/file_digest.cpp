/*
 * Computes a SHA-256 checksum with the system's CNG functions and returns it as text. The calls
 * depend on each other: open the algorithm, ask how much memory a hash object needs, create the
 * hash in that memory, feed the bytes, finish. UniqueHandle closes both handles on every way out,
 * and each failing call ends in the same InstallError.
 */
#include "file_digest.h"

#include <windows.h>
// bcrypt.h needs the types of windows.h.
#include <bcrypt.h>

#include <algorithm>
#include <vector>

#include "install_error.h"
#include "win32/unique_handle.h"

namespace installer {

namespace {

// Tells UniqueHandle how to recognise and close an algorithm handle; these start as nullptr, not
// INVALID_HANDLE_VALUE.
struct AlgorithmTraits {
  using Handle = BCRYPT_ALG_HANDLE;
  static Handle None() { return nullptr; }
  static bool IsValid(Handle handle) { return handle != nullptr; }
  static BOOL Close(Handle handle) { return BCRYPT_SUCCESS(BCryptCloseAlgorithmProvider(handle, 0)); }
};

struct HashTraits {
  using Handle = BCRYPT_HASH_HANDLE;
  static Handle None() { return nullptr; }
  static bool IsValid(Handle handle) { return handle != nullptr; }
  static BOOL Close(Handle handle) { return BCRYPT_SUCCESS(BCryptDestroyHash(handle)); }
};

// SHA-256 yields 256 bits, so 32 bytes and 64 hex digits.
constexpr ULONG kDigestBytes = 32;

InstallError NoChecksum() { return InstallError(L"Cannot compute a SHA-256 checksum"); }

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
  BCRYPT_ALG_HANDLE rawAlgorithm = nullptr;
  if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&rawAlgorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0))) {
    throw NoChecksum();
  }
  const win32::UniqueHandle<AlgorithmTraits> algorithm(rawAlgorithm);

  // Windows Vista wants the hash object's memory from its caller; it must outlive the hash.
  DWORD objectLength = 0;
  ULONG got = 0;
  if (!BCRYPT_SUCCESS(BCryptGetProperty(algorithm.Get(), BCRYPT_OBJECT_LENGTH, reinterpret_cast<PUCHAR>(&objectLength),
                                        sizeof objectLength, &got, 0))) {
    throw NoChecksum();
  }
  std::vector<UCHAR> object(objectLength);
  BCRYPT_HASH_HANDLE rawHash = nullptr;
  if (!BCRYPT_SUCCESS(BCryptCreateHash(algorithm.Get(), &rawHash, object.data(), objectLength, nullptr, 0, 0))) {
    throw NoChecksum();
  }
  // Declared after `object` and `algorithm`: locals are destroyed in reverse order, so the hash
  // goes while its memory and its provider still exist.
  const win32::UniqueHandle<HashTraits> hash(rawHash);

  for (std::size_t at = 0; at < bytes.size();) {
    // BCryptHashData takes a ULONG length, which a size_t may exceed, so input goes in pieces of
    // at most 16 MiB: 40 MiB become 16, 16 and 8. Empty input skips the loop and still gets its
    // valid digest.
    const ULONG chunk = static_cast<ULONG>(std::min<std::size_t>(bytes.size() - at, 1u << 24));
    // The input is only read, whatever the parameter's type says.
    if (!BCRYPT_SUCCESS(
            BCryptHashData(hash.Get(), reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data() + at)), chunk, 0))) {
      throw NoChecksum();
    }
    at += chunk;
  }
  UCHAR digest[kDigestBytes];
  if (!BCRYPT_SUCCESS(BCryptFinishHash(hash.Get(), digest, kDigestBytes, 0))) throw NoChecksum();

  constexpr char kHexDigits[] = "0123456789abcdef";
  std::string hex;
  for (const UCHAR byte : digest) {
    // High half first: the byte 0xA7 becomes "a7".
    hex += kHexDigits[byte >> 4];
    hex += kHexDigits[byte & 0x0F];
  }
  return hex;
}

}  // namespace installer
