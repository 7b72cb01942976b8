// Everything of a device that belongs to the running job, and so moves to the new device when the
// application resets its device context.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "driver/core/base/fields/FieldList.h"
#include "driver/core/base/job/JobFlags.h"
#include "driver/core/base/job/PassthroughState.h"
#include "driver/core/base/job/PlaceholderMarks.h"
#include "driver/core/base/job/StoredSerialNumbers.h"
#include "driver/core/base/job/SurfaceKinds.h"
#include "driver/core/base/job/TemplateRecord.h"
#include "fonts/datafonts/DataFontOutput.h"
#include "fonts/datafonts/records/UTSerializationParameters.h"
#include "foundation/containers/SharedPtr.h"
#include "settings/job/color/RibbonSettings.h"
#include "settings/job/devmode/PrivateDevmode.h"
#include "settings/printer/IncludedFileBudget.h"

namespace kestrun {

enum class PrivateOption : uint32_t { NoQuantityControl = 0x1 };

// What the application has asked for through escapes.
struct ApplicationState {
  // These last as long as the device context.
  bool label_application = false;  // one that knows the driver, and draws its own shapes
  bool serial_substitution = false;
  bool xml_markup = true;
  Flags<MarkupMarker> markers;
  Flags<PrivateOption> options;

  // These are cleared when a document starts.
  bool ignore_text = false;
  bool keep_whole_text = false;  // text is not clipped
  bool copies_unlimited = false;
  bool count_unlimited = false;
  // While it is not 0, the page's image is kept under this id and the page is not printed.
  uint32_t page_image_id = 0;
  uint32_t timing_test_milliseconds = 0;  // what the document's timing tests have taken

  // These are dropped when a job ends.
  std::optional<TemplateRecord> template_record;
  Bytes reading_order_record;
};

// What the application has said about the next text.
struct PendingTextState {
  std::optional<int32_t> serial_increment;
  bool variable = false;
  StdKestrun::shared_ptr<UTSerializationParameters> serialization;
};

// How far the job has come.
struct JobProgress {
  bool started = false;
  bool flags_given = false;
  Flags<JobFlag> flags;
  uint64_t page_number = 1;
  CardSide side = CardSide::Front;
  bool page_prepared = false;
  bool page_setup_pending = false;
  bool raw_output = false;  // the application writes the printer's data itself
  bool stop_after_first_page = false;
};

// What has been drawn on one side of a card. A label has only a front.
struct PageSide {
  FieldList fields;
  std::vector<SurfaceKind> surface_kinds_used;
};

struct JobState {
  OString document_name;
  JobProgress progress;
  ApplicationState application;
  // The private DEVMODE block as the job found it, when the job may change it.
  std::optional<PrivateDevmode::Contents> saved_private_devmode;

  std::array<PageSide, 2> sides;  // by CardSide
  SurfaceKind surface_kind = SurfaceKind::Default;
  std::vector<DataFontOutput> data_font_outputs;
  StoredSerialNumbers serial_numbers;
  PendingTextState pending_text;

  PassthroughSettings passthrough;
  Bytes passthrough_data;
  CommandText command_text;
  IncludedFileBudget included_files;  // lasts the document, through the jobs started within it
};

}  // namespace kestrun
