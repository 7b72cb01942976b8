#pragma once

#include <cstdint>

#include "driver/core/base/job/JobOptions.h"

namespace kestrun {

class prtdev;

// Splits the copies of a page into issues that the printer can carry out by itself, so that a cut
// or a pause falls where the job wants it. A page is held until the next one begins or the job
// ends, because the last page of a job may need an action that the others do not.
class LabelQuantityController {
 public:
  // Reads the job's options from the device as they are now.
  explicit LabelQuantityController(prtdev& device);

  // Takes on the state of another device's controller.
  void Assign(const LabelQuantityController& other) { state_ = other.state_; }

  // Whether the job needs a controller at all.
  bool UsesCutter() const;

  // Hands over the page being sent. False when it is not held and the device must write it.
  bool SetQuantity(uint32_t copies, uint32_t count);
  // Issues the held page, if there is one.
  void EmitPages();
  // The same for the last page of the job.
  void Finish();

  // Whether a page waits for its issues.
  bool HoldsPage() const { return state_.page_pending; }
  // False while the fields on the device are still needed for a later issue.
  bool IsLastIssue() const { return last_issue_ && !state_.page_pending; }

  // The kinds of job that the device's present post-print action rules out.
  static Flags<ActionRestriction> QueryCutCapability(const prtdev& device);

 private:
  struct State {
    JobOptions options;
    Flags<ActionMode> modes;  // in which the printer offers the job's action
    int64_t maximum_interval = 0;
    bool front_waiting = false;
    bool job_end = false;
    bool page_pending = false;
    int64_t label_counter = 0;  // labels since the last action, across pages
    uint32_t copies = 1;
    uint32_t count = 1;
    Flags<JobOptionFlag> page_flags;  // as they were when the page was sent
  };

  // The labels of the held page that wait for the next issue.
  struct Run {
    int64_t labels = 0;
    int64_t batch = 0;  // those since the last label at which an action was due
    int64_t labels_after = 0;
  };

  int64_t GetEffectiveInterval() const;
  void IssueHeldPage();
  void AbandonPage();
  void IssueCopies(int64_t interval);
  bool IsActionDue(int64_t interval) const;
  bool IsIssueDue(const Run& run, int64_t interval) const;
  void IssueRun(const Run& run, int64_t interval);
  void IssueBatches(int64_t labels, int64_t batch, bool last);
  void IssuePage(int64_t labels, uint32_t count, int64_t interval, bool last);

  prtdev& device_;
  State state_;
  bool last_issue_ = true;  // the latest issue held its page's last label
};

}  // namespace kestrun
