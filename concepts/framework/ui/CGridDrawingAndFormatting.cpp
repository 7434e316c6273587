/*
 * Turns a cell's stored text into the text shown, chosen by the value type first and then by the
 * control of the style. Text that does not parse as the control expects is shown unchanged.
 */
#include "concepts/framework/ui/CGridDrawingAndFormatting.h"

#include "platform/LanguageQuestions.h"

#include <QStringList>

#include <cstdlib>

#include "platform/AmountText.h"
#include "platform/qt/QtWindows.h"

QStringList CGridDrawingAndFormatting::GetChoiceList(const CGXStyle& style) {
  return FromAnsi(style.GetChoiceList().ToStdString()).split(QLatin1Char('\n'));
}

QString CGridDrawingAndFormatting::GetChoiceText(const CGXStyle& style, int i) {
  const QStringList choices = GetChoiceList(style);
  return i >= 0 && i < choices.size() ? choices[i] : QString();
}

QString CGridDrawingAndFormatting::GetFormattedText(const CGXStyle& style) {
  const CString value = style.GetValue();
  // Tested before the empty check, so an empty percentage also goes through FormatPercentage.
  if (style.GetValueType() == CGXStyle::kValuePercentage)
    return FromAnsi(FormatPercentage(value, style.GetPlaces()));
  if (value.IsEmpty()) return QString();
  switch (style.GetControl()) {
    case CGXStyle::kControlSpinList: {
      char* end = nullptr;
      const long i = std::strtol(value, &end, 10);
      // The whole text must be a number. With "Yes\nNo", 1 shows "No", while 5 has no entry and
      // shows as "5".
      const QString choice = end != nullptr && *end == '\0' ? GetChoiceText(style, static_cast<int>(i)) : QString();
      return choice.isEmpty() ? FromAnsi(value.ToStdString()) : choice;
    }
    case CGXStyle::kControlCurrency: {
      char* end = nullptr;
      const double amount = std::strtod(value, &end);
      // A partly numeric value such as "12x" stops the parse early and is shown as stored.
      if (end == nullptr || *end != '\0') return FromAnsi(value.ToStdString());
      // Amounts read as the interface's language writes them ("1 500,00 $" in French).
      return FromAnsi(FormatAmount(amount, GetLanguageQuestions().IsFrenchUI(), true, true));
    }
    default:
      return FromAnsi(value.ToStdString());
  }
}
