#pragma once
// FTP requests over libcurl, advanced once per frame from the main thread like
// HTTP requests (see Transfer.h). Each request logs in, does its one
// operation in binary mode over a passive data connection, and closes its
// connection (no keep-alive). A URL "ftps://..." runs over TLS.
//
// A server that refuses the operation (a folder that exists, a missing file)
// ends the request with TransferOutcome::ErrorStatus and its reply code.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Transfer.h"

namespace platform {

struct FtpLogin {
  std::string user;
  std::string password;
};

class FtpRequest : public Transfer {
 public:
  using Transfer::Transfer;
  // The answer of a SIZE request in bytes; -1 when unknown.
  std::int64_t size() const;
};

class Ftp {
 public:
  // MKD of the folder the URL names, e.g. "ftp://host:21/logs/user".
  static FtpRequest MakeDirectory(std::string url, FtpLogin login);
  // STOR of the bytes to the file the URL names, replacing it.
  static FtpRequest Upload(std::string url, std::vector<std::uint8_t> bytes, FtpLogin login);
  // LIST of the folder the URL names; the listing is the reply text.
  static FtpRequest List(std::string url, FtpLogin login);
  // RETR of the file the URL names; its content is the reply bytes.
  static FtpRequest Download(std::string url, FtpLogin login);
  // SIZE of the file the URL names; see FtpRequest::size().
  static FtpRequest Size(std::string url, FtpLogin login);
};

}  // namespace platform
