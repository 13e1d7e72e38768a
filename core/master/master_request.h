#pragma once
// The one entry through which the program sends anything to the master: the HTTP request text, the digest
// login after the master's first 401, the firmware version check and its question.
#include <span>
#include <string>
#include <string_view>

#include "master/master_link.h"

namespace zav {

// A request body in pieces, sent one after the other as one body: an upload's own lines around a large text
// that is sent from where it is kept instead of being copied into the request.
using BodyPieces = std::span<const std::string_view>;

// Sends one request ("get", "post" or "soap"; action: the SOAP action name) and leaves the outcome in the
// link: the reply or a status word in httpReply ("inkompatibel" when the user declined the version
// question), commMessage and commFailed. A 401 is answered once (after the login window unless only the
// nonce was stale); a second 401 is left to the caller.
void MasterRequest(MasterSession& s, std::string_view path, std::string_view body, std::string_view kind,
                   std::string_view action);
void MasterRequest(MasterSession& s, std::string_view path, BodyPieces body, std::string_view kind,
                   std::string_view action);

// Connects, builds and sends the request text, and disconnects. The request text is kept in
// link.httpRequestText; a body in pieces is sent after it and not kept there.
void SendHttpRequest(MasterSession& s, std::string_view path, std::string_view body, std::string_view kind,
                     std::string_view authFlag, std::string_view action);
void SendHttpRequest(MasterSession& s, std::string_view path, BodyPieces body, std::string_view kind,
                     std::string_view authFlag, std::string_view action);

// The request text of a kind, with the Authorization line when authFlag is "yes".
std::string BuildMasterHttpRequest(const MasterLink& link, const MasterLoginState& login, std::string_view path,
                                   std::string_view body, std::string_view kind, std::string_view authFlag,
                                   std::string_view action);
// The same up to and including the empty line that ends the header, for a body of `bodyLength` bytes.
std::string BuildMasterHttpHeader(const MasterLink& link, const MasterLoginState& login, std::string_view path,
                                  std::size_t bodyLength, std::string_view kind, std::string_view authFlag,
                                  std::string_view action);

// The three digests of the current login for a path and kind (qop auth, nonce count 00000001).
void ComputeDigestResponse(MasterLoginState& login, std::string_view path, std::string_view kind);

// Reads the firmware version from the SERVER header of the reply into login.versionCheck
// (0 fits, 1 the master is newer, 2 older); an unreadable version shows the error box.
void checkVersions(MasterSession& s);

// When the version does not fit, asks whether to go on: httpReply becomes "ok" or "inkompatibel".
void ConfirmVersionMismatch(MasterSession& s);

// Logout and master restart: the login is emptied and the version check cleared, so that the next request
// gets a 401 and asks for the login again (the Authorization header stays on).
void ForgetMasterLogin(MasterLoginState& login);

// 32 lower-case hex digits from the cryptographic generator.
std::string MakeClientNonce();

// The MD5 digest of bytes as 32 lower-case hex digits.
std::string Md5Hex(std::string_view bytes);

// The SOAP action header's service name, shared with the envelope.
inline constexpr std::string_view kControlServiceUrn = "urn:kelvaro-ch:service:zavnetRemote:1";

}  // namespace zav
