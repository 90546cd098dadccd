// The installer's signature: DSA with SHA-1 over the file's SHA-1 digest.
#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "ob/app/app_updater_install.h"

namespace {

constexpr size_t kChunk = 65536;

// Frees the key on every return path; a null key is allowed. Copying the struct would free the key
// twice, so it is passed by reference.
struct Pkey {
  EVP_PKEY* key = nullptr;
  ~Pkey() { EVP_PKEY_free(key); }
};

// The allocation can fail, so users test ctx for null before the first call.
struct MdCtx {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  ~MdCtx() { EVP_MD_CTX_free(ctx); }
};

// The BIO reads straight from pem without copying it, so pem has to outlive it. On success out
// owns the key; out should arrive empty, as a key it already held would be overwritten without
// being freed.
bool read_public_key(const std::string& pem, Pkey& out, std::string& error) {
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  if (bio == nullptr) {
    error = "BIO_new_mem_buf failed";
    return false;
  }
  out.key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  if (out.key == nullptr) {
    ERR_clear_error();  // leave no failure behind for the next libcrypto user
    error = "PEM_read_bio_PUBKEY failed";
    return false;
  }
  return true;
}

// Hashes from the descriptor's current offset to the end of the file and leaves the offset there,
// so fd has to be positioned at the start. digest needs room for the 20 bytes of a SHA-1 result.
bool digest_fd(int fd, unsigned char* digest, std::string& error) {
  MdCtx md;
  if (md.ctx == nullptr) {
    error = "EVP_MD_CTX_new failed";
    return false;
  }
  if (EVP_DigestInit_ex(md.ctx, EVP_sha1(), nullptr) != 1) {
    error = "EVP_DigestInit_ex failed";
    return false;
  }
  std::vector<unsigned char> chunk(kChunk);
  for (;;) {
    const ssize_t n = ::read(fd, chunk.data(), chunk.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      return false;
    }
    if (n == 0) break;
    if (EVP_DigestUpdate(md.ctx, chunk.data(), static_cast<size_t>(n)) != 1) {
      error = "EVP_DigestUpdate failed";
      return false;
    }
  }
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(md.ctx, digest, &length) != 1 || length != 20) {
    error = "EVP_DigestFinal_ex failed";
    return false;
  }
  return true;
}

}  // namespace

// Does not close fd, on success or failure; it belongs to the caller. error is written only when
// the result is false.
bool installer_verify_fd(int fd, const std::string& public_key_pem, const std::vector<uint8_t>& signature,
                         std::string& error) {
  if (public_key_pem.empty()) {
    error = "no public key configured";
    return false;
  }
  if (signature.empty()) {
    error = "appcast did not include a signature";
    return false;
  }
  Pkey key;
  if (!read_public_key(public_key_pem, key, error)) return false;

  unsigned char digest[EVP_MAX_MD_SIZE];
  if (!digest_fd(fd, digest, error)) return false;

  // The digest itself is the signed message.
  MdCtx verify;
  if (verify.ctx == nullptr) {
    error = "EVP_MD_CTX_new failed";
    return false;
  }
  // SHA-1 is applied again to the 20 digest bytes, so the signature covers SHA-1(SHA-1(file)). The
  // signing side has to hash twice in the same way.
  if (EVP_DigestVerifyInit(verify.ctx, nullptr, EVP_sha1(), nullptr, key.key) != 1) {
    error = "EVP_DigestVerifyInit failed";
    return false;
  }
  if (EVP_DigestVerifyUpdate(verify.ctx, digest, 20) != 1) {
    error = "EVP_DigestVerifyUpdate failed";
    return false;
  }
  // Only 1 means a match. OpenSSL returns 0 for a mismatch and may return a negative value for
  // other errors, such as a malformed signature, so testing for non-zero would accept those.
  if (EVP_DigestVerifyFinal(verify.ctx, signature.data(), signature.size()) != 1) {
    ERR_clear_error();
    error = "DSA signature mismatch";
    return false;
  }
  return true;
}

// Opens the path afresh, so the offset starts at 0 as digest_fd() needs. The result holds for the
// file opened here; installer_start() verifies its own descriptor again.
bool installer_verify_file(const char* path, const std::string& public_key_pem,
                           const std::vector<uint8_t>& signature, std::string& error) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  const bool ok = installer_verify_fd(fd, public_key_pem, signature, error);
  ::close(fd);
  return ok;
}
