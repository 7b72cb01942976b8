#include "driver/core/base/quantity/LabelQuantityController.h"

#include <algorithm>
#include <limits>

#include "driver/core/base/prtdev.h"

namespace kestrun {
namespace {

// The options that belong to a page, and that a driver command may change from page to page.
constexpr Flags<JobOptionFlag> kPageFlags =
    Flags(JobOptionFlag::Reverse) | JobOptionFlag::Mirror | JobOptionFlag::Inverse;

ActionEntry GetActionEntry(const prtdev& device, const JobOptions& options) {
  if (!options.parts.Has(JobOptionPart::PostPrintAction)) return {};
  if (options.GetAction() == PostPrintAction::None) return {};
  return device.GetPostPrintActionMethods()[options.action];
}

bool ActsOnEveryLabel(Flags<ActionMode> modes) {
  return modes.Has(ActionMode::Continuous) || modes.Has(ActionMode::Interval);
}

// Puts back the quantity and the page flags that an issue found on the device.
class IssueScope {
 public:
  explicit IssueScope(prtdev& device) : device_(device), quantity_(device.GetPageQuantity()) {
    found_.valid = kPageFlags;
    found_.flags = device.GetJobOptions().flags;
  }
  IssueScope(const IssueScope&) = delete;
  IssueScope& operator=(const IssueScope&) = delete;
  ~IssueScope() {
    device_.SetPageQuantity(quantity_);
    device_.SetJobOptions(found_);
  }

 private:
  prtdev& device_;
  PageQuantity quantity_;
  JobOptions found_;
};

}  // namespace

LabelQuantityController::LabelQuantityController(prtdev& device) : device_(device) {
  state_.maximum_interval = device.GetMaximumCutInterval();
  if (device.GetApplicationState().options.Has(PrivateOption::NoQuantityControl)) return;
  state_.options = device.GetJobOptions();
  state_.modes = GetActionEntry(device, state_.options).modes;
}

bool LabelQuantityController::UsesCutter() const {
  const JobOptions& options = state_.options;
  const PostPrintAction action = options.GetAction();
  if (!options.parts.Has(JobOptionPart::PostPrintAction) || action == PostPrintAction::None ||
      action > PostPrintAction::PartialCutPause) {
    return false;
  }
  const bool counts_labels =
      state_.modes.Has(ActionMode::Batch) || state_.modes.Has(ActionMode::Interval);
  if (device_.IsQuantityCopiesTimesCount() && !counts_labels) return false;
  return options.interval == JobOptions::kAtEndOfJob ||
         options.interval == JobOptions::kAfterCopies || options.interval >= 2 ||
         !ActsOnEveryLabel(state_.modes);
}

bool LabelQuantityController::SetQuantity(uint32_t copies, uint32_t count) {
  last_issue_ = true;
  state_.copies = copies;
  state_.count = count;
  state_.page_flags = device_.GetJobOptions().flags;
  state_.page_pending = !IsFormatPage(device_.GetPageMode());
  return state_.page_pending;
}

void LabelQuantityController::EmitPages() {
  if (!state_.page_pending) return;
  if (!state_.job_end && device_.IsTwoSided() && !state_.front_waiting) {
    state_.front_waiting = true;
    return;
  }
  // Given up first, so that a page that fails halfway is not printed again from its start.
  state_.page_pending = false;
  state_.front_waiting = false;
  try {
    IssueHeldPage();
  } catch (...) {
    AbandonPage();
    throw;
  }
}

void LabelQuantityController::IssueHeldPage() {
  const int64_t interval = GetEffectiveInterval();
  if (device_.IsQuantityCopiesTimesCount()) {
    IssuePage(state_.copies, state_.count, interval, /*last=*/true);
  } else if (state_.copies == 0) {
    AbandonPage();
  } else {
    IssueCopies(interval);
  }
}

// Without a last issue to remove them, the page's fields would come out on the next label.
void LabelQuantityController::AbandonPage() {
  last_issue_ = true;
  device_.RemoveUnprintedFields();
}

void LabelQuantityController::Finish() {
  state_.job_end = true;
  EmitPages();
}

Flags<ActionRestriction> LabelQuantityController::QueryCutCapability(const prtdev& device) {
  const JobOptions options = device.GetJobOptions();
  const ActionEntry entry = GetActionEntry(device, options);
  if (options.interval == 1 && ActsOnEveryLabel(entry.modes)) return {};
  return entry.restricted_methods;
}

// After how many labels the action is due; 0 for never.
int64_t LabelQuantityController::GetEffectiveInterval() const {
  constexpr uint64_t kLongest = std::numeric_limits<int32_t>::max();
  switch (state_.options.interval) {
    case JobOptions::kAtEndOfJob:
      if (!state_.job_end) return 0;
      return static_cast<int64_t>(std::min(uint64_t{state_.copies} * state_.count, kLongest));
    case JobOptions::kAfterCopies: return state_.copies;
    default: return state_.options.interval;
  }
}

void LabelQuantityController::IssueCopies(int64_t interval) {
  Run run{.labels_after = state_.copies};
  while (run.labels_after > 0) {
    ++state_.label_counter;
    ++run.labels;
    ++run.batch;
    --run.labels_after;
    if (run.labels_after == 0 || IsIssueDue(run, interval)) {
      IssueRun(run, interval);
      run.labels = 0;
      run.batch = 0;
    } else if (IsActionDue(interval)) {
      run.batch = 0;
    }
  }
}

bool LabelQuantityController::IsActionDue(int64_t interval) const {
  return interval != 0 && state_.label_counter % interval == 0;
}

bool LabelQuantityController::IsIssueDue(const Run& run, int64_t interval) const {
  if (interval == 0) return false;
  const Flags<ActionMode> modes = state_.modes;
  if (modes.Has(ActionMode::Interval)) {
    // The printer repeats whole batches itself, so they are gathered while another one follows.
    return IsActionDue(interval) && (run.batch < interval || interval > run.labels_after);
  }
  if (modes.Has(ActionMode::Batch) || modes.Has(ActionMode::Immediate))
    return IsActionDue(interval);
  if (modes.Has(ActionMode::Single)) return true;
  // The printer can only act on every label of an issue: the label with the action goes alone.
  return IsActionDue(interval) || (state_.label_counter + 1) % interval == 0 ||
         (run.labels_after == 1 && state_.job_end);
}

void LabelQuantityController::IssueRun(const Run& run, int64_t interval) {
  const JobOptions& options = state_.options;
  const bool last = run.labels_after == 0;
  const bool counts_per_page =
      options.interval == JobOptions::kAtEndOfJob || options.interval == JobOptions::kAfterCopies;
  const bool action_after_page =
      !counts_per_page && options.flags.Has(JobOptionFlag::ActionAfterPage);

  if (IsActionDue(interval)) {
    IssueBatches(run.labels, run.batch, last);
    state_.label_counter = 0;
  } else if (last && (state_.job_end || action_after_page)) {
    IssueBatches(run.labels, run.labels, last);
    state_.label_counter = 0;
  } else {
    IssuePage(run.labels, 1, 0, last);
    if (last && counts_per_page) state_.label_counter = 0;
  }
}

void LabelQuantityController::IssueBatches(int64_t labels, int64_t batch, bool last) {
  if (batch <= state_.maximum_interval) {
    IssuePage(labels, 1, batch, last);
    return;
  }
  // The printer cannot count that far, so the last label of each batch is an issue of its own.
  while (labels > 0) {
    const int64_t size = std::min(labels, batch);
    labels -= size;
    if (size > 1) IssuePage(size - 1, 1, 0, /*last=*/false);
    IssuePage(1, 1, 1, last && labels == 0);
  }
}

void LabelQuantityController::IssuePage(int64_t labels, uint32_t count, int64_t interval,
                                        bool last) {
  JobOptions options = state_.options;
  options.valid = kPageFlags;
  options.flags = state_.page_flags;
  options.interval = static_cast<int32_t>(interval);

  const IssueScope scope(device_);
  device_.SetPageQuantity({static_cast<uint32_t>(labels), count});
  device_.SetJobOptions(options);
  last_issue_ = last;
  device_.WritePage();
}

}  // namespace kestrun
