/*
 * Lays out the basic information form and keeps the rest of the case in step when one of its
 * fields changes. The constructor creates and places the controls, and Rebind later ties them to
 * the fields of the case. A committed change comes back through OnNotify, which picks a handler by
 * control id; the handlers apply the dependent rules to the data first, then inform other views
 * through m_links, and end by marking the case modified. Positions are in design units, which U
 * turns into pixels for the controls and DesignTransform maps for the painted frames.
 */
#include "editor/ui/CBasicInfoView.h"

#include <QPainter>

#include "editor/core/BasicInfoRules.h"
#include "editor/core/ViewTexts.h"

namespace {
// Pixels per unit of the form's design space.
constexpr double kUnit = 1.4;
int U(double units) { return static_cast<int>(units * kUnit + 0.5); }
constexpr int kRow = 32;  // design units from one field to the next
// The first row of each frame, so that its fields sit in the middle of it.
constexpr int kFirstFrameRow = 93, kSecondFrameRow = 306, kThirdFrameRow = 381;
}  // namespace

CBasicInfoView::CBasicInfoView(CInternalBridgeInfo& data, EditorViewContext context, BasicInfoLinks links,
                               QWidget* parent)
    : CEditorFormView(data, std::move(context), parent), m_links(std::move(links)) {
  resize(U(kDesignWidth), U(kDesignHeight));
  // The first frame: the names, the main insured and the product.
  m_productName = Make<CBoundTextEdit>(IDC_PRODUCT_NAME, 20, kFirstFrameRow, 180, "Product name");
  m_clientName = Make<CBoundTextEdit>(IDC_CLIENT_NAME, 20, kFirstFrameRow + kRow, 180, "Client name");
  m_agentName = Make<CBoundTextEdit>(IDC_AGENT_NAME, 20, kFirstFrameRow + 2 * kRow, 180, "Agent name");
  m_gender = Make<CToggleEdit>(IDC_GENDER, 20, kFirstFrameRow + 3 * kRow, 80, "Gender");
  m_age = Make<CSpinByteEdit>(IDC_AGE, 120, kFirstFrameRow + 3 * kRow, 50, "Age");
  m_smokerClass = Make<CToggleEdit>(IDC_SMOKER_CLASS, 20, kFirstFrameRow + 4 * kRow, 100, "Smoker class");
  m_faceAmount = Make<CBoundCurrencyEdit>(IDC_FACE_AMOUNT, 300, kFirstFrameRow, 120, "Face amount");
  m_productType = Make<CBoundComboBox>(IDC_PRODUCT_TYPE, 300, kFirstFrameRow + kRow, 200, "Product type");
  m_dbType = Make<CBoundComboBox>(IDC_DB_TYPE, 300, kFirstFrameRow + 2 * kRow, 200, "Death-benefit type");
  // The second frame: the rates and the amount.
  m_taxRate = Make<CBoundPercentEdit>(IDC_TAX_RATE, 20, kSecondFrameRow, 90, "Tax rate");
  m_caseRate = Make<CBoundPercentEdit>(IDC_CASE_RATE, 140, kSecondFrameRow, 90, "Second rate");
  m_caseAmount = Make<CBoundCurrencyEdit>(IDC_CASE_AMOUNT, 260, kSecondFrameRow, 120, "Amount");
  m_exempt = Make<CToggleEdit>(IDC_EXEMPT, 410, kSecondFrameRow, 100, "Exempt");
  // The third frame: what is shown only.
  m_formatCode = Make<CSpinByteEdit>(IDC_FORMAT_CODE, 20, kThirdFrameRow, 50, "Format code");
  m_libraryPath = Make<CBoundTextEdit>(IDC_LIBRARY_PATH, 100, kThirdFrameRow, 430, "Withdrawal library");
  // The stored integer is the entry's index, so entries go in by ascending index. They must be
  // there before Rebind, or the combo would have no entry to select.
  for (int k = 0; k < kProductTypeCount; ++k) m_productType->addItem(FormText(ProductTypeText(k)));
  for (int k = 0; k < kDBTypeCount; ++k) m_dbType->addItem(FormText(DBTypeText(k)));
  // The limit counts characters, and Windows-1252 stores a character in one byte, so it bounds the
  // stored length as well.
  for (CBoundTextEdit* name : {m_productName, m_clientName, m_agentName})
    name->setMaxLength(CBridgeCaseData::kNameField - 1);
  m_libraryPath->setMaxLength(CBridgeCaseData::kPathField - 1);
}

template <typename T>
T* CBasicInfoView::Make(int id, int x, int y, int width, const char* label) {
  auto* caption = new QLabel(FormLabel(IDD_BASIC_INFO, id, label), this);
  // A caption may be wider than its control, never wider than the form.
  caption->setGeometry(U(x), U(y), U(std::min(width + 40, kDesignWidth - 10 - x)), U(10));
  // The form is the Qt parent and deletes the control, so the members are plain pointers. Qt's
  // default tab order follows creation, which makes the order of the Make calls matter.
  auto* control = new T(this);
  control->setGeometry(U(x), U(y + 10), U(width), U(15));
  control->SetControlId(id);
  // Installed before the first Bind, so no change made by the user can go unreported.
  control->SetNotify([this](int from, UINT code) { OnNotify(from, code); });
  control->setObjectName(QString::number(id));
  SetHelpId(control, ControlHelpId(IDD_BASIC_INFO, id));
  return control;
}

QWidget* CBasicInfoView::Control(int id) const {
  // The cast goes sideways from QWidget to CBoundControl and its result is used directly, so
  // whatever is listed must derive from both. A new control has to be added here to be found by
  // id.
  for (QWidget* control : std::initializer_list<QWidget*>{
           m_formatCode, m_productName, m_clientName, m_agentName, m_gender, m_smokerClass, m_faceAmount,
           m_taxRate, m_caseRate, m_caseAmount, m_age, m_productType, m_dbType, m_exempt, m_libraryPath})
    if (dynamic_cast<CBoundControl*>(control)->ControlId() == id) return control;
  return nullptr;
}

void CBasicInfoView::SetUpOnce() {
  // The size given in the constructor, still unscaled, becomes the reference for later scaling.
  CEditorFormView::SetDesignSize(size());
  m_formatCode->setEnabled(false);
  m_libraryPath->setEnabled(false);
}

void CBasicInfoView::Rebind() {
  // Binding shows values without sending VN_CHANGED, so filling the form does not mark the case
  // modified.
  CInternalBridgeInfo& d = Data();
  m_formatCode->Bind(CASE_FIELD(d, m_nFormatCode), 1, 40);
  m_productName->Bind(&d.m_strProductName, true);
  m_clientName->Bind(&d.m_strClientName, true);
  m_agentName->Bind(&d.m_strAgentName, true);
  // The first text stands for byte 1, so 1 shows as male and 0 as female; swapping the two would
  // reverse the meaning of stored cases. The smoker and exempt toggles below follow the same rule.
  m_gender->Bind(CASE_FIELD(d, m_nGender), ViewText(IDS_GENDER_MALE), ViewText(IDS_GENDER_FEMALE));
  m_smokerClass->Bind(CASE_FIELD(d, m_nClass), ViewText(IDS_CLASS_SMOKER), ViewText(IDS_CLASS_NON_SMOKER));
  m_faceAmount->Bind(CASE_FIELD(d, m_dFaceAmount), 0, 99999999.99);
  // The bounds are fractions, as is the field: 0.01 to 0.99 accepts 1% to 99%, and the 0.30 below
  // is 30%.
  m_taxRate->Bind(CASE_FIELD(d, m_dTaxRate), 0.01, 0.99);
  m_caseRate->Bind(CASE_FIELD(d, m_dCaseRate), 0, 0.30);
  m_caseAmount->Bind(CASE_FIELD(d, m_dCaseAmount), 0, 99999999.99);
  m_age->Bind(CASE_FIELD(d, m_nAge), 0, 99);
  m_productType->Bind(CASE_FIELD(d, m_nProductType));
  m_dbType->Bind(CASE_FIELD(d, m_nDBType));
  m_exempt->Bind(CASE_FIELD(d, m_bExempt), ViewText(IDS_EXEMPT), ViewText(IDS_NOT_EXEMPT));
  // The library beside the program always serves the editor's cases.
  d.m_strWithdrawalLibPath = "";
  m_libraryPath->Bind(&d.m_strWithdrawalLibPath, false);
}

void CBasicInfoView::EveryInitialUpdate() {
  // The rule can change the death-benefit type in the data, which the combo does not notice;
  // binding again shows the new value without a notification.
  if (ApplyProductTypeRule(Data())) m_dbType->Bind(CASE_FIELD(Data(), m_nDBType));
  m_dbType->setEnabled(DeathBenefitTypeEditable(Data().m_nProductType));
}

void CBasicInfoView::OnNotify(int id, UINT code) {
  // VN_ENTER ends here; a changed value has already been announced by its own VN_CHANGED.
  if (code != VN_CHANGED) return;
  switch (id) {
    case IDC_AGE:
      OnAgeChanged();
      break;
    case IDC_PRODUCT_TYPE:
      OnProductTypeChanged();
      break;
    // These fields also describe the main insured, so they need the sync as well as the modified
    // mark.
    case IDC_CLIENT_NAME:
    case IDC_GENDER:
    case IDC_SMOKER_CLASS:
    case IDC_FACE_AMOUNT:
      OnInsuredDataChanged();
      break;
    default:
      MarkModified();
      break;
  }
}

void CBasicInfoView::OnAgeChanged() {
  AgeCascade cut = ApplyAgeCascade(Data());
  // Refuse serves here just to show a message: the new age stands, and no callback returns the
  // focus. Both messages can appear in turn, after the cascade has already adjusted the data.
  if (cut.yearsCut) CommitGuard::Refuse(ViewMessage(IDS_YEARS_CUT));
  if (cut.premiumYearsCut) CommitGuard::Refuse(ViewMessage(IDS_PREMIUM_YEARS_CUT));
  // The links are optional, and calling an empty std::function would throw.
  if (m_links.refreshColumns) m_links.refreshColumns();
  if (cut.yearsCut && m_links.columnYearsChanged) m_links.columnYearsChanged();
  // The age belongs to the main insured too; this call also marks the case modified.
  OnInsuredDataChanged();
}

void CBasicInfoView::OnProductTypeChanged() {
  if (ApplyProductTypeRule(Data())) m_dbType->Bind(CASE_FIELD(Data(), m_nDBType));
  // Must follow the rule and read the new product type, since that decides whether the user may
  // choose a death-benefit type.
  m_dbType->setEnabled(DeathBenefitTypeEditable(Data().m_nProductType));
  MarkModified();
}

void CBasicInfoView::OnInsuredDataChanged() {
  // Runs before the link is called, so that the listening view reads insured data that already
  // matches this form.
  SyncWithMainInsured(Data());
  if (m_links.insuredsChanged) m_links.insuredsChanged();
  MarkModified();
}

void CBasicInfoView::paintEvent(QPaintEvent* event) {
  CEditorFormView::paintEvent(event);
  QPainter painter(this);
  painter.setTransform(DesignTransform());
  // A pen of width 0 is cosmetic in Qt: it stays one pixel wide however the form is scaled.
  const QPen shadow(palette().color(QPalette::Dark), 0);
  const QPen white(Qt::white, 0);
  // Top and bottom of the frames in design units, to be moved together with the row constants. A
  // field takes 25 units, 10 for its caption and 15 for the control, so the first frame's five
  // rows run from 93 to 246, leaving 21 units above and 22 below.
  for (auto [top, bottom] : {std::pair{72, 268}, std::pair{283, 355}, std::pair{372, 414}}) {
    // Etched: drawn along the corners and again one unit inside them.
    for (int inset : {0, 1}) {
      // For the first frame the passes run from (10, 72) to (552, 268) and from (11, 73) to (551,
      // 267).
      QPoint topLeft(10 + inset, top + inset), bottomRight(552 - inset, bottom - inset);
      painter.setPen(shadow);
      painter.drawLine(topLeft, QPoint(bottomRight.x(), topLeft.y()));
      painter.drawLine(topLeft, QPoint(topLeft.x(), bottomRight.y()));
      painter.setPen(white);
      painter.drawLine(QPoint(bottomRight.x(), topLeft.y()), bottomRight);
      painter.drawLine(QPoint(topLeft.x(), bottomRight.y()), bottomRight);
    }
  }
}

// The caller owns the view even when a parent is given. Deleting a child widget detaches it from
// its parent, so the view must go before the parent, which would otherwise delete it too.
std::unique_ptr<CBasicInfoView> MakeBasicInfoView(CInternalBridgeInfo& data, EditorViewContext context,
                                                  BasicInfoLinks links, QWidget* parent) {
  return std::make_unique<CBasicInfoView>(data, std::move(context), std::move(links), parent);
}
