// The document of one concept illustration: the concept's record (its inputs), the form
// binder and the result columns built from the concept's layouts, up to four chart data
// sets and the agent's remarks. Its file holds the record, a copy of the case data and the
// remarks (ConceptFile.h); opening it puts that case back into the program's case data.
// Only one concept document is open at a time: a new or opened one closes the other
// first, through the other's own save prompt, and is abandoned when the other stays.
#pragma once
#include <memory>
#include <vector>

#include "app/core/CDocument.h"
#include "app/core/ConceptFile.h"
#include "app/core/RemarksBytes.h"

class CChartData;
class CConceptDocTemplate;
class CConceptRecord;
class CGridParams;
class IRemarksView;
class UI_FORMSET;
class UI_OUTPUTDEF;

class CConceptDoc : public CDocument {
  DECLARE_DYNCREATE(CConceptDoc)

 public:
  static constexpr int kChartSets = 4;

  CConceptDoc();
  // Deletes the chart data and records in "IsMaximized" whether the main window is
  // maximised now.
  ~CConceptDoc() override;

  BOOL OnNewDocument() override;
  // Reads the whole file into fresh objects and checks it (version word included) before
  // anything changes; only then closes the other concept window and puts the record, the
  // case data and the output language in force. A refused file is named in a message and
  // changes nothing.
  BOOL OnOpenDocument(const char* path) override;
  // The form moves its values into the record first.
  BOOL OnSaveDocument(const char* path) override;
  void DeleteContents() override;
  // Any of the three modified flags; never for the concepts the withdrawal-library rule
  // keeps from asking.
  BOOL IsModified() override;
  // Clearing clears the document's and the form's flags too, so a saved document does not
  // ask again.
  void SetModifiedFlag(BOOL modified = TRUE) override;
  void Serialize(CArchive& ar) override;
  void OnFileSave() override;
  void OnFileSaveAs() override;

  // The record of the template's concept, with its created-for-loading flag.
  void CreateRecord(BOOL forLoading);
  int GetConceptIndex() const;
  CConceptDocTemplate* GetConceptTemplate() const;

  // The withdrawal-library rule (while the case names a withdrawal library): Save and
  // Save As do nothing for RP_IG, RP_ST, RP_RC, RP_TS, RP_ER and RP_SR, and closing those
  // and RP_SD never asks to save.
  static bool CaseNamesWithdrawalLibrary();
  static bool IsSaveBlockedConcept(int conceptIndex);
  static bool IsPromptFreeConcept(int conceptIndex);
  BOOL IsSaveBlocked() const;

  // The remarks view of the document's window, else the document's own bytes.
  IRemarksView* GetRemarks();
  // Every concept document that exists, oldest first.
  static const std::vector<CConceptDoc*>& LiveDocuments();

  BOOL m_bRecalc = FALSE;      // results to calculate again before the next chart or print
  BOOL m_bRepaginate = FALSE;  // pages to compose again before the next print
  CChartData* m_pChartData[kChartSets] = {};
  CConceptRecord* m_pRecord = nullptr;
  IRemarksView* m_pRemarksView = nullptr;  // set by the document's window
  // One pointer per input table of the form set, made by the first data-table view.
  std::unique_ptr<CGridParams*[]> m_pTableGridParams;
  UI_FORMSET* m_pFormSet = nullptr;
  UI_OUTPUTDEF* m_pOutputDef = nullptr;
  // The document's modified flag: the form binder sets it when a field changes.
  BOOL m_bDocModified = FALSE;

 protected:
  CString ProposedFileName() override;

 private:
  // Closes every other concept document's window; FALSE when one stays.
  BOOL CloseOtherConceptWindows();
  void SetMainTitle();
  void MakeFormAndOutput();
  // Writes the record's output language into "OutputLanguage" and, when it changed,
  // reads the output-language texts again in it.
  void ApplyOutputLanguage(BYTE language);
  // Refuses a concept whose record is not part of the program; TRUE when it has one.
  BOOL HasRecordClass();

  RemarksBytes m_ownRemarks;
};
