// The order in which a label is written, in each page mode.
#include <algorithm>

#include "driver/core/dpl/CacheEngine.h"
#include "driver/core/dpl/extdev.h"

namespace kestrun {

void extdev::UpdatePageFlags() {
  const PageMode mode = GetPageMode();
  const bool whole_label = mode == PageMode::Plain || mode == PageMode::CopiesTimesCount;
  const bool may_send_length =
      whole_label ? !GetCache().GetGraphics().IsCaching() : mode == PageMode::RecallFormat;
  GetCache().GetPageFlags() = {
      .single_label = whole_label,
      .length_per_label = may_send_length && !GetJobSettings().Has(DplFlag::NoLengthPerLabel),
  };
}

void extdev::WritePage() {
  if (IsBootloader()) return RemovePrintedFields();
  const PageMode mode = GetPageMode();
  switch (mode) {
    case PageMode::Plain:
    case PageMode::CopiesTimesCount: WriteWholeLabel(mode); break;
    case PageMode::StoreFormat: WriteStoredFormat(); break;
    case PageMode::RecallFormat: WriteRecalledLabel(); break;
    // DPL has no formats with variable fields.
    case PageMode::Format:
    case PageMode::Data: break;
  }
  RemovePrintedFields();
  if (!IsFormatPage(mode) && mode != PageMode::Data) ConfirmRfidSecuritySent();
}

void extdev::WriteWholeLabel(PageMode mode) {
  const DplJobSettings settings = GetJobSettings();
  extstream& writer = GetWriter();
  CacheEngine& cache = GetCache();
  const bool plain = mode == PageMode::Plain;
  const bool recalls = cache.GetFormats().IsCaching();
  // That system stores the format, and sends the labels that recall it by itself.
  const bool stores_only = IsOracleXmlTemplate();

  UpdateStreamLabelLength();
  if (state_.setup_pending) WriteJobSetup();
  WriteXmlPageStart(GetLabelQuantity());
  if (plain) WriteLabelLengthChange(settings);
  WriteFields(WritePass::Downloads, CardSide::Front);
  if (recalls || stores_only) cache.CachePageFormat(writer);
  WriteLabelPreamble(settings);
  if (plain) WriteFields(WritePass::Rfid, CardSide::Front);
  if (!stores_only) {
    OpenLabel(settings);
    if (recalls) {
      cache.RecallCurrentFormat(writer);
    } else {
      WriteFields(WritePass::Records, CardSide::Front);
      if (!plain) writer.WriteCopies(GetPageQuantity().copies);
    }
    CloseLabel(settings);
  }
  if (writer.WriteLabelCleanup(!GetDplModel().CanDeleteStoredObjects(),
                               cache.GetNonCachingModule())) {
    cache.ForgetNonCachingModule();
  }
  WriteCommandString(CommandString::AfterLabel);
  WriteXmlPageEnd();
}

void extdev::WriteStoredFormat() {
  // The stored format keeps this page's placement, and the labels that recall it keep its length.
  UpdateStreamLabelLength();
  if (state_.setup_pending) WriteJobSetup();
  WriteXmlPageStart(/*quantity=*/0);
  if (IsFlag16Set()) {
    WriteFields(WritePass::StoredFormat, CardSide::Front);
  } else {
    WriteFields(WritePass::Downloads, CardSide::Front);
    GetCache().CachePageFormat(GetStream());
  }
  WriteXmlPageEnd();
}

// The module is not cleared after such a label, as the next one needs what is in it. The label
// keeps the stored page's length and placement, so that what it adds lines up with the stored part:
// its own content may be only the variable fields.
void extdev::WriteRecalledLabel() {
  const DplJobSettings settings = GetJobSettings();
  if (state_.setup_pending) WriteJobSetup();
  WriteXmlPageStart(GetLabelQuantity());
  WriteFields(WritePass::Downloads, CardSide::Front);
  WriteLabelPreamble(settings);
  OpenLabel(settings);
  if (!IsFlag16Set()) GetCache().RecallCurrentFormat(GetStream());
  WriteFields(WritePass::Records, CardSide::Front);
  CloseLabel(settings);
  WriteCommandString(CommandString::AfterLabel);
  WriteXmlPageEnd();
}

void extdev::WriteLabelPreamble(const DplJobSettings& settings) {
  GetWriter().WriteRfidConfiguration();
  GetWriter().WriteMediaHandling(settings, GetDplModel().GetNumber(DplNumber::DefaultLabelOffset));
}

void extdev::OpenLabel(const DplJobSettings& settings) {
  extstream& writer = GetWriter();
  writer.WriteLabelStart();
  writer.WriteFormatCommands(settings, writer.GetDotSize(),
                             GetDplModel().Has(DplFeature::BackupLabel), /*no_mirror=*/false);
  WriteCommandString(CommandString::BeforeFields);
}

void extdev::CloseLabel(const DplJobSettings& settings) {
  extstream& writer = GetWriter();
  // A run of serial numbers cannot be split, so its count can be more than the command holds.
  if (settings.IsCutting())
    writer.WriteCutBy(
        static_cast<int32_t>(std::min<uint32_t>(settings.cut_count, kMaximumCutCount)));
  writer.WriteInverseLabel(GetPrivateDevmode().HasFlag(PrivateFlag::Inverse));
  writer.WriteQuantity(GetLabelQuantity(), IsQuantityUnlimited());
  writer.WriteLabelEnd();
  if (GetDplModel().IsSNBCBPLA()) {
    writer.GetTracker().SetCutState(writer);
    writer.GetTracker().WritePauseIfNeeded(writer);
  } else if (settings.IsPausing()) {
    writer.WritePause();
  }
}

uint32_t extdev::GetLabelQuantity() const {
  const PageQuantity quantity = GetPageQuantity();
  if (!IsQuantityCopiesTimesCount()) return quantity.copies;
  return static_cast<uint32_t>(
      std::min<uint64_t>(uint64_t{quantity.copies} * quantity.count, UINT32_MAX));
}

}  // namespace kestrun
