// The device's life cycle: documents, the jobs within them, and their pages.
#include <utility>

#include "driver/core/base/cache/CacheEngineBase.h"
#include "driver/core/base/pdev/DriverLayer_Windows.h"
#include "driver/core/base/prtdev.h"
#include "settings/printer/PrinterInfo.h"

namespace kestrun {
namespace {

// The kinds of job in which the printer builds labels itself, which it cannot do on two sides.
constexpr Flags<JobFlag> kOneSidedFlags =
    kStoredFormatFlags | JobFlag::CopiesTimesCount | JobFlag::VariableData;

}  // namespace

void prtdev::StartDoc() {
  ReadPassthroughSettings();
  if (job_.progress.raw_output) return;

  code_page_mapper_.LoadEncodingSettings();
  bool& xml_markup = job_.application.xml_markup;
  xml_markup = xml_markup && PrinterInfo::IsBidiEnabled(model_.GetPrinterName());
  ResetDocumentState();
  GetPrivateDevmode().Validate(model_);
  ReloadJobObjects();
  ResetPageState();
  ResetSurfaceKinds();
}

void prtdev::ResetDocumentState() {
  page_quantity_ = {};
  document_orientation_ = orientation_;

  JobProgress& progress = job_.progress;
  progress.started = false;
  progress.page_number = 1;
  progress.side = CardSide::Front;
  progress.stop_after_first_page = false;

  ApplicationState& application = job_.application;
  application.ignore_text = false;
  application.keep_whole_text = false;
  application.copies_unlimited = false;
  application.count_unlimited = false;
  application.page_image_id = 0;
  application.timing_test_milliseconds = 0;

  job_.pending_text = {};
  for (PageSide& side : job_.sides) side.surface_kinds_used.clear();
  pdev_->ClearTextOutModifiers();
  ResetRfidJobSettings();
}

void prtdev::StartJob() {
  JobProgress& progress = job_.progress;
  if (progress.started) return;
  progress.started = true;
  progress.page_prepared = false;
  progress.page_setup_pending = true;
  // The flags of an earlier job must not decide anything below.
  if (!progress.flags_given) SetJobFlags({});

  if (!quantity_controller_.emplace(*this).UsesCutter()) quantity_controller_.reset();
  if (quantity_controller_ || !job_.application.options.IsEmpty() || GetTemplate()) {
    job_.saved_private_devmode = GetPrivateDevmode().GetContents();
  }
  FlushPassthroughBuffer();
  if (progress.raw_output) return;

  WriteTemplateSection("Settings");
  ResetPageState();
  if (cache_engine_) cache_engine_->StartJob();
  if (GetPrivateDevmode().HasFlag(PrivateFlag::CancelBatch)) SendPrinterControlCommands();
  WriteXmlJobStart();
  JobStarted();
}

void prtdev::SetJobFlags(Flags<JobFlag> flags) {
  job_.progress.flags_given = true;
  job_.progress.flags = IsTwoSided() ? flags.Clear(kOneSidedFlags) : flags;
  if (GetTemplate()) {
    code_page_mapper_.SetEncoding(
        OString(GetTemplateAttribute("encoding").value_or(""), kUtf8CodePage));
  }
}

PageMode prtdev::GetPageMode() const {
  const bool first_page = job_.progress.page_number == 1;
  if (job_.progress.flags.HasAny(kStoredFormatFlags)) {
    return first_page ? PageMode::StoreFormat : PageMode::RecallFormat;
  }
  if (HasJobFlag(JobFlag::VariableData)) return first_page ? PageMode::Format : PageMode::Data;
  return IsQuantityCopiesTimesCount() ? PageMode::CopiesTimesCount : PageMode::Plain;
}

bool prtdev::IsFormatCachingOn() const {
  return HasJobFlag(JobFlag::CacheFormats) ||
         (IsOracleXmlTemplate() &&
          model_.GetCapabilities().methods.Has(MethodCapability::CacheFormat));
}

void prtdev::EndPage() {
  StartJob();
  JobProgress& progress = job_.progress;
  if (progress.raw_output || job_.application.page_image_id != 0 || progress.page_prepared) return;
  progress.page_prepared = true;

  if (quantity_controller_) quantity_controller_->EmitPages();
  UpdateBackSideOrientation();
  FlushPassthroughBuffer();
  if (progress.page_setup_pending) {
    SetupPage();
    progress.page_setup_pending = false;
  }
  if (cache_engine_) cache_engine_->EndPage();
  UpdatePageFlags();
  PageEnded();
}

void prtdev::SendPage() {
  if (job_.progress.raw_output) return;
  // The fields of a page that was drawn only for its image stay for the next page.
  if (std::exchange(job_.application.page_image_id, 0) != 0) return;
  try {
    WriteOrHoldPage();
  } catch (...) {
    // What is left of the page would come out on the next label.
    DropPage();
    throw;
  }
}

void prtdev::WriteOrHoldPage() {
  JobProgress& progress = job_.progress;
  page_quantity_.copies = copies_;
  AdvanceSerialNumbers();
  pdev_->ClearTextOutModifiers();
  SendDataFontOutputs();
  const bool format_page = IsFormatPage(GetPageMode());
  WriteTemplateSection(format_page ? "Format" : "Data");

  const bool held = quantity_controller_ &&
                    quantity_controller_->SetQuantity(page_quantity_.copies, page_quantity_.count);
  const bool back_follows = IsTwoSided() && progress.side == CardSide::Front;
  if (!held && !back_follows) {
    FlushPassthroughBuffer();
    WritePage();
  }
  ++progress.page_number;
  if (IsTwoSided() && !format_page) progress.side = back_follows ? CardSide::Back : CardSide::Front;
  progress.page_prepared = false;
}

void prtdev::DropPage() {
  // A page that the controller still holds is all that the lists hold, or preparing this page
  // would have issued it. It waits for its issues, and the end of the job may be among them.
  if (!quantity_controller_ || !quantity_controller_->HoldsPage()) RemoveUnprintedFields();
  job_.data_font_outputs.clear();
  pdev_->ClearTextOutModifiers();
  job_.progress.page_prepared = false;
}

void prtdev::AdvanceSerialNumbers() {
  StoredSerialNumbers& numbers = job_.serial_numbers;
  if (numbers.IsEmpty()) return;
  page_quantity_ = {numbers.GetCopies(copies_), numbers.GetCount(copies_)};
  numbers.Advance(page_quantity_.count, model_.GetCapabilities().serialization.Has(
                                            SerializationCapability::RolloverExpands));
}

void prtdev::EndDoc() {
  job_.progress.started = false;
  job_.progress.flags_given = false;
  try {
    WriteLastPageAndJobEnd();
  } catch (...) {
    ReleaseJob();
    throw;
  }
  ReleaseJob();
  CheckOutput();
}

void prtdev::WriteLastPageAndJobEnd() {
  if (quantity_controller_) {
    quantity_controller_->Finish();
  } else if (IsTwoSided() && GetCurrentSide() == CardSide::Back) {
    WritePage();
  }
  if (!job_.progress.raw_output) {
    WriteTemplateSection("Cleanup");
    if (job_.passthrough.text_only && job_.passthrough.add_crlf)
      AppendPassthroughData(AsBytes("\r\n"));
    FlushPassthroughBuffer();
    // The template's own system manages the formats that it stores.
    if (cache_engine_ && !IsOracleXmlTemplate()) cache_engine_->EndJob();
    job_.progress.stop_after_first_page = false;
    WriteJobEnd();
  }
  stream_->Flush();
}

// Whatever stayed here would come out on the first label of the next document.
void prtdev::ReleaseJob() {
  for (PageSide& side : job_.sides) side.fields.DeleteAll();
  job_.data_font_outputs.clear();
  job_.passthrough_data.clear();
  job_.command_text = {};
  job_.included_files = {};
  job_.pending_text.serialization.reset();
  job_.application.template_record.reset();
  job_.application.reading_order_record.clear();

  job_.progress.raw_output = false;
  job_.progress.page_number = 1;
  job_.progress.side = CardSide::Front;
  UpdateBackSideOrientation();

  quantity_controller_.reset();
  if (const auto saved = std::exchange(job_.saved_private_devmode, std::nullopt)) {
    GetPrivateDevmode().SetContents(*saved);
  }
  rfid_security_.reset();
  stream_->ResetStockOverride();
  stream_->EndCapture();  // which a failure may have left open
}

void prtdev::StartNextJob() {
  // Issued before the job ends, so that it gets no end-of-job cut.
  if (quantity_controller_) quantity_controller_->EmitPages();
  SetJobFlags({});
  SetPageCount(1);
  // Only the end of the document ends its command text, and what it may still include: else an
  // application could start a job for each text to include a large file over and over.
  CommandText command_text = std::move(job_.command_text);
  const IncludedFileBudget included_files = job_.included_files;
  EndDoc();
  job_.command_text = std::move(command_text);
  job_.included_files = included_files;
  StartJob();
  job_.progress.page_setup_pending = false;
}

void prtdev::StartRawOutput() {
  if (!std::exchange(job_.progress.raw_output, true)) stream_->DiscardBuffer();
}

void prtdev::AddPageField(std::unique_ptr<prtfield> field, CardSide side) {
  GetFieldList(side).Add(std::move(field));
}

void prtdev::AddFieldToCurrentSide(std::unique_ptr<prtfield> field) {
  AddPageField(std::move(field), GetCurrentSide());
}

void prtdev::RemovePrintedFields() {
  if (quantity_controller_ && !quantity_controller_->IsLastIssue()) return;
  for (PageSide& side : job_.sides) side.fields.RemoveUnkept();
}

void prtdev::RemoveUnprintedFields() {
  if (cache_engine_) cache_engine_->ForgetUnsentGraphics();
  RemovePrintedFields();
}

}  // namespace kestrun
