// The bridge-file messages by id. The language resource library's string tables carry them
// in the interface language; the English texts here serve the tools and tests that run
// without a resource library, and must read exactly as the English library's.
#pragma once
#include "platform/CString.h"

enum BridgeMessageId {
  kMsgFileNotFound = 61204,        // format: %s = the file's path
  kMsgFileNotOpened = 61205,       // format: %s = the file's path
  kMsgBadAge = 61206,
  // The text file of FINOVAR 4.1.
  kMsgOldGender = 61207,
  kMsgOldClass = 61208,
  kMsgOldProductCode = 61209,
  kMsgOldDBCode = 61210,
  kMsgOldPolicyType = 61211,
  kMsgOldJointAge = 61212,
  kMsgOldJointGender = 61213,
  kMsgOldJointClass = 61214,
  kMsgOldExempt = 61216,
  kMsgOldColumnMask = 61218,
  kMsgMissingColumns = 61219,
  kMsgOldColumns = 61220,
  kMsgTermNotLevel = 61222,
  kMsgBadGender = 61223,
  kMsgBadClass = 61224,
  kMsgBadProductType = 61225,
  kMsgBadDBType = 61226,
  kMsgBadPolicyType = 61227,
  kMsgSingleLifeInsureds = 61228,
  kMsgBadInsuredAge = 61229,
  kMsgBadInsuredGender = 61230,
  kMsgBadInsuredClass = 61231,
  kMsgInsuredFace = 61232,
  kMsgSingleLifeMismatch = 61233,
  kMsgBadExempt = 61234,
  kMsgBadColumnMask = 61235,
  kMsgBadFileSize = 61236,
  kMsgTrailingSpaces = 61237,
  kMsgNotTerminated = 61238,
  kMsgWithdrawalsInDeposit = 61239,
  // Counts the program indexes fixed arrays with; refused before anything uses them.
  kMsgBadBandCount = 61240,
  kMsgBadInsuredCount = 61241,
  kMsgBadYears = 61242,
  kMsgBadPremiumYears = 61243,
  // A field of the 4.1 text file without the number it must hold, or a file that ends early.
  kMsgOldNotReadable = 61244,
};

// The text of a message id; null for an id that is not a bridge-file message.
const char* GetBridgeMessageText(int id);

// The text ready to show, from the program's resource library when one is loaded, else the
// English table: the texts of 61204 and 61205 receive the path in place of "%s".
// An unknown id gives a plain line naming it, so a failure is never silent.
CString FormatBridgeMessage(int id, const char* path);
