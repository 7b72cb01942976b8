// What a fuzzer run prints: jobs decoded from its input, the sample printers' document, and the
// files that both kinds of printer install.
#pragma once

#include <string>

#include "tests/fuzz/support/FuzzInput.h"
#include "tools/labelprint/Job.h"

namespace kestrun::fuzz {

// A whole file of the host. Throws std::runtime_error when it cannot be read.
std::string ReadHostFile(const std::string& path);

// The archives of the sample printers, as the build packed them.
struct ModelArchives {
  std::string base;
  std::string dpl;
};
const ModelArchives& SampleArchives();

// Statements decoded from the input until it ends: documents and pages, fonts of every kind,
// text (escapes carried in text among it), shapes, pictures, clips, escapes and DEVMODE changes.
void AppendStatements(FuzzInput& input, labelprint::Job& job);

// A document of one page with a little of everything that reads settings: printer, scalable,
// screen and data-font text, a box, a line and a picture.
void AppendSampleDocument(labelprint::Job& job);

}  // namespace kestrun::fuzz
