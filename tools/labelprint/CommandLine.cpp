#include "tools/labelprint/CommandLine.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "standin/kernel/Controls.h"
#include "standin/kernel/Reset.h"
#include "tools/labelprint/JobParser.h"
#include "tools/labelprint/JobPlayer.h"

namespace labelprint {
namespace {

constexpr char kUsage[] = "usage: labelprint [--models DIR] [-o FILE] JOB\n";

constexpr char kHelp[] = R"(
Prints a job file through the driver, and writes what the driver spools to FILE or to standard
output. DIR is the folder that the driver sees as its own. Answers and errors go to standard error.
Exit status: 0; 1 when a document, page or PDEV call failed or the driver logged an error; 2 for a
bad command line or job file.

A job file is UTF-8, one statement a line, with # comments. Numbers are decimal or 0x; positions are
dots from the printable area's top left; HEX is hexadecimal pairs without blanks; texts are in
double quotes, with \" \\ \r \n \uXXXX.

)";

struct Options {
  bool help = false;
  std::optional<std::string> models;
  std::optional<std::string> output;
  std::optional<std::string> job;
};

// Returns nothing for a bad command line. Unless help is asked for, a result has a job, which
// Print relies on. The last of several equal options wins, but a second job is refused.
std::optional<Options> ReadOptions(const std::vector<std::string>& arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end(); ++next) {
    if (*next == "--help") return Options{true, {}, {}, {}};
    if (*next == "--models" || *next == "-o") {
      auto& value = *next == "-o" ? options.output : options.models;
      // The next argument is the value whatever it looks like: "-o --help" names a file "--help"
      // and does not ask for help.
      if (++next == arguments.end()) return std::nullopt;
      value = *next;
    } else if (next->starts_with('-') || options.job) {
      return std::nullopt;
    } else {
      options.job = *next;
    }
  }
  if (!options.job) return std::nullopt;
  return options;
}

ExitStatus Print(const Options& options, const std::string& driver_library,
                 std::ostream& standard_output, std::ostream& standard_error) {
  namespace fs = std::filesystem;
  // Comes before the output is opened, because opening empties an existing file. A mistake in the
  // job thus leaves the earlier output as it was.
  const Job job = LoadJob(*options.job);
  if (options.models && !fs::is_directory(*options.models)) {
    throw JobError(*options.models + ": is no folder");
  }
  std::ofstream file;
  if (options.output) file.open(*options.output, std::ios::binary);
  // A stream that was never opened is still in a good state, so this holds only after a failed
  // open, when there is an output name to report.
  if (!file) throw JobError(*options.output + ": cannot be written");
  std::ostream& output = options.output ? file : standard_output;

  standin::Reset();
  // Set before the library is loaded, so that the folder is in place for the driver's first call.
  // The library's path is made absolute first, since a bare file name has no parent folder.
  standin::SetModuleFolder(options.models ? fs::absolute(*options.models)
                                          : fs::absolute(driver_library).parent_path());
  const standin::DriverModule driver(driver_library);
  const bool printed = PlayJob(job, driver, output, standard_error);
  // Flushed here because the file's destructor would swallow a late write error, such as a full
  // disk, and the run would count as printed.
  if (!output.flush()) throw std::runtime_error("the output could not be written");
  return printed ? ExitStatus::Printed : ExitStatus::Failed;
}

}  // namespace

ExitStatus Run(const std::vector<std::string>& arguments, const std::string& driver_library,
               std::ostream& standard_output, std::ostream& standard_error) {
  const std::optional<Options> options = ReadOptions(arguments);
  if (!options) {
    standard_error << kUsage;
    return ExitStatus::BadInput;
  }
  if (options->help) {
    standard_output << kUsage << kHelp << DescribeStatements();
    return ExitStatus::Printed;
  }
  try {
    return Print(*options, driver_library, standard_output, standard_error);
  } catch (const JobError& error) {
    standard_error << error.what() << '\n';
    return ExitStatus::BadInput;
  } catch (const std::exception& error) {
    standard_error << "labelprint: " << error.what() << '\n';
    return ExitStatus::Failed;
  }
}

}  // namespace labelprint
