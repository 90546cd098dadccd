#pragma once
// The downloaded installer: its signature check, the private place it is
// written to, and its start after the application has ended.
//
// The feed signs an installer with DSA over SHA-1 of the file's own 20-byte
// SHA-1 digest (what `openssl dgst -sha1 -binary f | openssl dgst -sha1 -sign
// key.pem` makes). The check reads an open descriptor, so the start can check
// exactly the file it then executes.
//
// These functions use neither the core context nor Qt: the start runs in main
// after the core has been detached. Errors come back as text.
#include <cstdint>
#include <string>
#include <vector>

// Verifies a DER signature over SHA-1 of the file's SHA-1 digest with a PEM
// public key (SubjectPublicKeyInfo). Reads from the descriptor's current
// position to its end in 65,536-byte chunks. False with the failing step's
// text ("PEM_read_bio_PUBKEY failed", "DSA signature mismatch", ...).
bool installer_verify_fd(int fd, const std::string& public_key_pem, const std::vector<uint8_t>& signature,
                         std::string& error);
bool installer_verify_file(const char* path, const std::string& public_key_pem,
                           const std::vector<uint8_t>& signature, std::string& error);

// A fresh private folder "<temp>/<prefix>-update-XXXXXX" (mode 0700) and in
// it the file `name`, created exclusively without following a link, mode
// 0600. Returns the open descriptor (close-on-exec) or -1 with the error.
int installer_create(const std::string& temp_folder, const std::string& prefix, const std::string& name,
                     std::string& folder, std::string& path, std::string& error);
// Removes a file made by installer_create and its folder when it is empty.
void installer_remove(const std::string& path);

// What a downloaded file is, from its first bytes.
enum InstallerKind : uint8_t {
  INSTALLERKIND_Unreadable = 0,
  INSTALLERKIND_Program = 1,  // an ELF executable or a "#!" script: started directly
  INSTALLERKIND_Package = 2,  // anything else (.deb, .rpm, archives): never started
};
uint8_t installer_kind_fd(int fd);
uint8_t installer_kind_file(const char* path);

// Starts a verified installer: opens the path without following a link,
// checks the signature on that open file, then (for a program) sets its exec
// bit and executes that same file with no arguments, never through a shell,
// in a session of its own, without waiting for it. Returns the child's pid,
// or -1 with the reason (a package is not started: "not a program ...").
int64_t installer_start(const std::string& path, const std::string& public_key_pem,
                        const std::vector<uint8_t>& signature, std::string& error);
