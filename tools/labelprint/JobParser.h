// Reading job files. A mistake is thrown as a JobError that says "FILE:LINE: what is wrong".
#pragma once

#include <string>
#include <string_view>

#include "tools/labelprint/Job.h"
#include "tools/labelprint/LineReader.h"

namespace labelprint {

Job LoadJob(const std::string& path);
// `path` names the job in messages, and its images are looked for from its folder.
Job ParseJob(std::string_view text, const std::string& path);

// Each statement's form and meaning, for --help.
std::string DescribeStatements();

}  // namespace labelprint
