// The rules of the editor's bound edit controls without a window: how each shows its
// field, how typed text is read, when a commit takes it, and the refusal text. The
// controls in editor/ui call these and only show, select and notify.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/WinTypes.h"

// Notification codes a bound control sends its view, with the control's id.
enum : UINT {
  VN_CHANGED = 0x432,  // the bound value has changed
  VN_ENTER = 0x433,    // Enter was pressed in the control
};

enum class CommitKind {
  kUnchanged,  // the text gives the field's own value: nothing is written
  kTaken,      // write value into the field and notify
  kRefused,    // show message, keep the field, give the control the focus back
};

template <typename T>
struct CommitResult {
  CommitKind kind = CommitKind::kUnchanged;
  T value{};
  std::string message;
};

// A number typed as the system shows it: an optional sign or parentheses, an optional
// dollar sign before or after, digits grouped by blanks, one decimal mark. In English the
// thousands may also be grouped by commas and the mark is a point; in French the mark is
// a comma or a point (the fields show a point, a French writer types a comma). Anything
// else (an empty text among it) is no number. The first form reads in the language of
// the loaded library.
std::optional<double> ParseAmountText(std::string_view text);
std::optional<double> ParseAmountText(std::string_view text, bool french);
// A whole number in decimal, blanks around it allowed; a sign only as "-".
std::optional<long long> ParseWholeNumber(std::string_view text);

// What the controls show.
std::string FormatCurrencyField(double value);  // "$1,234.50", negatives in parentheses
std::string FormatPercentField(double fraction);  // "12.500%"

// The binding's own message, when given, replaces the control's message id; it is
// formatted with the same values.
CommitResult<double> CommitCurrency(std::string_view text, double field, double minimum, double maximum,
                                    const std::string& ownMessage = {});
CommitResult<double> CommitPercent(std::string_view text, double field, double minimum, double maximum,
                                   const std::string& ownMessage = {});
// The typed number is compared with the range as typed, before it becomes a byte.
CommitResult<BYTE> CommitSpinByte(std::string_view text, BYTE field, int lower, int upper,
                                  const std::string& ownMessage = {});
// Trailing blanks are dropped: the bridge-file reader refuses a name that ends in one.
CommitResult<std::string> CommitText(std::string_view text, std::string_view field, bool required,
                                     const std::string& ownMessage = {});

enum class MaskMode { kRange, kRequiredBits };
CommitResult<DWORD> CommitMask(std::string_view text, DWORD field, DWORD a, DWORD b, MaskMode mode,
                               const std::string& ownMessage = {});

// A key typed into a toggle edit that shows `showsFirst`: the string it shows afterwards
// (true for the first), or nothing when the key changes nothing. Keys from 128 up are not
// handled here (they are typed as usual).
std::optional<bool> ToggleKey(unsigned char key, int repeatCount, const std::string& first,
                              const std::string& second, bool showsFirst);

// Only one message of a bound control is shown at a time: while one is up, and while
// its control takes the focus back, the focus changes this causes start no commit in any
// control (two invalid fields would otherwise pass the focus, and a new message, back
// and forth for ever).
class CommitGuard {
 public:
  static bool MessageShowing() { return s_showing; }
  // Shows text through the message-box layer, then runs refocus, with the guard up.
  static void Refuse(const std::string& text, const std::function<void()>& refocus = {});

 private:
  static bool s_showing;
};
