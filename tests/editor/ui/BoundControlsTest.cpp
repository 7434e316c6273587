/*
 * Types into bound edit, spin, toggle, percent, mask and combo controls placed on a plain dialog,
 * and checks what reaches the case field, the message boxes and the list of notifications. A test
 * adds its controls, binds them to fields of the shared case data, shows the window and then sends
 * keys or moves the focus. Text and number edits commit on Enter or when the focus leaves, while
 * the toggle and the combo store at once. A refused text leaves the field as it was and brings the
 * focus back to its control.
 */
#include "editor/ui/BoundControls.h"

#include <QDialog>
#include <QPushButton>

#include "editor/core/ViewTexts.h"
#include "tests/editor/ui/EditorUiFixture.h"

namespace {

// The default button counts its presses, which shows whether an Enter typed in a control went on
// to the dialog or was kept by the control.
class BoundControlsTest : public EditorUiTest {
 protected:
  void SetUp() override {
    EditorUiTest::SetUp();
    auto* dialog = new QDialog;
    // The fixture's window owns the dialog from here on. The button and the controls from Add are
    // its children and are deleted with it, so the tests keep plain pointers.
    window.reset(dialog);
    dialog->resize(400, 300);
    defaultButton = new QPushButton("OK", dialog);
    defaultButton->setDefault(true);
    QObject::connect(defaultButton, &QPushButton::clicked, [this] { ++defaultPressed; });
  }
  template <typename T>
  T* Add(int id, int y) {
    auto* control = new T(window.get());
    control->setGeometry(10, y, 200, 24);
    control->SetControlId(id);
    // Notifications are kept in the order they arrive, so one comparison of the whole list checks
    // their order and also that nothing extra was sent.
    control->SetNotify([this](int from, UINT code) { notes.push_back({from, code}); });
    return control;
  }
  int defaultPressed = 0;
  QPushButton* defaultButton = nullptr;
};

TEST_F(BoundControlsTest, ACurrencyEditRefusesOutOfRangeAndGivesTheFocusBackSelected) {
  auto* face = Add<CBoundCurrencyEdit>(IDC_FACE_AMOUNT, 10);
  auto* other = Add<CBoundCurrencyEdit>(IDC_CASE_AMOUNT, 40);
  face->Bind(CASE_FIELD(*data, m_dFaceAmount), 0, 99999999.99);
  other->Bind(CASE_FIELD(*data, m_dCaseAmount));
  ShowActive(window.get());
  EXPECT_EQ(face->text(), "$100,000.00");

  face->setFocus();
  face->selectAll();
  // The typed "-1" replaces the selected text, and Tab then triggers the commit. The value is
  // below the lower bound of 0, so it is refused before the focus can settle on the other edit.
  QTest::keyClicks(face, "-1");
  QTest::keyClick(face, Qt::Key_Tab);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, ViewMessage(IDS_AMOUNT_RANGE, {0.00, 99999999.99}));
  EXPECT_EQ(+data->m_dFaceAmount, 100000.0);
  EXPECT_TRUE(face->hasFocus());
  EXPECT_EQ(face->selectedText(), "-1");
  EXPECT_TRUE(notes.empty());

  // No selectAll is needed here, because the refusal left "-1" selected and the first digit
  // replaces it. Without that selection the digits would join the refused text.
  QTest::keyClicks(face, "250000");
  QTest::keyClick(face, Qt::Key_Return);
  EXPECT_EQ(+data->m_dFaceAmount, 250000.0);
  EXPECT_EQ(face->text(), "$250,000.00");
  // The order matters: the value is stored and reported as changed before Enter is reported, so a
  // handler of VN_ENTER already finds the new amount in the case.
  EXPECT_EQ(notes, (std::vector<Note>{{IDC_FACE_AMOUNT, VN_CHANGED}, {IDC_FACE_AMOUNT, VN_ENTER}}));
  EXPECT_EQ(defaultPressed, 1);  // Enter goes on to the dialog

  // A text that is no amount is refused, never stored as 0.
  face->selectAll();
  QTest::keyClicks(face, "abc");
  QTest::keyClick(face, Qt::Key_Tab);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].text, ViewText(IDS_EDIT_NOT_A_NUMBER));
  EXPECT_EQ(+data->m_dFaceAmount, 250000.0);
}

TEST_F(BoundControlsTest, ASpinByteEditRefusesByTheTypedNumberAndKeepsEnterToItself) {
  auto* age = Add<CSpinByteEdit>(IDC_AGE, 10);
  age->Bind(CASE_FIELD(*data, m_nAge), 0, 99);
  ShowActive(window.get());
  age->setFocus();
  // Both numbers would look valid once cut down to a byte: 300 becomes 44 and 256 becomes 0, and
  // both lie within 0 to 99. The range check must therefore use the typed number before it is
  // narrowed.
  for (const char* typed : {"300", "256"}) {
    SCOPED_TRACE(typed);
    QTest::keyClick(age, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(age, typed);
    QTest::keyClick(age, Qt::Key_Return);
    ASSERT_FALSE(boxes.boxes.empty());
    EXPECT_EQ(boxes.boxes.back().text, ViewMessage(IDS_SPIN_RANGE, {0LL, 99LL}));
    // The unary plus makes a plain value of the field. A BYTE is promoted to int, so a failed
    // check prints a number and not a character.
    EXPECT_EQ(+data->m_nAge, 40);
  }
  EXPECT_EQ(boxes.boxes.size(), 2u);
  QTest::keyClick(age, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(age, "55");
  QTest::keyClick(age, Qt::Key_Return);
  EXPECT_EQ(+data->m_nAge, 55);
  EXPECT_EQ(notes, (std::vector<Note>{{IDC_AGE, VN_CHANGED}, {IDC_AGE, VN_ENTER}}));
  EXPECT_EQ(defaultPressed, 0);  // never the dialog's default button
  // The arrow steps from the number shown and wraps at the top of the range.
  age->Bind(CASE_FIELD(*data, m_nAge), 0, 55);
  // With the range narrowed to 0 to 55, the 55 stored above is its top, so a single step up shows
  // 0.
  QTest::keyClick(age, Qt::Key_Up);
  EXPECT_EQ(age->text(), "0");
}

TEST_F(BoundControlsTest, AToggleEditPicksItsStringByFirstLetterSpaceAndArrow) {
  auto* gender = Add<CToggleEdit>(IDC_GENDER, 10);
  // The first string goes with the value 1 and the second with 0, so F stores 0 and the Space
  // after it stores 1 again.
  gender->Bind(CASE_FIELD(*data, m_nGender), "Male", "Female");
  ShowActive(window.get());
  gender->setFocus();
  EXPECT_EQ(gender->text(), "Male");
  // X begins neither string, so the key changes nothing and sends no notification.
  QTest::keyClick(gender, Qt::Key_X);
  EXPECT_EQ(gender->text(), "Male");
  EXPECT_TRUE(notes.empty());
  QTest::keyClick(gender, Qt::Key_F);
  EXPECT_EQ(gender->text(), "Female");
  EXPECT_EQ(+data->m_nGender, 0);
  QTest::keyClick(gender, Qt::Key_Space);
  EXPECT_EQ(+data->m_nGender, 1);
  QTest::keyClick(gender, Qt::Key_Down);
  EXPECT_EQ(gender->text(), "Female");
  // Three effective keys (F, Space, Down) give three notifications: this control stores on the key
  // itself and does not wait for Enter or for the focus to leave.
  EXPECT_EQ(notes, (std::vector<Note>{{IDC_GENDER, VN_CHANGED}, {IDC_GENDER, VN_CHANGED}, {IDC_GENDER, VN_CHANGED}}));
  QTest::keyClick(gender, Qt::Key_Return);
  EXPECT_EQ(notes.back(), (Note{IDC_GENDER, VN_ENTER}));
  EXPECT_EQ(defaultPressed, 1);
}

TEST_F(BoundControlsTest, AFieldTheFocusPassesThroughIsNotRewritten) {
  data->m_dTaxRate = 0.123456;  // more places than the edit shows
  auto* tax = Add<CBoundPercentEdit>(IDC_TAX_RATE, 10);
  auto* age = Add<CSpinByteEdit>(IDC_AGE, 40);
  tax->Bind(CASE_FIELD(*data, m_dTaxRate), 0.01, 0.99);
  age->Bind(CASE_FIELD(*data, m_nAge), 0, 99);
  ShowActive(window.get());
  EXPECT_EQ(tax->text(), "12.346%");
  tax->setFocus();
  age->setFocus();
  tax->setFocus();
  // Had the focus change written back the text shown, the rate would now be 0.12346. An unedited
  // field must not be committed, or mere tabbing would round the case data.
  EXPECT_EQ(+data->m_dTaxRate, 0.123456);
  EXPECT_TRUE(notes.empty());
  QTest::keyClick(tax, Qt::Key_A, Qt::ControlModifier);
  // The edit reads its text as a percentage, so "0.5" means 0.005, which is below the bound of
  // 0.01. The message gives the bounds as percentages too, 1 and 99.
  QTest::keyClicks(tax, "0.5");
  age->setFocus();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, ViewMessage(IDS_PERCENT_RANGE, {1.0, 99.0}));
}

// Records the boxes; should one refusal call up another for ever, it ends the round
// after ten by hiding the window (a hidden control takes no focus).
class BoundedBoxes : public MessageBoxRecorder {
 public:
  int Show(const std::string& text, const std::string& caption, UINT type) override {
    int reply = MessageBoxRecorder::Show(text, caption, type);
    if (boxes.size() >= 10 && window != nullptr) window->hide();
    return reply;
  }
  // Borrowed from the fixture, not owned. While it is null the boxes are recorded without a limit.
  QWidget* window = nullptr;
};

TEST_F(BoundControlsTest, TwoInvalidFieldsShowOneMessageNotAnEndlessRound) {
  // The messages of this test are counted in this recorder, not in the fixture's own boxes.
  BoundedBoxes bounded;
  bounded.window = window.get();
  auto* face = Add<CBoundCurrencyEdit>(IDC_FACE_AMOUNT, 10);
  auto* amount = Add<CBoundCurrencyEdit>(IDC_CASE_AMOUNT, 40);
  face->Bind(CASE_FIELD(*data, m_dFaceAmount), 0, 99999999.99);
  amount->Bind(CASE_FIELD(*data, m_dCaseAmount), 0, 99999999.99);
  ShowActive(window.get());
  // Both fields hold an edited amount out of range.
  amount->selectAll();
  // QTest delivers keys to the widget it is given, focused or not, so this edit can be changed
  // without first moving the focus to it.
  QTest::keyClicks(amount, "-7");
  face->setFocus();
  face->selectAll();
  QTest::keyClicks(face, "-5");
  // The user clicks into the other field: the first refuses and takes the focus back,
  // and the second, losing it, must not start a commit and a message of its own.
  amount->setFocus();
  EXPECT_EQ(bounded.boxes.size(), 1u);
  EXPECT_TRUE(face->hasFocus());
  EXPECT_EQ(+data->m_dFaceAmount, 100000.0);
  EXPECT_EQ(+data->m_dCaseAmount, 0.0);
}

TEST_F(BoundControlsTest, TextMaskAndComboEditsWriteTheirFields) {
  auto* client = Add<CBoundTextEdit>(IDC_CLIENT_NAME, 10);
  auto* mask = Add<CMaskEdit>(1005, 40);
  auto* product = Add<CBoundComboBox>(IDC_PRODUCT_TYPE, 70);
  for (int k = 0; k < kProductTypeCount; ++k) product->addItem(QString::fromStdString(ProductTypeText(k)));
  // The second argument makes the text required: emptying the field is refused below with
  // IDS_TEXT_REQUIRED.
  client->Bind(&data->m_strClientName, true);
  mask->Bind(CASE_FIELD(*data, m_dwColumnMask), 127, 4095, MaskMode::kRequiredBits);
  product->Bind(CASE_FIELD(*data, m_nProductType));
  ShowActive(window.get());

  client->setFocus();
  client->selectAll();
  QTest::keyClicks(client, "Ms. Client   ");
  QTest::keyClick(client, Qt::Key_Tab);
  // Trailing blanks are cut from the stored name and from the text shown, so the two stay equal
  // after a commit.
  EXPECT_STREQ(data->m_strClientName.GetString(), "Ms. Client");
  EXPECT_EQ(client->text(), "Ms. Client");
  client->setFocus();
  client->selectAll();
  QTest::keyClick(client, Qt::Key_Delete);
  mask->setFocus();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, ViewText(IDS_TEXT_REQUIRED));
  EXPECT_STREQ(data->m_strClientName.GetString(), "Ms. Client");
  EXPECT_TRUE(client->hasFocus());
  // A valid name has to be typed again before moving on; with the field still empty, the next
  // focus change would be refused once more.
  QTest::keyClicks(client, "Ms. Client");

  mask->setFocus();
  mask->selectAll();
  // 4096 is one past the maximum and also has none of the bits of 127, yet the message is the one
  // for the maximum. The 255 typed next is 127 plus 128, so it keeps all those bits and is stored.
  QTest::keyClicks(mask, "4096");
  QTest::keyClick(mask, Qt::Key_Return);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].text, ViewMessage(IDS_MASK_MAXIMUM, {4095LL}));
  mask->selectAll();
  QTest::keyClicks(mask, "255");
  QTest::keyClick(mask, Qt::Key_Return);
  EXPECT_EQ(+data->m_dwColumnMask, 255u);

  notes.clear();
  // A selection made by code writes the field and notifies just as a user's choice would.
  product->setCurrentIndex(3);
  EXPECT_EQ(+data->m_nProductType, 3);
  EXPECT_EQ(notes, (std::vector<Note>{{IDC_PRODUCT_TYPE, VN_CHANGED}}));
}

}  // namespace
