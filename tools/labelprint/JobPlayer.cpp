/*
 * Walks the job's statements in order and sends each to the Do overload for its type. Registry and
 * devmode statements act at once, while the others share one device context, made when the first
 * of them comes up. After each statement PassOn collects spooled bytes and new log entries, so
 * they appear beside the statement that caused them. Failures go through Fail, which writes a
 * message and turns the final result false without stopping the loop.
 */
#include "tools/labelprint/JobPlayer.h"

#include <filesystem>
#include <ostream>
#include <utility>

#include "standin/kernel/Controls.h"
#include "standin/kernel/Unicode.h"

namespace labelprint {
namespace {

using standin::PrinterDC;

// With a blank before it, unless there are no bytes.
std::string HexField(std::span<const uint8_t> bytes) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  // The bytes 3C 0A give " 3C0A", with no blank between the pairs.
  std::string text = bytes.empty() ? "" : " ";
  for (const uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
  return text;
}

// Plays the application. As most programs do, it goes on whatever a drawing call answers.
class Player {
 public:
  Player(const Job& job, const standin::DriverModule& driver, std::ostream& output,
         std::ostream& messages)
      : job_(job),
        driver_(driver),
        output_(output),
        messages_(messages),
        devmode_(job.devmode.value_or(job.queue.devmode.value_or(standin::Devmode()))) {}

  bool Play() {
    standin::AddQueue(job_.queue);
    for (const Statement& statement : job_.statements) {
      // Fail reads this, so it must be set before the statement runs. It keeps the last
      // statement's line for the closing PassOn.
      line_ = statement.line;
      // An exact non-template overload is preferred to the template, which is how registry and
      // devmode statements avoid creating a device context.
      std::visit([this](const auto& action) { Do(action); }, statement.action);
      PassOn();
    }
    // The device context must go before the last PassOn, or output and errors from its teardown
    // would be lost.
    dc_.reset();
    PassOn();
    return succeeded_;
  }

 private:
  void Do(const SetValue& action) {
    standin::SetRegistryValue(action.key, action.name, action.value);
  }

  void Do(const ShowValue& action) {
    const auto value = standin::GetRegistryValue(action.key, action.name);
    messages_ << "value " << standin::ToUtf8(action.name)
              << (value ? HexField(value->data) : " absent") << '\n';
  }

  // This changes only the player's devmode, which is handed on when the device context is created
  // and at Frame::Reset.
  void Do(const SetDevmodeField& action) { devmode_.Get()->*action.field = action.value; }
  void Do(const SetPrivateBytes& action) { devmode_.SetPrivateBytes(action.offset, action.bytes); }

  // Every other statement needs the device context, and is skipped when there can be none.
  template <typename Action>
  void Do(const Action& action) {
    // Creation is tried once. If it fails, that is reported at the first statement in need of it,
    // and later ones are skipped without a message.
    if (!std::exchange(dc_asked_for_, true)) {
      dc_ = PrinterDC::Create(driver_, devmode_.Get(), job_.queue.name);
      Check(dc_ != nullptr, "CreateDC");
    }
    if (dc_) Do(*dc_, action);
  }

  void Do(PrinterDC& dc, Frame step) {
    switch (step) {
      case Frame::StartDoc: return Check(dc.StartDoc(DocumentName()), "StartDoc");
      case Frame::EndDoc: return Check(dc.EndDoc(), "EndDoc");
      case Frame::StartPage: return Check(dc.StartPage(), "StartPage");
      case Frame::EndPage: return Check(dc.EndPage(), "EndPage");
      case Frame::Reset: return Check(dc.Reset(devmode_.Get()), "ResetDC");
    }
  }

  void Do(PrinterDC& dc, const SelectFont& action) { dc.SelectFont(action.font); }
  void Do(PrinterDC& dc, const SetColor& action) { dc.SetColor(action.color); }
  void Do(PrinterDC& dc, const SetClip& action) {
    // A clip statement without a rectangle lifts the clip.
    action.rect ? dc.SetClip({*action.rect}) : dc.RemoveClip();
  }
  void Do(PrinterDC& dc, const DrawText& action) { dc.TextOut(action.start, action.text); }
  void Do(PrinterDC& dc, const FillRect& action) { dc.PatBlt(action.area); }
  void Do(PrinterDC& dc, const DrawImage& action) { dc.DrawImage(action.area, action.image); }
  void Do(PrinterDC& dc, const DrawLine& action) {
    dc.DrawLine(action.from, action.to, {.width = action.pen});
  }
  void Do(PrinterDC& dc, const StrokeShape& action) {
    dc.StrokePath(action.path, {.width = action.pen});
  }

  void Do(PrinterDC& dc, const CallEscape& action) {
    // The buffer starts zeroed and is printed in full whatever the result, so an output size of 2
    // left untouched shows " 0000".
    std::vector<uint8_t> answer(action.output_size);
    const int32_t result = dc.Escape(action.code, action.input, answer);
    messages_ << "escape " << action.code << ' ' << result << HexField(answer) << '\n';
  }

  std::u16string DocumentName() const {
    // A job at jobs/box.txt prints as document "box".
    return standin::ToUtf16(std::filesystem::path(job_.path).stem().string());
  }

  void Check(bool call_succeeded, std::string_view call) {
    if (!call_succeeded) Fail(std::string(call) + " failed");
  }

  void Fail(std::string_view what) {
    messages_ << job_.path << ':' << line_ << ": " << what << '\n';
    succeeded_ = false;
  }

  // What the driver has spooled and logged since the last statement.
  void PassOn() {
    output_ << standin::TakeSpooledBytes();
    const std::vector<std::string> errors = standin::LoggedErrors();
    // The log is read as a whole each time, and errors_shown_ marks how far it has been reported,
    // so no entry is repeated.
    for (; errors_shown_ < errors.size(); ++errors_shown_) Fail("error: " + errors[errors_shown_]);
  }

  const Job& job_;
  const standin::DriverModule& driver_;
  std::ostream& output_;
  std::ostream& messages_;
  standin::Devmode devmode_;
  std::unique_ptr<PrinterDC> dc_;
  bool dc_asked_for_ = false;
  size_t line_ = 0;
  // Starting at the current count keeps errors logged before this player existed out of the job's
  // result.
  size_t errors_shown_ = standin::LoggedErrors().size();
  bool succeeded_ = true;
};

}  // namespace

bool PlayJob(const Job& job, const standin::DriverModule& driver, std::ostream& output,
             std::ostream& messages) {
  return Player(job, driver, output, messages).Play();
}

}  // namespace labelprint
